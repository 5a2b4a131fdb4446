/*
 * Reads and writes lease contracts in Tb_2_ZLHT and keeps FYBZ2 of Tb_FYXX naming the contract key
 * on the contract's house. Saving, deleting and terminating each run in one transaction that is
 * committed only at the end, so a thrown LeaseRefusal or database error commits nothing. Save
 * decides between insert and update, then checks the number and house rules, writes the row and
 * moves the house mark. It then saves the rent schedule, stores the schedule's payable total and
 * refreshes the contract's rent, and returns the row as stored. Delete refuses once rent was
 * charged or received.
 */
#include "lease/Contracts.h"

#include "db/TDm.h"
#include "lease/RentWriteBack.h"

namespace wy {

// Serials up to 999 are zero-padded to four digits: 7 gives "0007", 999 gives "0999", 1000 gives
// "1000".
QString contractNumberFor(qint64 serial) {
    return serial > 999 ? QString::number(serial)
                        : QStringLiteral("%1").arg(serial, 4, 10, QChar('0'));
}

Contract loadContract(TDm& dm, qint64 key) {
    Contract c;
    const Rows rows = dm.rows("SELECT * FROM Tb_2_ZLHT WHERE BH=?", {key});
    // An unknown key returns a default-constructed Contract.
    if (rows.isEmpty()) return c;
    const Row& r = rows.first();
    c.key = r.integer("BH");
    c.number = r.text("HTBH");
    c.state = r.text("HTZT");
    c.signedOn = r.text("QDRQ");
    c.rentStart = r.text("SXRQ");
    c.end = r.text("JZRQ");
    c.moveIn = r.text("SYRQ");
    c.paidUpTo = r.text("YJZJJZRQ");
    c.terminatedOn = r.text("HTZZRQ");
    c.deposit = r.money("YJ");
    c.unitPrice = r.money("ZNJ1");
    c.monthly = r.money("MYZJ");
    c.total = r.money("ZJ");
    c.received = r.money("YSZJ");
    c.depositReceived = r.money("YSYJ");
    c.cycle = int(r.integer("AJ"));
    c.term = int(r.integer("ZNJ2"));
    c.tenant = r.text("XM");
    c.ethnic = r.text("ZB");
    c.sex = r.text("XB");
    c.idNo = r.text("SFZH");
    c.remark = r.text("DZ");
    c.address = r.text("GZDW");
    c.phone = r.text("ZZDH");
    c.mobile = r.text("SJDH");
    c.purpose = r.text("TFDW");
    c.area = r.text("TFR");
    c.houseNo = r.text("JBR");
    c.reason = r.text("ZZR");
    c.house = r.integer("YSAJ");
    return c;
}

Contract saveContract(TDm& dm, Contract c, const QVector<RentPeriod>& schedule) {
    Transaction t(dm);
    // A key of 0, or a key with no row, counts as new and gets a fresh key from nextKey rather
    // than the given one.
    const bool isNew = c.key == 0 || !dm.exists("SELECT 1 FROM Tb_2_ZLHT WHERE BH=?", {c.key});
    if (isNew) c.key = dm.nextKey("Tb_2_ZLHT");
    // A blank number is derived from the final key, so a new contract's number follows its new
    // key.
    if (c.number.isEmpty()) c.number = contractNumberFor(c.key);
    // Numbers must be unique among other contracts; the contract's own row is excluded by BH<>?.
    if (dm.exists("SELECT 1 FROM Tb_2_ZLHT WHERE HTBH=? AND BH<>?", {c.number, c.key}))
        throw LeaseRefusal(QStringLiteral("合同编号已被其它合同使用！"));
    // A house may have only one contract in state "有效" other than this one.
    if (dm.exists("SELECT 1 FROM Tb_2_ZLHT WHERE YSAJ=? AND HTZT=? AND BH<>?",
                  {c.house, QStringLiteral("有效"), c.key}))
        throw LeaseRefusal(QStringLiteral("该商铺已有有效的租赁合同，不能重复签约！"));

    // The order matches both column lists. The deposit fills both YJ and YSYJ, and the end date
    // fills both JZRQ and HTWBJZRQ. The key comes last for the UPDATE's WHERE.
    const Binds values{c.state,
                       c.signedOn,
                       c.deposit.toVariant(),
                       c.cycle,
                       c.rentStart,
                       c.end,
                       c.unitPrice.toVariant(),
                       c.term,
                       c.tenant,
                       c.ethnic,
                       c.sex,
                       c.idNo,
                       c.remark,
                       c.address,
                       c.phone,
                       c.mobile,
                       c.moveIn,
                       c.purpose,
                       c.area,
                       c.houseNo,
                       c.monthly.toVariant(),
                       c.deposit.toVariant(),
                       c.house,
                       c.end,
                       c.number,
                       c.key};
    // Only an insert writes YJZJJZRQ, starting it at the rent start date. An update leaves the
    // paid-up-to date unchanged.
    if (isNew)
        dm.exec(
            "INSERT INTO Tb_2_ZLHT (HTZT,QDRQ,YJ,AJ,SXRQ,JZRQ,ZNJ1,ZNJ2,XM,ZB,XB,SFZH,DZ,"
            "GZDW,ZZDH,SJDH,SYRQ,TFDW,TFR,JBR,MYZJ,YSYJ,YSAJ,HTWBJZRQ,HTBH,BH,YJZJJZRQ) "
            "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
            values + Binds{c.rentStart});
    else
        dm.exec(
            "UPDATE Tb_2_ZLHT SET HTZT=?,QDRQ=?,YJ=?,AJ=?,SXRQ=?,JZRQ=?,ZNJ1=?,ZNJ2=?,XM=?,"
            "ZB=?,XB=?,SFZH=?,DZ=?,GZDW=?,ZZDH=?,SJDH=?,SYRQ=?,TFDW=?,TFR=?,JBR=?,MYZJ=?,"
            "YSYJ=?,YSAJ=?,HTWBJZRQ=?,HTBH=? WHERE BH=?",
            values);
    // A contract moved to another house no longer names its old one.
    dm.exec("UPDATE Tb_FYXX SET FYBZ2='0' WHERE FYBZ2=? AND BH<>?",
            {QString::number(c.key), c.house});
    // The current house is marked after old marks are cleared, so a contract names at most this
    // one house.
    dm.exec("UPDATE Tb_FYXX SET FYBZ2=? WHERE BH=?", {QString::number(c.key), c.house});
    // The schedule is written before its sums are read, so ZJ reflects the schedule just saved.
    saveSchedule(dm, c.key, c.house, schedule);
    const ContractSums sums = scheduleSums(dm, c.key);
    dm.exec("UPDATE Tb_2_ZLHT SET ZJ=? WHERE BH=?", {sums.payable.toVariant(), c.key});
    refreshContractRent(dm, c.key);
    t.commit();
    // The row is reloaded so the caller gets the stored ZJ, key and number.
    return loadContract(dm, c.key);
}

void deleteContract(TDm& dm, qint64 key) {
    Transaction t(dm);
    // Rent charged or received stays with its contract: the receivables and payments refer to it.
    if (dm.exists("SELECT 1 FROM Tb_2_ZLHTFY WHERE HTH=? AND (TNMJ>0 OR YZJ<>0)", {key}))
        throw LeaseRefusal(QStringLiteral("该合同的租金已经入账或收取，不能删除！"));
    // Schedule rows go before the contract, and any house still naming the contract is unmarked.
    dm.exec("DELETE FROM Tb_2_ZLHTFY WHERE HTH=?", {key});
    dm.exec("DELETE FROM Tb_2_ZLHT WHERE BH=?", {key});
    dm.exec("UPDATE Tb_FYXX SET FYBZ2='0' WHERE FYBZ2=?", {QString::number(key)});
    t.commit();
}

void terminateContract(TDm& dm, qint64 key, const QString& today, const QString& reason) {
    Transaction t(dm);
    // The house is read before the state changes, to find which mark to clear.
    const qint64 house = dm.integer("SELECT YSAJ FROM Tb_2_ZLHT WHERE BH=?", {key});
    dm.exec("UPDATE Tb_2_ZLHT SET HTZT=?,HTZZRQ=?,ZZR=? WHERE BH=?",
            {QStringLiteral("终止"), today, reason, key});
    // The mark is cleared only if the house still names this contract, so a mark set by another
    // contract stays.
    dm.exec("UPDATE Tb_FYXX SET FYBZ2='0' WHERE BH=? AND FYBZ2=?", {house, QString::number(key)});
    t.commit();
}

}  // namespace wy
