/*
 * Copies a rent receivable's paid amount back through the receivable hook. writeBackRent updates
 * the periods linked to the receivable, then refreshContractRent recomputes each affected
 * contract's rent received and its paid-up-to date from the stored schedule.
 */
#include "lease/RentWriteBack.h"

#include "db/TDm.h"
#include "fees/ReceivableHooks.h"
#include "lease/RentSchedule.h"

namespace wy {

WY_REGISTER_RECEIVABLE_HOOK(lease, writeBackRent);

void refreshContractRent(TDm& dm, qint64 contract) {
    Money received;
    // Starts from the rent start date SXRQ, which stays when the first period is not fully paid.
    QString paidUpTo = dm.text("SELECT SXRQ FROM Tb_2_ZLHT WHERE BH=?", {contract});
    // Paid up to the end of the last period of the unbroken run of fully paid ones.
    bool unbroken = true;
    for (const RentPeriod& p : loadSchedule(dm, contract)) {
        received += p.paid;
        // A zero-payable or underpaid period ends the run: periods paid, paid and half paid give
        // the end of the second period.
        if (unbroken && !p.payable.isZero() && p.paid >= p.payable)
            paidUpTo = p.end;
        else
            unbroken = false;
    }
    dm.exec("UPDATE Tb_2_ZLHT SET YSZJ=?,YJZJJZRQ=? WHERE BH=?",
            {received.toVariant(), paidUpTo, contract});
}

void writeBackRent(TDm& dm, qint64 receivableKey) {
    if (receivableKey <= 0) return;
    const Rows contracts =
        dm.rows("SELECT DISTINCT HTH FROM Tb_2_ZLHTFY WHERE TNMJ=?", {receivableKey});
    // A receivable that no period links to is not a rent receivable, and nothing changes.
    if (contracts.isEmpty()) return;
    // A receivable that no longer exists unlinks its periods so they are offered again; their YZJ
    // is left as it was.
    if (!dm.exists("SELECT 1 FROM Tb_2_ZKJL WHERE XH=?", {receivableKey}))
        dm.exec("UPDATE Tb_2_ZLHTFY SET TNMJ=0 WHERE TNMJ=?", {receivableKey});
    else
        dm.exec("UPDATE Tb_2_ZLHTFY SET YZJ=? WHERE TNMJ=?",
                {dm.money("SELECT YFJE FROM Tb_2_ZKJL WHERE XH=?", {receivableKey}).toVariant(),
                 receivableKey});
    for (const Row& c : contracts) refreshContractRent(dm, c.integer(0));
}

}  // namespace wy
