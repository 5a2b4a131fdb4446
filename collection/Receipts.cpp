/*
 * Builds a receipt's data in this connection's scratch tables. FillReceiptLines rewrites TB_BILL,
 * either from a payment's lines or from a house's receivables. ReceiptTotals sums TB_BILL.
 * storeCounterReceiptHeader joins the house's details, the counter's fields and those sums into
 * the header row. The header's totals are read from TB_BILL, so the lines must be filled before
 * the header is stored.
 */
#include "collection/Receipts.h"

#include "db/TDm.h"
#include "reports/output/ReceiptData.h"

namespace wy {

void FillReceiptLines(TDm& dm, bool reminder, const QString& paymentNumber, qint64 house) {
    // The delete, the insert and the unit updates share one transaction, committed only after the
    // last update.
    Transaction t(dm);
    dm.exec("Delete From TB_BILL");
    const QString insert =
        QStringLiteral("Insert Into TB_BILL (L1,L2,L3,L4,L5,N1,N2,N3,N4,N5,N6,N7,Id) ");
    // N2 carries the amount: ZKYE on the reminder, JNJE of the payment view otherwise. N5 is the
    // reading difference, with missing readings taken as 0, so 120 and 135 give 15. Every line
    // starts with N7=0.
    if (reminder)
        dm.exec(insert +
                    "Select ZKLB,'',ZKMC,'','',COALESCE(JSDJ,0),COALESCE(ZKYE,0),COALESCE(SCDS,0),"
                    "COALESCE(BCDS,0),COALESCE(BCDS,0)-COALESCE(SCDS,0),0,0,1 From Tb_2_ZKJL "
                    "Where FYH=? Order By XH",
                {house});
    else
        dm.exec(insert +
                    "Select KXMC,'',ZY,'','',COALESCE(JSDJ,0),COALESCE(JNJE,0),COALESCE(SCDS,0),"
                    "COALESCE(BCDS,0),COALESCE(BCDS,0)-COALESCE(SCDS,0),0,0,1 From Uvw_2_CNJL "
                    "Where DJH=? Order By JLH",
                {paymentNumber.trimmed()});
    // Lines whose L1 appears as an SFFX of Tb_SYS_FBLB get N7=1. ReceiptTotals leaves exactly
    // these lines out of its other sum.
    dm.exec("Update TB_BILL Set N7=1 Where L1 In (Select SFFX From Tb_SYS_FBLB)");
    // Max picks one unit when several categories share a fee item. This runs before the fallback,
    // so '平方' fills only the units still empty.
    dm.exec(
        "Update TB_BILL Set L2=(Select Max(JLDW) From Tb_SYS_FBLB Where SFFX=TB_BILL.L1) "
        "Where L1 In (Select SFFX From Tb_SYS_FBLB)");
    dm.exec("Update TB_BILL Set L2='平方' Where (L2 Is Null) Or (L2='')");
    t.commit();
}

ReceiptSums ReceiptTotals(TDm& dm) {
    ReceiptSums s;
    s.total = dm.money("Select COALESCE(sumMoney(N2),0) From TB_BILL");
    // COALESCE(N7,0)=0 counts both NULL and 0, which are the lines not marked metered.
    s.other = dm.money("Select COALESCE(sumMoney(N2),0) From TB_BILL Where COALESCE(N7,0)=0");
    s.totalInWords = castMoney(s.total);
    s.otherInWords = castMoney(s.other);
    return s;
}

void storeCounterReceiptHeader(TDm& dm, qint64 house, const CounterReceiptFields& f) {
    // With house 0, only Temp_Report is emptied, in a transaction of its own, and no header is
    // stored.
    if (house == 0) {
        Transaction t(dm);
        dm.exec("Delete From Temp_Report");
        t.commit();
        return;
    }
    const Row r = dm.first(
        "Select XQMC,LDMC,DYXH,FYMC,KHXM,RZRS,DHHM,JZMJ From Uvw_FY_KH Where BH=?", {house});
    // This reads TB_BILL as it stands, so its totals match the lines only after FillReceiptLines
    // has run.
    const ReceiptSums sums = ReceiptTotals(dm);
    ReceiptHeader h;
    h.date = f.date;
    h.receiptNo = f.receiptNo;
    h.total = sums.total.toString();
    h.totalInWords = sums.totalInWords;
    h.entrance = r.text("DYXH");
    h.houseName = r.text("FYMC");
    h.owner = r.text("KHXM");
    h.residents = r.text("RZRS");
    h.phone = r.text("DHHM");
    h.floorArea = r.decimal("JZMJ").toString(2);
    h.itemText = f.itemText;
    h.chargedArea = f.chargedArea;
    h.otherTotal = sums.other.toString();
    h.otherTotalInWords = sums.otherInWords;
    h.preparedBy = f.preparedBy;
    h.cashier = f.cashier;
    h.paymentMethod = f.method;
    storeReceiptHeader(dm, h);
}

}  // namespace wy
