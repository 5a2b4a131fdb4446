#pragma once
// "§单笔应收费用§": one receivable of one house, added or changed by hand. A change keeps what
// generation wrote (readings, price, coefficient, base and apportioned parts, batch, posting
// mark) and the amount paid as it stands when saving, not as it was read.
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_4_ZKBJ : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_ZKBJ(Context& ctx);

    // Inputs: the house and its owner.
    qint64 FYH = 0;
    qint64 YZBH = 0;

    Control& Edt_XH;
    Control& Edt_ZKBH;
    Control& Edt_ZKMC;
    Control& Edt_YSJE;
    Control& Cmb_SFFX;
    Control& Cmb_ZXLB;
    Control& Dat_From;
    Control& Dat_To;
    Control& Dat_Year;
    Control& Cmb_ZKZT;

    void Edt_ZKMCChange();

protected:
    void fillLookups() override;
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    bool validate() override;
    void beforeWrite(qint64 key) override;
    void afterWrite(qint64 key) override;
    void afterSaved() override;
    QString scope() const override;
    QVariant fieldValue(const Field& f) const override;

private:
    QString description() const;
    Money amount() const;
    QList<qint64> summaries_;  // BH of each 收费名称 entry after "无"
    // Read under the save's write lock: the amount and paid amount as they stand.
    Money before_, paid_;
};

}  // namespace wy
