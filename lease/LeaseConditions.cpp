/*
 * Builds the bound WHERE conditions of the three lease searches from their filters, with each
 * value going in as a ? mark plus its bind. The contract search and the lease-money search first
 * narrow the houses and nest that subquery as an IN list, so the inner condition's binds come
 * before any added after it. The outstanding-rent search filters the view's own columns.
 */
#include "lease/LeaseConditions.h"

#include "db/TextSearch.h"

namespace wy {

namespace {
// When containsText yields no clause for the trimmed text, nothing is added, so an empty box
// leaves the column unfiltered.
void addContains(SqlCondition& c, const QString& column, const QString& text) {
    Binds values;
    const QString clause = containsText({column}, text.trimmed(), values);
    if (!clause.isEmpty()) c.add(" AND " + clause, values);
}

// Both ends are inclusive and are compared as text, which keeps yyyy-MM-dd dates in order.
void addBetween(SqlCondition& c, const QString& column, const std::pair<QString, QString>& range) {
    c.add(" AND (" + column + ">=?) AND (" + column + "<=?)", {range.first, range.second});
}
}  // namespace

SqlCondition contractCondition(const ContractFilter& f) {
    SqlCondition houses;
    houses.add("SELECT BH FROM Tb_FYXX WHERE (BH<>0)");
    if (f.estate) houses.add(" AND (XQBH=?)", {*f.estate});
    if (f.building) houses.add(" AND (LDBH=?)", {*f.building});
    SqlCondition c;
    c.add(" WHERE (YSAJ IN (").add(houses).add("))");
    if (f.signedBetween) addBetween(c, "QDRQ", *f.signedBetween);
    addContains(c, "XM", f.tenant);
    addContains(c, "HTBH", f.number);
    if (!f.state.isEmpty()) c.add(" AND (HTZT=?)", {f.state});
    return c;
}

SqlCondition rentDueCondition(const RentDueFilter& f) {
    SqlCondition c;
    c.add(" WHERE (BH<>0)");
    if (f.estate) c.add(" AND (XQBH=?)", {*f.estate});
    if (f.building) c.add(" AND (LDBH=?)", {*f.building});
    // The house number is matched exactly against JBR after trimming, while tenant and number go
    // through containsText.
    if (!f.houseNo.trimmed().isEmpty()) c.add(" AND (JBR=?)", {f.houseNo.trimmed()});
    addContains(c, "XM", f.tenant);
    addContains(c, "HTBH", f.number);
    // The result is always limited to valid contracts with rent still owed; a null total or paid
    // sum counts as 0.
    c.add(" AND (HTZT=?) AND COALESCE(ZJZE,0)>COALESCE(YZJ,0)", {QStringLiteral("有效")});
    return c;
}

SqlCondition leaseReceiptCondition(const LeaseReceiptFilter& f) {
    SqlCondition houses;
    houses.add("SELECT BH FROM Tb_FYXX WHERE (BH<>0)");
    if (f.estate) houses.add(" AND (XQBH=?)", {*f.estate});
    if (f.floor) houses.add(" AND (LCBH=?)", {*f.floor});
    if (!f.houseNo.trimmed().isEmpty()) houses.add(" AND (FYBH=?)", {f.houseNo.trimmed()});
    SqlCondition contracts;
    contracts.add("SELECT BH FROM Tb_2_ZLHT WHERE (YSAJ IN (").add(houses).add("))");
    // All four date ranges are always applied; only the dialog's wide default ranges let them pass
    // every record.
    addBetween(contracts, "QDRQ", f.signedBetween);
    addBetween(contracts, "YJZJJZRQ", f.paidUpToBetween);
    addBetween(contracts, "JZRQ", f.endBetween);
    addContains(contracts, "XM", f.tenant);
    addContains(contracts, "HTBH", f.number);
    if (!f.state.isEmpty()) contracts.add(" AND (HTZT=?)", {f.state});
    SqlCondition c;
    c.add(" WHERE (HTH IN (").add(contracts).add("))");
    if (!f.kind.isEmpty()) c.add(" AND (SM=?)", {f.kind});
    addBetween(c, "SKRQ", f.receivedBetween);
    return c;
}

}  // namespace wy
