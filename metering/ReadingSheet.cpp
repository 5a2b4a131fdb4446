/*
 * Loads and saves one batch's readings for a category. loadReadings runs two statements: one for
 * the houses that have a per-house meter, joined to the batch's stored reading, and one for the
 * category's other meters. It picks the base and current values by whether the batch is open.
 * saveReadings replaces the batch's rows in Tb_2_CBJL meter by meter inside one transaction, and
 * moves each meter's SCDS and ZXDS.
 */
#include "metering/ReadingSheet.h"

#include "db/PreparedStatement.h"
#include "db/TDm.h"
#include "metering/Batches.h"
#include "metering/Meters.h"

namespace wy {

std::vector<ReadingRow> loadReadings(TDm& dm, const ReadingBatch& batch, qint64 category,
                                     const QString& placeCondition) {
    // An empty condition selects every house.
    const QString where = placeCondition.isEmpty() ? QString() : " Where " + placeCondition;
    const Rows rows = dm.rows(
        "Select H.BH,H.FYBH,H.KHXM,H.FYMC,H.FYFX,M.BH As FBH,M.SCDS,M.ZXDS,C.XH,C.SCDS As CSCDS,"
        "C.BCDS,C.JSDJ From (Select BH,FYBH,KHXM,FYMC,FYFX,DYBH From Uvw_FY_KH" +
            where +
            ") H Join Tb_2_FBXX M On M.FYBH=H.BH And M.FBXZ=? And M.LBBH=? "
            "Left Join Tb_2_CBJL C On C.FBBH=M.BH And C.RWBH=? Order by H.FYFX,H.DYBH,H.BH",
        {kHouseMeter, category, batch.key});
    std::vector<ReadingRow> out;
    out.reserve(rows.size());
    for (const Row& r : rows) {
        ReadingRow x{r.integer(0), r.text(1), r.text(2), r.text(3), r.text(4), r.integer(5)};
        // XH is the stored reading's key, so a non-null XH means the batch has a reading of this
        // meter.
        const bool stored = !r.isNull(8);
        if (batch.open) {
            // The meter's base; the batch's own reading, or the latest one typed on the meter.
            x.last = Quantity::fromVariant(r.value(6));
            x.current = Quantity::fromVariant(r.value(stored ? 10 : 7));
        } else if (stored) {
            x.last = Quantity::fromVariant(r.value(9));
            x.current = Quantity::fromVariant(r.value(10));
        }
        // Without a stored reading, the unit price keeps its default.
        if (stored) x.unitPrice = Money::fromVariant(r.value(11));
        out.push_back(x);
    }
    // Then the category's total and shared meters placed there: their readings are what is
    // apportioned to the houses sharing them. Their rows carry no house.
    const Rows shared = dm.rows(
        "Select M.BH,M.FBBH,M.FBMC,M.FBXZ,M.SCDS,M.ZXDS,C.XH,C.SCDS As CSCDS,C.BCDS,C.JSDJ "
        "From Tb_2_FBXX M Left Join Tb_2_CBJL C On C.FBBH=M.BH And C.RWBH=? "
        "Where (M.FBXZ<>?) And (M.LBBH=?)" +
            (placeCondition.isEmpty() ? QString() : " And " + placeCondition) + " Order By M.BH",
        {batch.key, kHouseMeter, category});
    for (const Row& r : shared) {
        // House 0 and an empty owner mark these meters; FBBH fills the number column, FBMC the
        // name and FBXZ the nature.
        ReadingRow x{0, r.text(1), QString(), r.text(2), r.text(3), r.integer(0)};
        const bool stored = !r.isNull(6);
        if (batch.open) {
            x.last = Quantity::fromVariant(r.value(4));
            x.current = Quantity::fromVariant(r.value(stored ? 8 : 5));
        } else if (stored) {
            x.last = Quantity::fromVariant(r.value(7));
            x.current = Quantity::fromVariant(r.value(8));
        }
        if (stored) x.unitPrice = Money::fromVariant(r.value(9));
        out.push_back(x);
    }
    return out;
}

bool readingDecreases(Quantity last, Quantity current) {
    // A zero on either side means not read yet, so 0 to 5 and 5 to 0 are never decreases, while
    // 120 to 100 is.
    return !last.isZero() && !current.isZero() && current < last;
}

void saveReadings(TDm& dm, qint64 batch, qint64 category, const QString& date,
                  const QString& reader, const std::vector<ReadingToSave>& rows) {
    Transaction t(dm);
    // Checked after the transaction starts, so a closing committed meanwhile is seen.
    if (batchClosed(dm, batch))
        throw ReadingBatchClosed(
            QStringLiteral("此抄表批次已经结转(或已被删除),其读数不能再修改！").toStdString());
    PreparedStatement remove(dm, "Delete From Tb_2_CBJL Where (RWBH=?) And (FBBH=?)");
    PreparedStatement insert(dm,
                             "Insert Into Tb_2_CBJL (XH,RWBH,CBRQ,FYH,FBBH,CBR,FBLB,SCDS,BCDS,"
                             "JSDJ,WCL) Values(?,?,?,?,?,?,?,?,?,?,?)");
    PreparedStatement meter(dm, "Update Tb_2_FBXX Set SCDS=?,ZXDS=? Where BH=?");
    // Keys are taken once under the write lock and counted on from there.
    qint64 next = dm.nextKey("Tb_2_CBJL", "XH");
    const QString categoryText = QString::number(category);
    for (const ReadingToSave& r : rows) {
        // The old reading is deleted first. A row whose current reading is 0 therefore ends with
        // no reading for the batch, and its meter keeps its base and latest reading.
        remove.run({batch, r.meter});
        if (r.current.isZero()) continue;
        // WCL receives the current reading as well.
        insert.run({next++, batch, date, r.house, r.meter, reader, categoryText, r.last.toSql(),
                    r.current.toSql(), r.unitPrice.toSql(), r.current.toSql()});
        // The meter's base becomes this row's last reading, and its latest becomes the current
        // one.
        meter.run({r.last.toSql(), r.current.toSql(), r.meter});
    }
    t.commit();
}

}  // namespace wy
