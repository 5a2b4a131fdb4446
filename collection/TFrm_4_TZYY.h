#pragma once
// "§冲抵预收款§": applies part of one prepayment of a house to one of its valid open
// receivables. A posting is written once and never changed; stepping shows the postings.
#include <QVector>

#include "db/Money.h"
#include "forms/RecordEditor.h"

namespace wy {

class TFrm_4_TZYY : public RecordEditor {
    Q_OBJECT
public:
    explicit TFrm_4_TZYY(Context& ctx);

    Control& Edt_BH;
    Control& Edt_FYBH;
    Control& Edt_XM;
    Control& Cmb_YSXM;
    Control& Edt_YSJE;
    Control& Edt_CQYSJE;
    Control& Edt_CHYSJE;
    Control& Cmb_CDXM;
    Control& Edt_ZKJE;
    Control& Edt_CQZKJE;
    Control& Edt_CDJE;

    void LookUpHouse();
    void Post();

protected:
    void fieldsCleared() override;
    void rowShown(const Row& row) override;
    bool saveChanges() override;

private:
    struct Choice {
        qint64 key = 0;
        Money amount, balance;
    };
    void clearHouse();
    void prepaymentChosen();
    void receivableChosen();
    void amountTyped();
    void evaluate();
    const Choice* chosen(const Control& combo, const QVector<Choice>& choices) const;

    qint64 house_ = 0;
    QVector<Choice> prepayments_, receivables_;
    bool showing_ = false;
    bool posted_ = false;
};

}  // namespace wy
