/*
 * Turns a query wizard's choices into SQL conditions with bound values. houseCondition and
 * composeCondition share houseParts, which adds estates, ticked buildings and unticked managers.
 * composeCondition also adds the shape's head, receipt state, excluded houses, unticked categories
 * and tasks, the amount terms, and a year or date range. It stops with an error when an amount
 * does not parse. The display lists kAmountFields, kComparisons and kConnectors line up index by
 * index with the column, operator and join tables.
 */
#include "reports/WizardCondition.h"

#include "db/Money.h"
#include "db/TypedNumber.h"

namespace wy {

const QStringList kAmountFields = {QStringLiteral("应收金额"), QStringLiteral("已收金额"),
                                   QStringLiteral("欠收金额")};
const QStringList kComparisons = {QStringLiteral("大于"), QStringLiteral("大于等于"),
                                  QStringLiteral("等于"), QStringLiteral("不等于"),
                                  QStringLiteral("小于"), QStringLiteral("小于等于")};
const QStringList kConnectors = {QStringLiteral("并且"), QStringLiteral("或者")};

namespace {

const char* const kFieldColumns[] = {"ZKJE", "YFJE", "ZKYE"};
const char* const kOperators[] = {">", ">=", "=", "<>", "<", "<="};
const char* const kJoins[] = {"And", "Or"};

// " And (C IS NULL Or C NOT IN (?,?))": rows without a value stay.
template <typename T>
void exclude(SqlCondition& w, const QString& column, const QList<T>& values) {
    // An empty list adds nothing, so no "NOT IN ()" is ever written.
    if (values.isEmpty()) return;
    QStringList marks;
    Binds binds;
    for (const T& v : values) {
        marks << QStringLiteral("?");
        binds << QVariant::fromValue(v);
    }
    // Values {3, 5} on LDBH give " And (LDBH IS NULL Or LDBH NOT IN (?,?))" bound to 3 and 5.
    w.add(" And (" + column + " IS NULL Or " + column + " NOT IN (" + marks.join(',') + "))",
          binds);
}

void houseParts(SqlCondition& w, const WizardChoice& c) {
    w.add(c.estates);
    if (!c.anyBuildingTicked)
        w.add(QStringLiteral(" And (1=0)"));  // no building ticked: nothing is selected
    else
        exclude(w, QStringLiteral("LDBH"), c.untickedBuildings);
    exclude(w, QStringLiteral("XM"), c.untickedManagers);
}

// "(XH<>0) And (F>?) Or (F<?)", as one parenthesised term; an error for a value that is no
// amount.
QString addAmounts(SqlCondition& w, const ConditionShape& shape, const WizardChoice& c) {
    // The (XH<>0) seed gives the first amount term something to join: one ticked row 应收金额 大于 100
    // gives "(XH<>0) And (ZKJE>?)".
    SqlCondition text{QStringLiteral("(XH<>0)")};
    int previousTicked = -1;
    for (int i = 0; i < 3; ++i) {
        const AmountRow& row = c.amounts[size_t(i)];
        // An unticked row is skipped and never becomes previousTicked.
        if (!row.ticked) continue;
        const QString value = row.value.trimmed();
        if (!value.isEmpty()) {
            const TypedNumber amount = parseTypedNumber(value, kAmountNumber);
            if (!amount.ok()) return QStringLiteral("请输入正确的金额！");
            const QString field = shape.amountField.isEmpty()
                                      ? QString::fromLatin1(kFieldColumns[qBound(0, row.field, 2)])
                                      : shape.amountField;
            const QString op = QString::fromLatin1(kOperators[qBound(0, row.comparison, 5)]);
            // The connector is that of the nearest ticked row before, else "And".
            const QString join =
                previousTicked < 0
                    ? QStringLiteral("And")
                    : QString::fromLatin1(
                          kJoins[qBound(0, c.amounts[size_t(previousTicked)].connector, 1)]);
            text.add(" " + join + " (" + field + op + "?)",
                     {Money::fromUnits(amount.units).toVariant()});
        }
        // A ticked row with a blank value adds no term but still lends its connector to the next
        // ticked row.
        previousTicked = i;
    }
    // With no amount terms this adds " And ((XH<>0))".
    w.add(" And (").add(text).add(")");
    return {};
}

}  // namespace

SqlCondition houseCondition(const WizardChoice& c) {
    SqlCondition w{QStringLiteral(" Where (BH>0)")};
    houseParts(w, c);
    if (!c.excludedHouses.isEmpty()) w.add(" And " + c.excludedHouses);
    return w;
}

ComposedCondition composeCondition(const ConditionShape& shape, const WizardChoice& c) {
    ComposedCondition out;
    SqlCondition& w = out.where;
    w.add(" " + shape.head);
    if (shape.receipts && c.receipts == Receipts::Valid) w.add(" And (JLZT='有效')");
    if (shape.receipts && c.receipts == Receipts::Void) w.add(" And (JLZT<>'有效')");
    houseParts(w, c);
    if (!c.excludedHouses.isEmpty()) w.add(" And " + c.excludedHouses);
    exclude(w, shape.categoryColumn, c.untickedCategories);
    exclude(w, QStringLiteral("RWBH"), c.untickedTasks);
    if (shape.amounts) {
        out.error = addAmounts(w, shape, c);
        // On an amount error the caller gets the condition built so far, without the year or date
        // range.
        if (!out.error.isEmpty()) return out;
    }
    if (shape.years)
        w.add(" And (ZKBZ8>=?) And (ZKBZ8<=?)", {c.from.left(4).toInt(), c.to.left(4).toInt()});
    else
        w.add(" And (SKRQ>=?) And (SKRQ<=?)", {c.from, c.to});
    return out;
}

}  // namespace wy
