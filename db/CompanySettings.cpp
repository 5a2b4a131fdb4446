/*
 * Reads and writes the Tb_SYS_Param rows with BJ=9, matching a setting by its CSMC name and
 * keeping its value in CSZ.
 */
#include "db/CompanySettings.h"

#include "db/TDm.h"

namespace wy {

QString companySetting(TDm& dm, const QString& name) {
    return dm.text("SELECT CSZ FROM Tb_SYS_Param WHERE CSMC=? AND BJ=9", {name});
}

std::vector<std::pair<QString, QString>> companySettings(TDm& dm) {
    std::vector<std::pair<QString, QString>> out;
    for (const Row& r : dm.rows("SELECT CSMC,CSZ FROM Tb_SYS_Param WHERE BJ=9 ORDER BY BH"))
        out.emplace_back(r.text(0), r.text(1));
    return out;
}

void setCompanySetting(TDm& dm, const QString& name, const QString& value) {
    // Only updates: a name with no row changes nothing and adds no row.
    dm.exec("UPDATE Tb_SYS_Param SET CSZ=? WHERE CSMC=? AND BJ=9", {value, name});
}

}  // namespace wy
