/*
 * Builds a batch's reading progress with two grouped statements. The first counts each category's
 * per-house meters from Uvw_2_AZDX. The second sums the batch's readings of per-house meters by
 * category name, and the two results meet in a hash keyed by that name. progressText turns a read
 * and to-read pair into a percentage with two decimals, using integer arithmetic only.
 */
#include "metering/Progress.h"

#include <QHash>

#include "db/TDm.h"
#include "metering/Meters.h"

namespace wy {

BatchProgress batchProgress(TDm& dm, qint64 batch) {
    BatchProgress out;
    for (const Row& r : dm.rows("Select Count(*) As Num,FBMC From Uvw_2_AZDX Where FBXZ=? "
                                "Group By FBMC Order By FBMC",
                                {kHouseMeter}))
        out.categories.push_back({r.text(1), r.integer(0)});
    // Consumption is the exact total of the current readings less that of the bases.
    QHash<QString, Row> read;
    // A category with no reading in the batch is absent from this result, so its read count and
    // consumption below stay at zero.
    for (const Row& r : dm.rows("Select M.FBMC,Count(*) As Num,sumMoney(C.BCDS),sumMoney(C.SCDS),"
                                "sumMoney(CASE WHEN H.FYFX='住宅' THEN C.BCDS ELSE 0 END),"
                                "sumMoney(CASE WHEN H.FYFX='住宅' THEN C.SCDS ELSE 0 END) "
                                "From Tb_2_CBJL C Join Tb_2_FBXX M On M.BH=C.FBBH And M.FBXZ=? "
                                "Left Join Tb_FYXX H On H.BH=C.FYH Where C.RWBH=? Group By M.FBMC",
                                {kHouseMeter, batch}))
        read.insert(r.text(0), r);
    for (CategoryProgress& c : out.categories) {
        // The to-read count already comes from the first statement; only the read count and the
        // sums are looked up here, by the category's name.
        const auto it = read.constFind(c.category);
        if (it != read.constEnd()) {
            c.read = it->integer(1);
            auto q = [&it](int col) { return Quantity::fromVariant(it->value(col)); };
            c.consumption = q(2) - q(3);
            c.residential = q(4) - q(5);
        }
        out.toRead += c.toRead;
        out.read += c.read;
    }
    return out;
}

QString progressText(qint64 read, qint64 toRead) {
    if (toRead <= 0) return QStringLiteral("0");
    // Hundredths of a percent, rounded half away from zero.
    const qint64 h = (read * 20000 + toRead) / (2 * toRead);
    // The remainder is padded to two digits, so h = 7505 gives "75.05%".
    return QString::number(h / 100) + "." + QString::number(h % 100).rightJustified(2, '0') + "%";
}

}  // namespace wy
