/*
 * Builds the condition in a fixed order: always the date range, then one clause for each text
 * field that is not blank after trimming and for each key that is set. Every value is bound, never
 * spliced into the text.
 */
#include "reports/OffsetCondition.h"

namespace wy {

SqlCondition BuildOffsetCondition(const OffsetFilter& f) {
    SqlCondition w;
    // The dates are bound as given, without trimming.
    w.add("Where (" + f.dateColumn + " Between ? And ?)", {f.from, f.to});
    const auto text = [&](const QString& clause, const QString& value) {
        // Blank text means not chosen; a chosen value is bound trimmed.
        if (!value.trimmed().isEmpty()) w.add(clause, {value.trimmed()});
    };
    const auto key = [&](const QString& clause, const std::optional<qint64>& value) {
        // A set key is bound even when it is 0.
        if (value) w.add(clause, {*value});
    };
    text(" And (" + f.itemColumn + "=?)", f.feeItem);
    text(" And (FYBH =?)", f.houseNo);
    text(" And (KHXM =?)", f.ownerName);
    key(" And (FYH In (Select FYH From Tb_2_AZFG Where FGBH=?))", f.manager);
    key(" And (RWBH=?)", f.batch);
    text(" And (FYFX=?)", f.houseType);
    key(" And (XQBH=?)", f.estate);
    key(" And (LDBH=?)", f.building);
    key(" And (DYBH=?)", f.entrance);
    key(" And (LCBH=?)", f.floor);
    return w;
}

}  // namespace wy
