#pragma once
// "对收费项目进行调整": one house's receivables, withdrawing a charging task's unpaid
// receivables, or writing off small remainders.
#include "core/Window.h"
#include "db/Money.h"

namespace wy {

class TDm;

class TFrm_11_TZYS : public Window {
    Q_OBJECT
public:
    explicit TFrm_11_TZYS(Context& ctx);

    Control& Cmb_TZLB;
    Control& Cmb_Value;
    Control& Btn_Next;
    Control& Btn_Cancel;

    void FormShow() override;
    void Cmb_TZLBChange();
    void Btn_NextClick();

private:
    void withdraw();
    void writeOff();
    QList<qint64> summaries_;
};

struct WithdrawResult {
    int deleted = 0;
    int kept = 0;
};
// Deletes the receivables of a summary that nothing was paid or offset against, in one
// transaction with its log line.
WithdrawResult withdrawSummary(Context& ctx, qint64 summary, const QString& summaryText);

struct WriteOffResult {
    int rows = 0;
    Money total;
};
// Clears outstanding amounts 0 < outstanding ≤ limit by lowering the amount to what was paid;
// an over-paid receivable (outstanding below 0) is never touched. One transaction, logged.
WriteOffResult writeOffRemainders(Context& ctx, Money limit);

}  // namespace wy
