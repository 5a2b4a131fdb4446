/*
 * Reads the permitted estate list once on construction and keeps the operator number and
 * administrator flag for later conditions. listStatement and condition both use permittedKeys, so
 * the list and the result filter admit the same estates.
 */
#include "forms/EstateScope.h"

#include "core/Session.h"
#include "core/Shell.h"

namespace wy {

const QString EstateScope::kNoEstate = QStringLiteral("无小区查询权限:请联系管理员");

namespace {
// The estate keys ticked for an operator; the number is the statement's value.
SqlCondition permittedKeys(const QString& column, const QString& operatorNo) {
    // AREAID is read with null as 0, and 0 is excluded. The operator number is bound as a value,
    // not spliced into the text.
    return SqlCondition{}.add(column +
                                  " IN (Select COALESCE(AREAID,0) From Tb_SYS_GLY_Trant "
                                  "Where GH=? AND COALESCE(AREAID,0)>0 )",
                              {operatorNo});
}
}  // namespace

EstateScope::EstateScope(TDm& dm, const LoginContext& login)
    : operatorNo_(login.OperatorNo.trimmed()), administrator_(login.isAdministrator()) {
    const SqlCondition list = listStatement(login);
    estates_ = dm.rows(list.text, list.values);
}

SqlCondition EstateScope::listStatement(const LoginContext& login) {
    SqlCondition sql{QStringLiteral("Select BH,XQMC From Tb_SYS_AREA ")};
    // The administrator's list has no WHERE and so holds every estate.
    if (!login.isAdministrator())
        sql.add("WHERE (").add(permittedKeys("BH", login.OperatorNo.trimmed())).add(") ");
    return sql.add("Order By BH");
}

SqlCondition EstateScope::condition(const QString& column) const {
    if (administrator_) return {};
    return SqlCondition{" AND ("}.add(permittedKeys(column, operatorNo_)).add(") ");
}

bool EstateScope::allowsQuery(Shell& shell) const {
    // The administrator passes even with no estates; any other operator needs at least one.
    if (administrator_ || !isEmpty()) return true;
    shell.message(kNoEstate, QStringLiteral("提示"), Icon::Info);
    return false;
}

}  // namespace wy
