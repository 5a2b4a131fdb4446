#pragma once
// The rent counter "收费开票": the counter of collection/ with one step more. After a house is
// found it offers the house's open rent periods (TFrm_9_Hint); the periods ticked become
// receivables of "租金" listed with the house's other open receivables, and are paid, printed and
// voided as at the counter. What is paid goes back into the schedule and the contract through the
// receivable hook (lease/RentWriteBack.h), at this counter or any other.
#include <QVector>

#include "collection/TFrm_5_SFKP.h"

namespace wy {

class TFrm_11_ZLSK : public TFrm_5_SFKP {
    Q_OBJECT
public:
    explicit TFrm_11_ZLSK(Context& ctx);

protected:
    void houseFound() override;
};

// An open rent period as the choice dialog lists it.
struct DueRentPeriod {
    qint64 period = 0;  // Tb_2_ZLHTFY.XH
    QStringList cells;  // the list's columns
    Money outstanding;
};

// The periods of the house's valid contract that have no receivable yet and are not fully paid,
// earliest due date first (future ones too). Picked by the house's key, not its number's text.
QVector<DueRentPeriod> openRentPeriods(TDm& dm, qint64 house);

// Makes a receivable of "租金" for each period, linked to it, in one transaction: amount the
// period's rent, paid what the period already had. A period charged meanwhile by another
// workstation refuses the whole choice (std::runtime_error with the text to show). Returns the
// receivables' keys.
QVector<qint64> chargeRentPeriods(TDm& dm, const QVector<qint64>& periods, qint64 house,
                                  qint64 owner, const QString& today);

// "选择待缴租金项": the house's open rent periods with check boxes; "选择OK" charges the ticked.
class TFrm_9_Hint : public Window {
    Q_OBJECT
public:
    explicit TFrm_9_Hint(Context& ctx);

    QString ShopNo;
    qint64 House = 0;
    qint64 Owner = 0;

    Control& Lb_Caption;
    Control& Lv_Data;
    Control& lbTip;
    Control& Btn_Cancel;
    Control& Btn_OK;

    void FormShow() override;
    void Btn_OKClick();

private:
    QVector<qint64> periods_;
};

}  // namespace wy
