#pragma once
// "调整应收费用账簿": one house's receivables, paid or not; single receivables are added and
// changed with TFrm_4_ZKBJ.
#include "core/Window.h"

namespace wy {

class TFrm_4_CSQF : public Window {
    Q_OBJECT
public:
    explicit TFrm_4_CSQF(Context& ctx);

    Control& Edt_FH;
    Control& Edt_YZ;
    Control& Lb_Hint;
    Control& Lv_QFXM;
    Control& Btn_Add;
    Control& Btn_Modify;
    Control& Btn_DWFY;
    Control& Btn_Refresh;
    Control& Btn_Close;

    void FormShow() override;
    void findHouse(const QString& condition, const QString& value);
    void Btn_AddClick();
    void Btn_ModifyClick();
    void Btn_DWFYClick();
    void listReceivables();

private:
    qint64 house_ = 0;
    qint64 owner_ = 0;
};

}  // namespace wy
