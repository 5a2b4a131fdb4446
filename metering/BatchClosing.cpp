/*
 * Builds the check report for a reading batch and closes the batch. The report is three numbered
 * sections of text lines read from Tb_FYXX and the view Uvw_2_CBJL. Closing runs three updates
 * inside one Transaction, calls the optional step callback after each, and reaches commit only
 * after the third statement and its callback.
 */
#include "metering/BatchClosing.h"

#include "db/TDm.h"
#include "metering/Batches.h"
#include "metering/Quantity.h"

namespace wy {

// Each row is read by position: text(0) is the group name and integer(1) its count. total adds up
// the state counts, so states holding 3 and 5 houses print "总房源数 : 8套".
QStringList batchCheckReport(TDm& dm, qint64 batch) {
    QStringList out{QStringLiteral("一、房源数")};
    qint64 total = 0;
    // Listed by state and by category, as grouping lists them on the embedded file; the server
    // groups in no particular order.
    for (const Row& r :
         dm.rows("Select FYZT,Count(*) As Num From Tb_FYXX Group by FYZT Order by FYZT")) {
        out << "    " + r.text(0) + " : " + QString::number(r.integer(1)) + QStringLiteral("套");
        total += r.integer(1);
    }
    out << QStringLiteral("    总房源数 : ") + QString::number(total) + QStringLiteral("套");
    out << QString();
    const Rows read = dm.rows(
        "Select FBMC,Count(*) As Num From Uvw_2_CBJL Where (RWBH=?) And (FYH<>0) Group by FBMC "
        "Order by FBMC",
        {batch});
    // read is kept for the closing line below: with no warnings, an empty read prints "本次抄表为空！"
    // instead of "本次抄表检查完毕！".
    if (read.empty()) {
        out << QStringLiteral("二、本次抄表户数:一户没抄!!");
    } else {
        out << QStringLiteral("二、本次抄表户数");
        for (const Row& r : read)
            out << QStringLiteral("    抄") + r.text(0) + QStringLiteral("数:") +
                       QString::number(r.integer(1)) + QStringLiteral("户");
    }
    out << QString() << QStringLiteral("三、检查抄表数据");
    int warnings = 0;
    // A reading is flagged when its house is "空房" or its current reading BCDS is below the
    // previous SCDS, e.g. SCDS 120 and BCDS 95. A row meeting both conditions is still listed
    // once.
    for (const Row& r : dm.rows("Select FYBH,FYMC,FYZT,FBMC,SCDS,BCDS From Uvw_2_CBJL Where "
                                "(RWBH=?) And ((FYZT='空房') Or (BCDS<SCDS)) Order by XH",
                                {batch})) {
        out << QStringLiteral("        房号:") + r.text(0) + QStringLiteral(" 全称:") + r.text(1) +
                   QStringLiteral(" 房态:") + r.text(2) + QStringLiteral(" 表名:") + r.text(3) +
                   QStringLiteral(" 上次读数:") + quantityText(Quantity::fromVariant(r.value(4))) +
                   QStringLiteral(" 本次读数:") + quantityText(Quantity::fromVariant(r.value(5))) +
                   QStringLiteral("。");
        ++warnings;
    }
    if (warnings > 0)
        out << QStringLiteral("    共有") + QString::number(warnings) + QStringLiteral("条警告！");
    else if (!read.empty())
        out << QStringLiteral("    本次抄表检查完毕！");
    else
        out << QStringLiteral("    本次抄表为空！");
    return out;
}

// done wraps step so that an empty std::function is simply skipped rather than called.
void closeBatch(TDm& dm, qint64 batch, const QString& today, const std::function<void(int)>& step) {
    const auto done = [&step](int n) {
        if (step) step(n);
    };
    Transaction t(dm);
    // The batch is marked closed first. Step 3 relies on this, because it leaves out closed
    // batches and so must not count this batch's readings.
    dm.exec("Update Tb_2_CBRW Set RWZT=?,SJJZRQ=? Where BH=?", {kBatchClosed, today, batch});
    done(1);
    // The base comes from the batch's own stored readings, not from whatever the meter's latest
    // reading says (a cleared reading, or one typed for another batch, must not become a base).
    dm.exec(
        "Update Tb_2_FBXX Set SCDS=(Select C.BCDS From Tb_2_CBJL C Where C.RWBH=? And "
        "C.FBBH=Tb_2_FBXX.BH) Where BH In (Select FBBH From Tb_2_CBJL Where RWBH=? And BCDS>0)",
        {batch, batch});
    done(2);
    // Each meter with a nonzero ZXDS takes the largest BCDS from any batch that is not closed.
    // With no such reading, COALESCE yields 0; for example, a meter read only in this batch drops
    // to 0.
    dm.exec(
        "Update Tb_2_FBXX Set ZXDS=COALESCE((Select Max(C.BCDS) From Tb_2_CBJL C Join Tb_2_CBRW R "
        "On R.BH=C.RWBH Where C.FBBH=Tb_2_FBXX.BH And R.RWZT<>?),0) Where ZXDS<>0",
        {kBatchClosed});
    done(3);
    t.commit();
}

}  // namespace wy
