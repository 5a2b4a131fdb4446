#pragma once
// The user-defined report of the query wizard, without a window: the items of the field
// dictionary (Tb_SYS_Field), the statement composed from them, the result grid with its totals,
// and the saved definitions of the report list (Tb_SYS_BB / Tb_SYS_BBArray).
//
// Nothing a person types becomes SQL text: expressions and extra conditions come from the
// dictionary (the program's own rows), comparisons from a fixed list, and every typed value or
// chosen key is bound. A saved definition keeps its items and choices, never a statement to run:
// reopening it composes the statement again from the dictionary as it is then.
#include <QList>
#include <QMetaType>
#include <QVector>
#include <stdexcept>

#include "db/SqlCondition.h"
#include "reports/ReportGrid.h"

namespace wy {

class TDm;

struct WizardItem {
    QString caption;     // ZDAS
    QString expression;  // ZDMC
    QString kind;        // AddWhere: "0" plain, "1" aggregate, else the extra condition
    int numFlag = 0;     // 0 text, 1 "0", 2 "0.00"
    QString note;        // ZDZJ

    bool plain() const { return kind == QLatin1String("0"); }
    bool aggregate() const { return kind == QLatin1String("1"); }
    bool conditional() const { return !plain() && !aggregate(); }
};

// One condition of the wizard's last page: a plain item, a comparison of kComparisons, a value.
struct WizardFilter {
    QString caption;
    QString comparison;
    QString value;
};

struct WizardDefinition {
    QString module;
    QString view;
    QVector<WizardItem> items;  // plain items, then aggregates, then conditional items
    QList<qint64> buildings;    // the ticked buildings (LDBH)
    QList<qint64> excluded;     // houses the range picker left out of them ("剔除")
    QVector<WizardFilter> filters;
    bool grouped = true;  // "分组显示"
    bool across = true;   // "横排": one row per record; else one column per record
};

// A choice the wizard refuses, with the text to show; nothing has run.
struct WizardError : std::runtime_error {
    explicit WizardError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

inline const QString kReportGone = QStringLiteral("此报表引用的数据已不存在，无法打开！");

// The dictionary items of a module in key order, and the view they are read from (empty when the
// module has no item).
QVector<WizardItem> dictionaryItems(TDm& dm, const QString& module);
QString moduleView(TDm& dm, const QString& module);

// Puts the chosen items in report order: plain items, aggregates, conditional items, each by
// its order number (equal numbers keep the list order).
QVector<WizardItem> reportOrder(const QVector<WizardItem>& chosen, const QVector<int>& order);

struct WizardStatement {
    QString select;  // "Select a,b,sumMoney(c) From View"
    QString group;   // "Group By a,b" or empty
    QString order;   // "Order By a,b" or empty
    SqlCondition where;
    QString sql() const { return select + where.text + ' ' + group + ' ' + order; }
};

// Composes the statement. `estate` is the operator's EstateScope condition on XQBH. Throws
// WizardError for a view the wizard does not know, or a condition whose item is not a plain
// item of the definition's dictionary, whose comparison is not offered, or whose value is not a
// number for a numeric item.
WizardStatement composeStatement(const QVector<WizardItem>& dictionary, const WizardDefinition& def,
                                 const SqlCondition& estate);

// Runs the report into the grid the result window shows: header row, group rows, record rows
// and, when there is an aggregate or conditional column, a total row ("合计") that adds the
// record rows only and shows each sum with two decimals, counts too. Layout "竖排" is the same grid
// turned. Throws MissingTableError when the view is not installed.
ReportGrid runWizardReport(TDm& dm, const WizardDefinition& def, const SqlCondition& estate);

struct SavedReport {
    QString title, content, share, category;  // the save dialog's texts
    QString operatorName, date;
};

// Saves a definition for the report list in one transaction and returns its key.
QString saveDefinition(TDm& dm, const WizardDefinition& def, const SavedReport& meta);

// Reads a saved definition. Throws WizardError(kReportGone) when it is not there, or when its
// view or one of its items is no longer in the dictionary as it was saved.
WizardDefinition loadDefinition(TDm& dm, const QString& key);

}  // namespace wy

Q_DECLARE_METATYPE(wy::WizardDefinition)
