/*
 * Keeps a process-wide list of table columns that refer to houses, filled by
 * registerHouseReferences. findHouseUse uses that list to tell whether any house in a set is still
 * referenced. deleteHouses removes the houses together with their owner rows and their Tb_2_AZFG
 * rows. A set is either one house or all houses of a building, and both forms bind a single key.
 */
#include "registry/HouseReferences.h"

#include <vector>

#include "db/TDm.h"

namespace wy {

namespace {

std::vector<HouseReference>& references() {
    // A function-local static, so it is constructed on first use, whichever registration comes
    // first.
    static std::vector<HouseReference> r;
    return r;
}

// The houses of the set as a sub-select with one bound value.
QString housesSelect(const HouseSet& s) {
    return s.kind == HouseSet::Kind::House ? QStringLiteral("SELECT BH FROM Tb_FYXX WHERE BH=?")
                                           : QStringLiteral("SELECT BH FROM Tb_FYXX WHERE LDBH=?");
}

}  // namespace

bool registerHouseReferences(std::initializer_list<HouseReference> refs) {
    references().insert(references().end(), refs.begin(), refs.end());
    return true;
}

std::optional<HouseUse> findHouseUse(TDm& dm, const HouseSet& houses) {
    for (const HouseReference& r : references()) {
        // Tables absent from this database are skipped, and a null first column means no
        // referencing row was found.
        if (!dm.tableExists(r.table)) continue;
        const QString column = QString::fromLatin1(r.column);
        const Row found =
            dm.first("SELECT " + column + " FROM " + QString::fromLatin1(r.table) + " WHERE " +
                         column + " IN (" + housesSelect(houses) + ") LIMIT 1",
                     {houses.key});
        if (found.isNull(0)) continue;
        // The first registered reference that matches wins, and the message names that row's house
        // by its FYBH.
        return HouseUse{dm.text("SELECT FYBH FROM Tb_FYXX WHERE BH=?", {found.integer(0)}),
                        QString::fromUtf8(r.records)};
    }
    return std::nullopt;
}

QString houseInUseMessage(const HouseUse& use, const HouseSet& houses) {
    return (houses.kind == HouseSet::Kind::House
                ? QStringLiteral("房源%1已有%2,不能删除!")
                : QStringLiteral("本栋房源%1已有%2,不能清除本栋房源!"))
               .arg(use.houseNumber, use.records) +
           QStringLiteral("\n请先处理与该房源有关的业务记录。");
}

int deleteHouses(TDm& dm, const HouseSet& houses) {
    const QString set = housesSelect(houses);
    dm.exec("DELETE FROM Tb_SYS_KHXX WHERE FYBH IN (" + set + ")", {houses.key});
    dm.exec("DELETE FROM Tb_2_AZFG WHERE FYH IN (" + set + ")", {houses.key});
    dm.exec(houses.kind == HouseSet::Kind::House ? "DELETE FROM Tb_FYXX WHERE BH=?"
                                                 : "DELETE FROM Tb_FYXX WHERE LDBH=?",
            {houses.key});
    // affected() follows the last statement, so the count is of Tb_FYXX rows only.
    return dm.affected();
}

}  // namespace wy
