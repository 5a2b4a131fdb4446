/*
 * Implements the counter's money operations on receivables (Tb_2_ZKJL) and payment lines
 * (Tb_2_CNJL, linked to receivables through Tb_2_CNMX). SavePayment takes its numbers from
 * NextPaymentNumbers inside its locked transaction. It then checks each line against the
 * receivable as it stands now, rewrites the receivable, and inserts one payment line and one link
 * per typed amount. VoidPayment finds the valid lines of a payment through those links and
 * reverses on each receivable what its line stored, including any raise of the amount due. Both
 * call receivableChanged and the optional afterPaid hook for each receivable.
 */
#include "collection/Payments.h"

#include "core/Session.h"
#include "db/Cursor.h"
#include "db/OperationLog.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "fees/ReceivableHooks.h"
#include "metering/Quantity.h"

namespace wy {

namespace {

// The JLZT states of a payment line: saving writes kValid, voiding replaces it with kVoid, and
// voiding only reads lines still marked kValid.
const QString kValid = QStringLiteral("有效");
const QString kVoid = QStringLiteral("作废");
const QString kNothingToSave = QStringLiteral("没有交款或存在非法数据，不能保存！");
// %1 takes the house number (FYBH) and %2 the receivable's name (ZKMC) of the line found changed.
const QString kChanged = QStringLiteral(
    "房号%1的应收费用“%2”已被删除或在别处改动，本次收费没有保存，请核对重新列出的欠费！");

// Saves and voids of payments take turns: SQLite's BEGIN IMMEDIATE already holds the write lock;
// on the server the payment table's lock does the same, so a receivable read here is not
// changed by another counter before this transaction writes it.
void lockPayments(TDm& dm) {
    // Only PostgreSQL gets an explicit lock statement here; any other engine gets no statement
    // from this function.
    if (dm.engine() == TDm::Engine::PostgreSQL)
        dm.exec("LOCK TABLE Tb_2_CNJL IN SHARE ROW EXCLUSIVE MODE");
}

bool hasMoreThanTwoDecimals(Money m) {
    // A nonzero remainder modulo 100 of the units means a digit past the second decimal; negative
    // amounts are caught too, since their remainder is negative but still not 0.
    return m.units() % 100 != 0;
}

struct Receivable {
    // found stays false, with zero amounts and an empty row, when no receivable has the key.
    bool found = false;
    Money due, paid, outstanding;
    Row row;
};

// Reads the receivable by key, with its house number from Tb_FYXX, so SavePayment and VoidPayment
// work from its current values rather than the listed ones.
Receivable currentReceivable(TDm& dm, qint64 key) {
    Receivable r;
    const Rows rows = dm.rows(
        "Select Z.XH,Z.ZKJE,Z.YFJE,Z.ZKYE,Z.ZKMC,Z.ZKLB,Z.YSRQ2,Z.SCDS,Z.BCDS,Z.ZKBZ4,F.FYBH "
        "From Tb_2_ZKJL Z Left Join Tb_FYXX F On F.BH=Z.FYH Where Z.XH=?",
        {key});
    if (rows.isEmpty()) return r;
    r.found = true;
    r.row = rows.first();
    r.due = r.row.money("ZKJE");
    r.paid = r.row.money("YFJE");
    r.outstanding = r.row.money("ZKYE");
    return r;
}

// Overwrites all three amounts without any condition; both callers read the row first within the
// same locked transaction.
void writeReceivable(TDm& dm, qint64 key, Money due, Money paid, Money outstanding) {
    dm.exec("Update Tb_2_ZKJL Set ZKJE=?,YFJE=?,ZKYE=? Where XH=?",
            {due.toVariant(), paid.toVariant(), outstanding.toVariant(), key});
}

}  // namespace

PaymentNumbers NextPaymentNumbers(TDm& dm, const QDate& day) {
    // YFK is yyyyMM followed by four digits: the month's receipts are one range of the index.
    const qint64 first = (qint64(day.year()) * 100 + day.month()) * 10000;
    // For month MM of year yyyy, first is yyyyMM0000 and the range is yyyyMM0000 to yyyyMM9999;
    // column 0 is the largest payment number overall, column 1 the largest receipt number of that
    // month, each 0 when there is none.
    const Row largest = dm.first(
        "Select (Select COALESCE(Max(CNXH),0) From Tb_2_CNJL),"
        "(Select COALESCE(Max(YFK),0) From Tb_2_CNJL Where YFK>=? And YFK<=?)",
        {first, first + 9999});
    const qint64 last = largest.integer(1);
    // No receipt yet gives serial 1 (yyyyMM0001); a largest receipt ending in 0042 gives 43; one
    // ending in 9999 gives 10000, which is refused below.
    const qint64 serial = last == 0 ? 1 : last % 10000 + 1;
    if (serial > 9999) throw CounterError(QStringLiteral("本月的收据号码已经用完！"));
    // The payment number is one above the largest CNXH of all lines, void or valid, so the first
    // payment ever gets 1.
    return {largest.integer(0) + 1, first + serial};
}

QString paymentNumberText(qint64 number) {
    // Pads with leading zeros to five digits: 42 becomes 00042, while 123456 stays as it is.
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

QVector<OpenReceivable> listOpenReceivables(TDm& dm, qint64 house) {
    QVector<OpenReceivable> out;
    dm.forEachRecord(
        "Select XH,ZKLB,ZKJE,YFJE,ZKYE,ZKMC,YSRQ2,SCDS,BCDS,ZKBZ4 From Tb_2_ZKJL "
        "Where FYH=? And ZKYE>0 And ZKBZ1=1 Order By XH",
        {house}, [&out](const Cursor& c) {
            // By position, in the order selected, read where it stands: this runs for every
            // person served.
            OpenReceivable& o = out.emplace_back();
            o.key = c.integer(0);
            o.item = c.text(1);
            o.due = c.money(2);
            o.paid = c.money(3);
            o.outstanding = c.money(4);
            o.summary = c.text(5);
            // Keeps only the first ten characters of YSRQ2.
            o.periodEnd = c.text(6).left(10);
            o.previous = c.decimal(7);
            o.current = c.decimal(8);
            o.apportioned = c.money(9);
            return true;
        });
    return out;
}

Money receiptTotal(const QVector<PaymentLine>& lines) {
    Money total;
    // Example: typing 150 on a receivable listed with 120 outstanding adds 120; an amount below
    // the listed outstanding, negative ones included, counts in full.
    for (const PaymentLine& l : lines) total += std::min(l.amount, l.listedOutstanding);
    return total;
}

SavedPayment SavePayment(TDm& dm, const PaymentRequest& req, const PaymentHooks& hooks) {
    QVector<PaymentLine> lines;
    bool anyPaid = false;
    for (const PaymentLine& l : req.lines) {
        // Checked before anything is written: one bad amount refuses the whole payment, even when
        // it comes after valid lines.
        if (hasMoreThanTwoDecimals(l.amount))
            throw CounterError(QStringLiteral("本次缴纳最多2位小数:%1").arg(l.amount.toSql()));
        // Zero lines are dropped, so they get no line key and no row; negative lines are kept, but
        // at least one amount above 0 must exist.
        if (l.amount.isZero()) continue;
        anyPaid = anyPaid || l.amount > Money();
        lines.append(l);
    }
    // Also refused without a house or a valid day; no transaction has begun yet.
    if (!anyPaid || req.house == 0 || !req.day.isValid()) throw CounterError(kNothingToSave);

    Transaction t(dm);
    // The line keys first: on the server this takes the payment table's lock, so the numbers
    // below are this transaction's alone.
    qint64 lineKey = dm.reserveKeys("Tb_2_CNJL", int(lines.size()), "JLH");
    lockPayments(dm);
    SavedPayment saved;
    const PaymentNumbers numbers = NextPaymentNumbers(dm, req.day);
    saved.number = numbers.payment;
    saved.numberText = paymentNumberText(saved.number);
    saved.receipt = numbers.receipt;
    // The total of all lines is stored as HJJN on every line of the payment.
    saved.total = receiptTotal(lines);
    const QString day = req.day.toString("yyyy-MM-dd");

    for (const PaymentLine& l : lines) {
        const Receivable now = currentReceivable(dm, l.receivable);
        // Example: listed with due 100 and outstanding 100, and since paid 30 elsewhere (now 70).
        // Typing 50 passes. Typing 80 fails, as it exceeds 70. Typing 120 fails, as it over-pays
        // the listed 100 while the current outstanding is no longer 100. An over-payment is
        // accepted only when the receivable is still exactly as listed.
        const bool overPaysListed = l.amount > l.listedOutstanding;
        const bool changed =
            !now.found || now.due != l.listedDue ||
            (overPaysListed ? now.outstanding != l.listedOutstanding : l.amount > now.outstanding);
        // The throw comes before commit, so the header's promise that nothing is saved covers
        // lines already rewritten in this loop.
        if (changed) throw CounterError(kChanged.arg(now.row.text("FYBH"), now.row.text("ZKMC")));

        Money due = now.due;
        const Money paid = now.paid + l.amount;
        Money outstanding = now.outstanding - l.amount;
        // Example: due 100, paid 0, outstanding 100 and amount 120 give paid 120, due raised to
        // 120 and outstanding 0; a negative amount lowers paid and raises outstanding by the same
        // sum.
        if (l.amount > now.outstanding) {  // settles the receivable at the amount paid
            due = paid;
            outstanding = Money();
        }
        writeReceivable(dm, l.receivable, due, paid, outstanding);

        // The line's XH joins the number text and the grid row as digits: payment text 00042 and
        // row 3 give 000423, stored as 423.
        const qint64 xh = QString(saved.numberText + QString::number(l.row)).toLongLong();
        const Row& r = now.row;
        // YSJE holds the amount due after this line and QYSJE the amount due before it;
        // VoidPayment takes their difference back off the receivable. JNJE is the typed amount and
        // YFK the receipt number.
        dm.exec(
            "Insert Into Tb_2_CNJL (JLH,XH,CNXH,FYH,DJH,SKRQ,JSR,HJJN,ZY,SZBZ,FKFS,YSQJ,YSJE,"
            "YFJE,QSJE,JNJE,QYSJE,KXMC,JLZT,YFK,CNBZ1,SKR,CNBZ2,CNBZ3,CNBZ4,CNBZ5,CNBZ6,RZRS,BCYJ)"
            " Values(?,?,?,?,?,?,?,?,?,1,?,?,?,?,?,?,?,?,?,?,1,?,?,?,?,?,0,?,0)",
            {lineKey,
             xh,
             saved.number,
             req.house,
             saved.numberText,
             day,
             req.preparedBy,
             saved.total.toVariant(),
             r.text("ZKMC"),
             req.method,
             r.text("YSRQ2").left(10),
             due.toVariant(),
             paid.toVariant(),
             outstanding.toVariant(),
             l.amount.toVariant(),
             now.due.toVariant(),
             r.text("ZKLB"),
             kValid,
             saved.receipt,
             req.cashier,
             l.remark,
             quantityText(r.decimal("SCDS")),
             quantityText(r.decimal("BCDS")),
             r.money("ZKBZ4").toString(),
             req.residents});
        // Links the line to its receivable; VoidPayment finds the receivable by joining on this
        // row's JLH.
        dm.exec("Insert Into Tb_2_CNMX (CNH,ZKH,HXJE,XYFZ,JLH) Values(?,?,?,10,?)",
                {xh, l.receivable, l.amount.toVariant(), lineKey});
        receivableChanged(dm, l.receivable);
        // afterPaid receives the receivable's paid amount after this line, inside the same
        // transaction.
        if (hooks.afterPaid) hooks.afterPaid(dm, l.receivable, paid);
        ++lineKey;
    }
    t.commit();
    return saved;
}

void VoidPayment(TDm& dm, qint64 number, const PaymentHooks& hooks) {
    Transaction t(dm);
    lockPayments(dm);
    // Only the payment's lines still marked valid, each with its receivable key taken from the
    // link row.
    const Rows lines = dm.rows(
        "Select C.JLH,M.ZKH,C.JNJE,C.YSJE,C.QYSJE From Tb_2_CNJL C "
        "Left Join Tb_2_CNMX M On M.JLH=C.JLH Where C.CNXH=? And C.JLZT=?",
        {number, kValid});
    // With no valid line, existing lines of that number are all void already; otherwise the number
    // is unknown.
    if (lines.isEmpty()) {
        if (dm.exists("Select 1 From Tb_2_CNJL Where CNXH=?", {number}))
            throw CounterError(QStringLiteral("此张单据已经被作废了，不能重复作废同一张收据！"));
        throw CounterError(QStringLiteral("没有指定作废单据！"));
    }
    // One statement marks the lines: a second window voiding the same payment marks none.
    dm.exec("Update Tb_2_CNJL Set JLZT=? Where CNXH=? And JLZT=?", {kVoid, number, kValid});
    // A count different from the lines read means another voiding marked some of them in between;
    // the throw comes before any receivable is changed.
    if (dm.affected() != lines.size())
        throw CounterError(QStringLiteral("此张单据已经被作废了，不能重复作废同一张收据！"));
    for (const Row& line : lines) {
        const qint64 key = line.integer("ZKH");
        const Receivable now = currentReceivable(dm, key);
        // A receivable deleted since is skipped, but its line stays void.
        if (!now.found) continue;
        const Money amount = line.money("JNJE");
        // What an over-payment added to the amount due comes off again.
        const Money raised = std::max(Money(), line.money("YSJE") - line.money("QYSJE"));
        const Money paid = now.paid - amount;
        writeReceivable(dm, key, now.due - raised, paid, now.outstanding + amount - raised);
        receivableChanged(dm, key);
        if (hooks.afterPaid) hooks.afterPaid(dm, key, paid);
    }
    t.commit();
}

qint64 AddReceivableAtCounter(Context& ctx, const CounterReceivable& r) {
    // The amount must parse under the kAmountNumber rules and be above 0; each refusal names the
    // control to focus.
    const TypedNumber amount = parseTypedNumber(r.amount, kAmountNumber);
    if (!amount.ok())
        throw CounterError(
            QStringLiteral("应收金额") + numberErrorText(amount.error, kAmountNumber), "Edt_YSJE");
    if (amount.units <= 0) throw CounterError(QStringLiteral("应收金额必须大于0！"), "Edt_YSJE");
    Quantity previous, current;
    if (!r.meterCategory.isEmpty()) {
        // Readings are parsed only with a meter category; a blank reading counts as zero, and an
        // unreadable one refuses.
        const auto p = r.previous.trimmed().isEmpty() ? std::optional<Quantity>(Quantity())
                                                      : parseQuantity(r.previous);
        if (!p) throw CounterError(QStringLiteral("上次读数不是正确的读数"), "Edt_SCDS");
        const auto c = r.current.trimmed().isEmpty() ? std::optional<Quantity>(Quantity())
                                                     : parseQuantity(r.current);
        if (!c) throw CounterError(QStringLiteral("最新读数不是正确的读数"), "Edt_ZXDS");
        previous = *p;
        current = *c;
    }
    const auto year = parseTypedYear(r.year);
    if (!year) throw CounterError(QStringLiteral("请输入四位数字的年度！"), "Edt_Year");
    // Checked after the typed values, so typing errors are reported before a missing house, item
    // or summary.
    if (r.house == 0 || r.item.isEmpty() || r.summary == 0)
        throw CounterError(QStringLiteral("请先选择房号、应收费项和应收摘要！"));

    TDm& dm = ctx.dm;
    Transaction t(dm);
    // The key is taken inside the transaction; ZKBH repeats it as text, both dates are today, and
    // the whole amount is due and outstanding with nothing paid.
    const qint64 key = dm.nextKey("Tb_2_ZKJL", "XH");
    const QString today = ctx.today();
    const Money due = Money::fromUnits(amount.units);
    dm.exec(
        "Insert Into Tb_2_ZKJL (XH,ZKBH,ZKMC,FYH,YZBH,ZKXH,YSRQ1,YSRQ2,ZKJE,YFJE,ZKYE,SZBZ,ZKZT,"
        "RWBH,ZKLB,ZKBZ6,SCDS,BCDS,FTXS,ZKBZ8) Values(?,?,?,?,?,0,?,?,?,0,?,1,?,?,?,'',?,?,1,?)",
        {key, QString::number(key), r.summaryText, r.house, r.owner, today, today, due.toVariant(),
         due.toVariant(), kValid, r.summary, r.item, previous.toVariant(), current.toVariant(),
         *year});
    const QString houseNo = dm.text("Select FYBH From Tb_FYXX Where BH=?", {r.house});
    writeLog(ctx,
             QStringLiteral("补充登账:%1 %2 %3 %4元")
                 .arg(houseNo, r.item, r.summaryText, due.toString()),
             LogKind::FeeChange);
    // Only with a meter category and a nonzero new reading: both readings of that house meter are
    // set to the new reading.
    if (!r.meterCategory.isEmpty() && !current.isZero())
        dm.exec("Update Tb_2_FBXX Set ZXDS=?,SCDS=? Where (FYBH=?) And (FBLB=?)",
                {current.toVariant(), current.toVariant(), r.house, r.meterCategory});
    t.commit();
    return key;
}

bool DeleteUnpaidReceivable(Context& ctx, qint64 receivable) {
    TDm& dm = ctx.dm;
    Transaction t(dm);
    // Read before deleting so the log can name the amount, item, house and summary; a receivable
    // already paid on, or missing, reads no row.
    const Row r = dm.first(
        "Select Z.ZKYE,Z.ZKLB,Z.ZKMC,F.FYBH From Tb_2_ZKJL Z Left Join Tb_FYXX F On F.BH=Z.FYH "
        "Where Z.XH=? And Z.YFJE=0",
        {receivable});
    // The YFJE=0 condition is repeated, so a payment made between the read and the delete leaves
    // the row; returning false then skips both the log and the commit.
    dm.exec("Delete From Tb_2_ZKJL Where (XH=?) And (YFJE=0)", {receivable});
    if (dm.affected() != 1) return false;
    receivableChanged(dm, receivable);
    writeLog(ctx,
             QStringLiteral("删除金额:%1%2 %3 %4")
                 .arg(r.money("ZKYE").toString(), r.text("ZKLB"), r.text("FYBH"), r.text("ZKMC")),
             LogKind::FeeChange);
    t.commit();
    return true;
}

}  // namespace wy
