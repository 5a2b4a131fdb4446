// The conditions the four-page query wizards compose: each wizard's own text, and what each
// choice adds (values bound, shown here in brackets at their marks).
#include <gtest/gtest.h>

#include "core/Window.h"
#include "reports/QueryWizard.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// Walks the text one character at a time and puts the next bound value, in brackets, in place of
// each '?' while values remain; a '?' past the last value stays as it is. For example,
// "(ZKBZ8>=?)" with values {2026} gives "(ZKBZ8>=[2026])".
QString bound(const SqlCondition& c) {
    QString out;
    int next = 0;
    for (const QChar ch : c.text)
        out += ch == '?' && next < c.values.size() ? '[' + c.values[next++].toString() + ']'
                                                   : QString(ch);
    return out;
}

// The baseline every case starts from: some building ticked and a period whose two dates both lie
// in 2026, which is why the year-keyed cases expect [2026] at both ends.
WizardChoice everythingTicked() {
    WizardChoice c;
    c.anyBuildingTicked = true;
    c.from = "2026-01-05";
    c.to = "2026-03-05";
    return c;
}

// Builds a whole test database and shell only to create the named window and copy out its
// condition shape; the cast to a reference throws std::bad_cast if the window is not a
// QueryWizard.
ConditionShape shapeOf(const QString& wizard) {
    TestDb db;
    TestShell shell;
    Context ctx{db.dm(), shell, {kAdministrator}};
    auto w = createWindow(wizard, ctx);
    return dynamic_cast<QueryWizard&>(*w).config().shape;
}

// With everything ticked, only the head, the default amount part and the period are expected;
// TFrm_9_JKHZ is the only case with no amount part.
TEST(WizardCondition, EachWizardWritesItsOwnHeadCategoryAndPeriod) {
    const QString amounts = " And ((XH<>0))";
    const struct {
        const char* wizard;
        QString text;
    } cases[] = {
        {"TFrm_9_QFCX", " Where (ZKZT='有效') And (ZKYE>0)" + amounts +
                            " And (ZKBZ8>=[2026]) And (ZKBZ8<=[2026])"},
        {"TFrm_9_QFYZCX", " Where (ZKZT='有效') And (ZKYE>0)" + amounts +
                              " And (ZKBZ8>=[2026]) And (ZKBZ8<=[2026])"},
        {"TFrm_8_CXSDF", " Where (XH>0)" + amounts + " And (ZKBZ8>=[2026]) And (ZKBZ8<=[2026])"},
        {"TFrm_9_YSMX", " Where (XH>0)" + amounts + " And (ZKBZ8>=[2026]) And (ZKBZ8<=[2026])"},
        {"TFrm_9_SFMX",
         " Where (XH>0)" + amounts + " And (SKRQ>=[2026-01-05]) And (SKRQ<=[2026-03-05])"},
        {"TFrm_9_findCWTZ",
         " Where (XH>0)" + amounts + " And (SKRQ>=[2026-01-05]) And (SKRQ<=[2026-03-05])"},
        {"TFrm_9_JKHZ", " Where (XH>0) And (SKRQ>=[2026-01-05]) And (SKRQ<=[2026-03-05])"},
    };
    for (const auto& c : cases) {
        const ComposedCondition composed = composeCondition(shapeOf(c.wizard), everythingTicked());
        EXPECT_TRUE(composed.error.isEmpty()) << c.wizard;
        EXPECT_EQ(bound(composed.where), c.text) << c.wizard;
    }
    // The payment wizards exclude by the paid item, the receivable ones by the category.
    WizardChoice c = everythingTicked();
    // One unticked category shows which column each wizard excludes by.
    c.untickedCategories = {"租金"};
    EXPECT_TRUE(bound(composeCondition(shapeOf("TFrm_9_JKHZ"), c).where)
                    .contains(" And (KXMC IS NULL Or KXMC NOT IN ([租金]))"));
    EXPECT_TRUE(bound(composeCondition(shapeOf("TFrm_9_YSMX"), c).where)
                    .contains(" And (ZKLB IS NULL Or ZKLB NOT IN ([租金]))"));
}

