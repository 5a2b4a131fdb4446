/*
 * Moves a receipt through two scratch tables. storeReceiptHeader replaces the single header row in
 * Temp_Report, and addReceiptLine appends one TB_BILL row per fee. readReceipt reads both back,
 * with the payee setting, into the ReceiptData the layouts print, so it only sees what these
 * tables hold when it runs.
 */
#include "reports/output/ReceiptData.h"

#include "db/CompanySettings.h"
#include "db/TDm.h"

namespace wy {

namespace {

// Maps a TB_BILL row by column name. L4, L5 and N6 are not read, and any nonzero N7 marks the line
// as metered.
ReceiptLine lineOf(const Row& r) {
    ReceiptLine l;
    l.item = r.text("L1");
    l.unit = r.text("L2");
    l.summary = r.text("L3");
    l.price = r.money("N1");
    l.amount = r.money("N2");
    l.previous = r.decimal("N3");
    l.current = r.decimal("N4");
    l.consumption = r.decimal("N5");
    l.metered = !r.decimal("N7").isZero();
    return l;
}

QVector<ReceiptLine> linesOf(const Rows& rows) {
    QVector<ReceiptLine> out;
    out.reserve(rows.size());
    for (const Row& r : rows) out.append(lineOf(r));
    return out;
}

}  // namespace

void storeReceiptHeader(TDm& dm, const ReceiptHeader& h) {
    // The commit is reached only when both statements succeed, so the delete and the insert land
    // together and the table is left with one header row.
    Transaction t(dm);
    dm.exec("Delete From Temp_Report");
    // The columns follow ReceiptHeader's order, with itemText in Line19 between Line10 and Line12;
    // readReceipt reads the same columns, so a change here needs the matching change there.
    dm.exec(
        "Insert Into Temp_Report (Line1,Line2,Line3,Line4,Line5,"
        "Line6,Line7,Line8,Line9,Line10,"
        "Line19,Line12,Line13,"
        "Line14,Line15,Line16,Line17) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        {h.date, h.receiptNo, h.total, h.totalInWords, h.entrance, h.houseName, h.owner,
         h.residents, h.phone, h.floorArea, h.itemText, h.chargedArea, h.otherTotal,
         h.otherTotalInWords, h.preparedBy, h.cashier, h.paymentMethod});
    t.commit();
}

void addReceiptLine(TDm& dm, const ReceiptLine& l) {
    Transaction t(dm);
    dm.exec(
        "Insert Into TB_BILL (L1,L2,L3,L4,L5,N1,N2,N3,N4,N5,N6,N7,Id) "
        "Values(?,?,?,'','',?,?,?,?,?,0,?,1)",
        {l.item, l.unit, l.summary, l.price.toVariant(), l.amount.toVariant(),
         l.previous.toVariant(), l.current.toVariant(), l.consumption.toVariant(),
         l.metered ? 1 : 0});
    t.commit();
}

ReceiptData readReceipt(TDm& dm) {
    ReceiptData d;
    const Rows head = dm.rows("Select * From Temp_Report");
    if (!head.isEmpty()) {
        const Row& r = head.first();
        ReceiptHeader& h = d.header;
        d.hasHeader = true;
        h.date = r.text("Line1");
        h.receiptNo = r.text("Line2");
        h.total = r.text("Line3");
        h.totalInWords = r.text("Line4");
        h.entrance = r.text("Line5");
        h.houseName = r.text("Line6");
        h.owner = r.text("Line7");
        h.residents = r.text("Line8");
        h.phone = r.text("Line9");
        h.floorArea = r.text("Line10");
        h.itemText = r.raw(r.indexOf("Line19"));
        h.chargedArea = r.text("Line12");
        h.otherTotal = r.text("Line13");
        h.otherTotalInWords = r.text("Line14");
        h.preparedBy = r.text("Line15");
        h.cashier = r.text("Line16");
        h.paymentMethod = r.text("Line17");
    }
    d.payee = companySetting(dm, QStringLiteral("收据抬头"));
    // COALESCE counts a null N7 as 0, so the two queries together place every TB_BILL row in
    // exactly one of the two lists.
    d.otherLines = linesOf(dm.rows("Select * From TB_BILL where COALESCE(N7,0)=0"));
    d.meteredLines = linesOf(dm.rows("Select * From TB_BILL where COALESCE(N7,0)<>0"));
    return d;
}

}  // namespace wy
