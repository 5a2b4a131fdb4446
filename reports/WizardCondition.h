#pragma once
// The condition a four-page query wizard composes from what the person ticked and typed, as a
// pure function (no window, no database), so each wizard's condition text can be checked alone.
//
// Unticking excludes exactly what was unticked: a receivable whose house has no manager, no
// building, no task or no category is never dropped with an unticked one. No building ticked at
// all selects nothing. Typed amounts are read as numbers here, before any statement exists.
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

#include "db/SqlCondition.h"

namespace wy {

// One amount row of the group "其它条件": the indexes chosen in its three boxes and the typed
// value. The boxes' items are kAmountFields, kComparisons and kConnectors.
struct AmountRow {
    bool ticked = false;
    int field = 1;       // "已收金额"
    int comparison = 0;  // "大于"
    QString value = QStringLiteral("0");
    int connector = 0;  // to the row before: "并且"
};
extern const QStringList kAmountFields;  // "应收金额", "已收金额", "欠收金额"
extern const QStringList kComparisons;   // "大于" … "小于等于"
extern const QStringList kConnectors;    // "并且", "或者"

enum class Receipts { All, Valid, Void };

// What the person chose in the wizard.
struct WizardChoice {
    SqlCondition estates;  // the operator's estate restriction (EstateScope::condition)
    bool anyBuildingTicked = false;
    QList<qint64> untickedBuildings;
    QStringList untickedManagers;
    QString excludedHouses;  // the range picker's houses (excludedHousesCondition)
    QStringList untickedCategories;
    QList<qint64> untickedTasks;
    std::array<AmountRow, 3> amounts;
    QString from, to;  // "YYYY-MM-DD"
    Receipts receipts = Receipts::All;
};

// How one wizard writes its condition.
struct ConditionShape {
    QString head;            // "Where (ZKZT='有效') And (ZKYE>0)"
    QString categoryColumn;  // "ZKLB" (receivables) or "KXMC" (paid items)
    bool amounts = false;    // the amount rows take part
    QString amountField;     // every row compares this column; empty: each row's own field
    bool years = true;       // the period as years of ZKBZ8, else as dates of SKRQ
    bool receipts = false;   // the receipt filter (financial ledger)
};

struct ComposedCondition {
    SqlCondition where;
    QString error;  // set when a typed value was refused; nothing may run then
};

ComposedCondition composeCondition(const ConditionShape& shape, const WizardChoice& c);

// Only the house part (estates, buildings, managers, the range picker), for a statement over
// the house view Uvw_FY_KH; `excludedHouses` must then be written on BH.
SqlCondition houseCondition(const WizardChoice& c);

}  // namespace wy
