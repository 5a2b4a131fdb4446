#pragma once
// The meter category editor: a category's name, reading interval, unit and fee item, and the
// way to install it into houses.
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_3_FBLB : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_3_FBLB(Context& ctx);

    Control& Edt_LBBH;
    Control& Edt_LBMC;
    Control& Edt_MRDJ;
    Control& Cmb_JLDW;
    Control& Cmb_SFFX;
    Control& Btn_ZBDH;
    Control& Lb_Step1;
    Control& Lb_Step2;
    Control& Lb_Hint;

    void SaveClick();
    void Btn_ZBDHClick();

protected:
    void fillLookups() override;
    void rowShown(const Row& row) override;
    void fieldsCleared() override;
    void afterWrite(qint64 key) override;
    void afterSaved() override;

private:
    QString shownName_;  // the name the category had when it was shown
};

}  // namespace wy
