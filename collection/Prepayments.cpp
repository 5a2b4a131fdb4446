/*
 * Saves and deletes the records of the two registers, prepayments (Tb_2_YSK) and refunds
 * (Tb_2_TK), and posts or undoes offsets of a prepayment against a receivable (Tb_2_YSKCD). Each
 * public function runs in its own transaction. Writes that depend on values read first are made
 * conditional on those values and followed by requireOneRow, so a row changed or removed in
 * between makes the operation throw CounterError before commit. An offset raises the prepayment's
 * CDJE and moves the same amount from the receivable's outstanding to its paid; undoing reverses
 * exactly that.
 */
#include "collection/Prepayments.h"

#include "db/TDm.h"
#include "fees/ReceivableHooks.h"

namespace wy {

namespace {

const QString kValid = QStringLiteral("有效");

QString changedMeanwhile() {
    return QStringLiteral("预收款或应收款已被改动，请重新查询！");
}

// The columns both registers write, in table order, and their values.
const QString kCommonColumns = QStringLiteral("TKDH,TKLB,TKRQ,PZH,SKR,JE,BZ,YZFH,YZXM,FWMJ,FYH");
// The values follow kCommonColumns one to one, eleven in all; savePrepayment appends its four
// extra values in the order of its extra columns.
Binds commonValues(const HouseMoneyRecord& r) {
    return {r.number, r.category, r.day,       r.voucher,          r.payee, r.amount.toVariant(),
            r.remark, r.houseNo,  r.ownerName, r.area.toVariant(), r.house};
}

QString placeholders(int n) {
    // Example: 3 gives ?,?,?.
    return QStringList(n, QStringLiteral("?")).join(',');
}

void requireOneRow(TDm& dm) {
    // Every conditional write relies on this: 0 rows means the row was changed or removed after it
    // was read.
    if (dm.affected() != 1) throw CounterError(changedMeanwhile());
}

// Saves a register's record: an existing row is updated in `columns` only, a new one (or one
// deleted meanwhile) is inserted under a key taken now, under the write lock.
qint64 saveRecord(TDm& dm, const QString& table, const QString& columns, const Binds& values,
                  qint64 key) {
    if (key != 0) {
        dm.exec(
            "Update " + table + " Set " + QString(columns).replace(',', "=?,") + "=? Where BH=?",
            values + Binds{key});
        // An update matching no row means the record was deleted meanwhile; it is inserted again
        // below under the same key.
        if (dm.affected() == 1) return key;
        if (dm.affected() > 1) throw CounterError(changedMeanwhile());
    } else {
        // A new record (key 0) gets its key only here, inside the caller's transaction.
        key = dm.nextKey(table);
    }
    dm.exec("Insert Into " + table + " (BH," + columns + ") Values(" +
                placeholders(int(values.size()) + 1) + ")",
            Binds{key} + values);
    requireOneRow(dm);
    return key;
}

}  // namespace

qint64 savePrepayment(TDm& dm, const HouseMoneyRecord& r) {
    Transaction t(dm);
    if (r.key != 0) {
        // What offsets took stays; the amount can no longer go below it.
        const Rows rows = dm.rows("Select CDJE From Tb_2_YSK Where BH=?", {r.key});
        // A row deleted meanwhile skips this check and is inserted again by saveRecord. Example:
        // with CDJE 200, an amount of 150 is refused.
        if (!rows.isEmpty() && r.amount < rows.first().money(0))
            throw CounterError(QStringLiteral("预收金额不能小于已冲抵金额！"), "Edt_JE");
    }
    Binds values = commonValues(r);
    values << r.chargedArea.toVariant() << r.residents << r.houseType << r.feeItem;
    const qint64 key =
        saveRecord(dm, "Tb_2_YSK", kCommonColumns + ",SFMJ,CZRK,FYFX,SFXM", values, r.key);
    t.commit();
    return key;
}

bool deletePrepayment(TDm& dm, qint64 key) {
    Transaction t(dm);
    // Either an offset posting naming this prepayment or a nonzero offset total refuses the
    // deletion.
    if (dm.exists("Select 1 From Tb_2_YSKCD Where YSH=?", {key}) ||
        dm.exists("Select 1 From Tb_2_YSK Where BH=? And CDJE<>0", {key}))
        throw CounterError(QStringLiteral("该预收款已有冲抵记录，不能删除！"));
    dm.exec("Delete From Tb_2_YSK Where BH=?", {key});
    // A missing row returns false; the transaction is committed either way.
    const bool deleted = dm.affected() == 1;
    t.commit();
    return deleted;
}

qint64 saveRefund(TDm& dm, const HouseMoneyRecord& r) {
    Transaction t(dm);
    const qint64 key = saveRecord(dm, "Tb_2_TK", kCommonColumns, commonValues(r), r.key);
    t.commit();
    return key;
}

bool deleteRefund(TDm& dm, qint64 key) {
    Transaction t(dm);
    dm.exec("Delete From Tb_2_TK Where BH=?", {key});
    const bool deleted = dm.affected() == 1;
    t.commit();
    return deleted;
}

PostedOffset postOffset(TDm& dm, const OffsetRequest& req) {
    // Checked before any read: 0 or a negative amount is refused.
    if (req.amount <= Money())
        throw CounterError(QStringLiteral("冲抵金额必须大于0！"), "Edt_CDJE");
    Transaction t(dm);
    // Both rows are read only within the given house, so a prepayment or receivable of another
    // house counts as gone.
    const Rows prepayments = dm.rows("Select JE,CDJE,TKRQ,TKLB From Tb_2_YSK Where BH=? And FYH=?",
                                     {req.prepayment, req.house});
    const Rows receivables =
        dm.rows("Select ZKJE,YFJE,ZKYE,ZKZT,ZKMC From Tb_2_ZKJL Where XH=? And FYH=?",
                {req.receivable, req.house});
    if (prepayments.isEmpty() || receivables.isEmpty())
        throw CounterError(QStringLiteral("预收款或应收款已不存在，请重新查询！"));
    const Row& p = prepayments.first();
    const Row& z = receivables.first();
    if (z.text("ZKZT") != kValid)
        throw CounterError(QStringLiteral("该应收款已作废，不能冲抵！"), "Cmb_CDXM");
    const Money amount = p.money("JE"), offset = p.money("CDJE");
    const Money due = z.money("ZKJE"), paid = z.money("YFJE"), outstanding = z.money("ZKYE");
    PostedOffset out;
    // Example: JE 500 with CDJE 200 leaves 300 to offset. Against an outstanding 80, asking 100 is
    // refused, and 50 leaves 250 and 30.
    out.prepaymentBefore = amount - offset;
    out.receivableBefore = outstanding;
    if (req.amount > out.prepaymentBefore)
        throw CounterError(QStringLiteral("冲抵金额不能超过预收款余额！"), "Edt_CDJE");
    if (req.amount > outstanding)
        throw CounterError(QStringLiteral("冲抵金额不能超过项目余额！"), "Edt_CDJE");
    out.prepaymentAfter = out.prepaymentBefore - req.amount;
    out.receivableAfter = outstanding - req.amount;

    out.key = dm.nextKey("Tb_2_YSKCD");
    // The posting keeps the prepayment's amount and its balance before and after, the receivable's
    // due and outstanding before, and names both sides, the prepayment as TKRQ:TKLB.
    dm.exec(
        "Insert Into Tb_2_YSKCD (BH,YSH,ZKH,FYH,YSJE,CQYSJE,CHYSJE,ZKJE,CQZKJE,CDJE,CDRQ,YSXM,"
        "CDXM,Flag) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,1)",
        {out.key, req.prepayment, req.receivable, req.house, amount.toVariant(),
         out.prepaymentBefore.toVariant(), out.prepaymentAfter.toVariant(), due.toVariant(),
         outstanding.toVariant(), req.amount.toVariant(), req.day,
         QString(p.text("TKRQ") + ":" + p.text("TKLB")), z.text("ZKMC")});
    requireOneRow(dm);
    // Each row is changed from the values read above, and only while it still holds them.
    dm.exec("Update Tb_2_YSK Set CDJE=? Where BH=? And CDJE=?",
            {(offset + req.amount).toVariant(), req.prepayment, offset.toVariant()});
    requireOneRow(dm);
    const Money paidAfter = paid + req.amount;
    // ZKJE stays as it is; only paid and outstanding move, by the offset amount.
    dm.exec("Update Tb_2_ZKJL Set YFJE=?,ZKYE=? Where XH=? And YFJE=? And ZKYE=?",
            {paidAfter.toVariant(), out.receivableAfter.toVariant(), req.receivable,
             paid.toVariant(), outstanding.toVariant()});
    requireOneRow(dm);
    // A rent receivable's schedule follows its paid amount.
    receivableChanged(dm, req.receivable);
    t.commit();
    return out;
}

bool undoOffset(TDm& dm, qint64 posting) {
    Transaction t(dm);
    const Rows postings = dm.rows("Select YSH,ZKH,CDJE From Tb_2_YSKCD Where BH=?", {posting});
    // An unknown posting returns false without changing anything.
    if (postings.isEmpty()) return false;
    const qint64 prepayment = postings.first().integer("YSH");
    const qint64 receivable = postings.first().integer("ZKH");
    const Money amount = postings.first().money("CDJE");
    const Rows prepayments = dm.rows("Select CDJE From Tb_2_YSK Where BH=?", {prepayment});
    const Rows receivables = dm.rows("Select YFJE,ZKYE From Tb_2_ZKJL Where XH=?", {receivable});
    const QString cannot = QStringLiteral("预收款或应收款已被改动，不能撤销此冲抵！");
    if (prepayments.isEmpty() || receivables.isEmpty()) throw CounterError(cannot);
    const Money offset = prepayments.first().money(0);
    const Money paid = receivables.first().money(0), outstanding = receivables.first().money(1);
    // Refused when the prepayment's offset total or the receivable's paid amount is now below the
    // posting's amount.
    if (offset < amount || paid < amount) throw CounterError(cannot);

    // Deleting first, checked by requireOneRow, makes a concurrent undo of the same posting fail
    // here.
    dm.exec("Delete From Tb_2_YSKCD Where BH=?", {posting});
    requireOneRow(dm);
    dm.exec("Update Tb_2_YSK Set CDJE=? Where BH=? And CDJE=?",
            {(offset - amount).toVariant(), prepayment, offset.toVariant()});
    requireOneRow(dm);
    const Money paidAfter = paid - amount;
    dm.exec("Update Tb_2_ZKJL Set YFJE=?,ZKYE=? Where XH=? And YFJE=? And ZKYE=?",
            {paidAfter.toVariant(), (outstanding + amount).toVariant(), receivable,
             paid.toVariant(), outstanding.toVariant()});
    requireOneRow(dm);
    // As after posting, receivableChanged runs once the paid amount has moved back.
    receivableChanged(dm, receivable);
    t.commit();
    return true;
}

}  // namespace wy