// The shape's head is given without a leading space, yet every expected text starts with " Where".
TEST(WizardCondition, EachChoiceAddsExactlyItsPart) {
    ConditionShape shape;
    shape.head = "Where (XH>0)";
    shape.categoryColumn = "ZKLB";
    shape.amounts = true;
    const QString head = " Where (XH>0)";
    const QString years = " And (ZKBZ8>=[2026]) And (ZKBZ8<=[2026])";
    const struct {
        const char* name;
        std::function<void(WizardChoice&)> set;
        QString middle;  // between the head and the amount text
        QString amountText;
    } cases[] = {
        {"everything ticked", [](WizardChoice&) {}, "", "(XH<>0)"},
        {"no building ticked selects nothing", [](WizardChoice& c) { c.anyBuildingTicked = false; },
         " And (1=0)", "(XH<>0)"},
        {"the operator's estates",
         [](WizardChoice& c) {
             // The estates condition is copied in as given, with its own spacing and upper-case
             // AND.
             c.estates = SqlCondition{" AND (XQBH IN (?)) ", {"A01"}};
         },
         " AND (XQBH IN ([A01])) ", "(XH<>0)"},
        {"unticked buildings, managers, categories and tasks keep rows without a value",
         [](WizardChoice& c) {
             c.untickedBuildings = {2, 3};
             c.untickedManagers = {"王管家"};
             c.untickedCategories = {"租金"};
             c.untickedTasks = {7};
         },
         " And (LDBH IS NULL Or LDBH NOT IN ([2],[3])) And (XM IS NULL Or XM NOT IN ([王管家]))"
         " And (ZKLB IS NULL Or ZKLB NOT IN ([租金])) And (RWBH IS NULL Or RWBH NOT IN ([7]))",
         "(XH<>0)"},
        {"the range picker's houses",
         [](WizardChoice& c) {
             c.excludedHouses = "(FYH In (Select BH From Uvw_FYXX Where (BH<>7)))";
         },
         " And (FYH In (Select BH From Uvw_FYXX Where (BH<>7)))", "(XH<>0)"},
        {"a ticked row with a blank value is left out",
         [](WizardChoice& c) {
             // A ticked row whose value is only blanks adds nothing after the default "(XH<>0)".
             c.amounts[0].ticked = true;
             c.amounts[0].value = " ";
         },
         "", "(XH<>0)"},
        {"one row: its field, comparison and value",
         [](WizardChoice& c) {
             // In these cases the field index picks ZKJE, YFJE or ZKYE (0 to 2), and the
             // comparison index picks >, >=, =, <>, < or <= (0 to 5). The value " 1,000.5 " is
             // bound as 1000.5, without the blanks or the comma.
             c.amounts[0] = {true, 2, 1, " 1,000.5 ", 0};
         },
         "", "(XH<>0) And (ZKYE>=[1000.5])"},
        {"row 2 joined by 或者 to row 1",
         [](WizardChoice& c) {
             // Row 1's last member is 1, so row 2 follows it with "Or" rather than "And".
             c.amounts[0] = {true, 0, 0, "100", 1};
             c.amounts[1] = {true, 1, 2, "10", 0};
         },
         "", "(XH<>0) And (ZKJE>[100]) Or (YFJE=[10])"},
        {"row 3 takes row 1's connector when row 2 is not ticked",
         [](WizardChoice& c) {
             // Row 2 is unticked, so it is skipped, and row 1's "Or" joins row 3 directly.
             c.amounts[0] = {true, 0, 4, "5", 1};
             c.amounts[1] = {false, 0, 0, "1", 0};
             c.amounts[2] = {true, 2, 3, "0", 0};
         },
         "", "(XH<>0) And (ZKJE<[5]) Or (ZKYE<>[0])"},
        {"row 2 alone is joined by And",
         [](WizardChoice& c) {
             // A row's last member only joins it to a later ticked row; with row 2 alone, its 1 is
             // unused, and it follows "(XH<>0)" with "And".
             c.amounts[1] = {true, 1, 5, "-3", 1};
         },
         "", "(XH<>0) And (YFJE<=[-3])"},
    };
    for (const auto& c : cases) {
        WizardChoice choice = everythingTicked();
        c.set(choice);
        const ComposedCondition composed = composeCondition(shape, choice);
        EXPECT_TRUE(composed.error.isEmpty()) << c.name;
        EXPECT_EQ(bound(composed.where), head + c.middle + " And (" + c.amountText + ")" + years)
            << c.name;
    }
}

TEST(WizardCondition, AnAmountThatIsNoNumberIsRefusedBeforeAnyStatement) {
    ConditionShape shape;
    shape.head = "Where (XH>0)";
    shape.categoryColumn = "ZKLB";
    shape.amounts = true;
    // Every one of these typed values must be refused with the same message: letters, an exponent,
    // hex, statement text, and even a plain number with three decimals. Above, " 1,000.5 " is
    // accepted.
    for (const QString typed : {"abc", "1e2", "0x10", "100); Delete From Tb_2_ZKJL; --", "1.234"}) {
        WizardChoice c = everythingTicked();
        c.amounts[0] = {true, 0, 0, typed, 0};
        const ComposedCondition composed = composeCondition(shape, c);
        EXPECT_EQ(composed.error, "请输入正确的金额！") << typed.toStdString();
    }
}

// The receipts state adds its own part right after the head, before any other choice.
TEST(WizardCondition, TheLedgerFiltersOnTheReceiptsState) {
    ConditionShape shape = shapeOf("TFrm_9_findCWTZ");
    WizardChoice c = everythingTicked();
    c.receipts = Receipts::Valid;
    EXPECT_TRUE(
        bound(composeCondition(shape, c).where).startsWith(" Where (XH>0) And (JLZT='有效')"));
    c.receipts = Receipts::Void;
    EXPECT_TRUE(
        bound(composeCondition(shape, c).where).startsWith(" Where (XH>0) And (JLZT<>'有效')"));
}

// The house condition keeps the unticked buildings and the excluded houses under its own head "
// Where (BH>0)", and drops the unticked category.
TEST(WizardCondition, TheHouseConditionHoldsOnlyTheHousePart) {
    WizardChoice c = everythingTicked();
    c.untickedBuildings = {4};
    c.untickedCategories = {"租金"};
    c.excludedHouses = "(BH In (Select BH From Uvw_FYXX Where (BH<>7)))";
    EXPECT_EQ(bound(houseCondition(c)),
              " Where (BH>0) And (LDBH IS NULL Or LDBH NOT IN ([4]))"
              " And (BH In (Select BH From Uvw_FYXX Where (BH<>7)))");
}

}  // namespace
}  // namespace wy::test
