/*
 * Turns a wizard definition into a statement and a result grid, and stores and reloads
 * definitions. composeStatement builds the select, the grouping and a where condition that
 * restricts every view through its house key, binding each key and typed value. runWizardReport
 * runs it, opens group rows, fills conditional columns with one query per record and appends
 * totals. saveDefinition writes the definition and its items in one transaction, and
 * loadDefinition rebuilds it only from dictionary rows that still match what was saved, then
 * probes the view against the database.
 */
#include "reports/WizardReport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <numeric>

#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "reports/WizardCondition.h"

namespace wy {

namespace {

// The house key of each view the dictionary names: the range and the estate restriction go
// through the house, so every source view is restricted the same way.
QString houseColumn(const QString& view) {
    // Keys are lower case and the view is lowered before the lookup, so the name matches in any
    // case; an unlisted view gives empty text, which composeStatement refuses with kReportGone.
    static const QHash<QString, QString> columns = {
        {QStringLiteral("uvw_fy_kh"), QStringLiteral("BH")},
        {QStringLiteral("uvw_2_cbjl"), QStringLiteral("FYH")},
        {QStringLiteral("uvw_2_zkjl"), QStringLiteral("FYH")},
        {QStringLiteral("uvw_2_zlsk"), QStringLiteral("FYH")},
        {QStringLiteral("uvw_2_sbwx"), QStringLiteral("FYH")},
    };
    return columns.value(view.toLower());
}

// Gives the SQL operator at the same position as the comparison in kComparisons, so both lists
// must keep one order; text not in kComparisons gives empty text, which callers refuse.
QString comparisonOperator(const QString& comparison) {
    static const QStringList ops = {">", ">=", "=", "<>", "<", "<="};
    const int i = int(kComparisons.indexOf(comparison));
    return i < 0 ? QString() : ops[i];
}

// The first item with that caption wins; the pointer is into `items` and stays valid only while
// that vector is unchanged.
const WizardItem* findItem(const QVector<WizardItem>& items, const QString& caption) {
    for (const WizardItem& i : items)
        if (i.caption == caption) return &i;
    return nullptr;
}

// Display text of a result value: numFlag 1 shows no decimals, 2 shows two, any other flag gives
// the trimmed text, and null gives empty text.
QString shown(const QVariant& v, int numFlag) {
    if (v.isNull()) return {};
    if (numFlag == 1) return Decimal::fromVariant(v).toString(0);
    if (numFlag == 2) return Decimal::fromVariant(v).toString(2);
    return v.toString().trimmed();
}

QString joined(const QVector<WizardItem>& items, bool plainOnly, bool withAggregates) {
    QStringList parts;
    for (const WizardItem& i : items)
        if (i.plain() || (withAggregates && !plainOnly && i.aggregate())) parts << i.expression;
    return parts.join(',');
}

// Pivots the grid for the "竖排" layout: each original column becomes a row whose cell 0 holds that
// column's header, and record r moves to column r + 1. The first row built is the sequence-number
// column; it is dropped, and its numbers head the record columns instead.
ReportGrid turned(const ReportGrid& g) {
    ReportGrid t;
    const int rows = 1 + int(g.rows.size());
    for (int r = 0; r < rows; ++r) t.column(r == 0 ? g.headers.value(0) : QString(), 80);
    for (int c = 0; c < g.columnCount(); ++c) {
        const int line = t.addRow();
        t.cell(0, line) = g.headers[c];
        for (int r = 0; r < g.rows.size(); ++r) t.cell(r + 1, line) = g.rows[r][c];
    }
    t.rows.removeFirst();  // the headers' row became the heading
    for (int r = 0; r < g.rows.size(); ++r) t.headers[r + 1] = g.rows[r][0];
    return t;
}

// Keys are written as strings so 64-bit values are not rounded by JSON numbers, which are doubles.
QString conditionText(const WizardDefinition& def) {
    QJsonArray buildings, excluded, filters;
    for (qint64 b : def.buildings) buildings.append(QString::number(b));
    for (qint64 h : def.excluded) excluded.append(QString::number(h));
    for (const WizardFilter& f : def.filters)
        filters.append(QJsonArray{f.caption, f.comparison, f.value});
    return QString::fromUtf8(
        QJsonDocument(
            QJsonObject{{"buildings", buildings}, {"excluded", excluded}, {"filters", filters}})
            .toJson(QJsonDocument::Compact));
}

// Text that is not a JSON object yields no buildings, so the report selects nothing; a short
// filter array gives empty strings, whose empty comparison composeStatement refuses.
void readConditionText(const QString& text, WizardDefinition& def) {
    const QJsonObject o = QJsonDocument::fromJson(text.toUtf8()).object();
    for (const QJsonValue& b : o.value("buildings").toArray())
        def.buildings << b.toString().toLongLong();
    for (const QJsonValue& h : o.value("excluded").toArray())
        def.excluded << h.toString().toLongLong();
    for (const QJsonValue& f : o.value("filters").toArray()) {
        const QJsonArray a = f.toArray();
        def.filters.append({a.at(0).toString(), a.at(1).toString(), a.at(2).toString()});
    }
}

}  // namespace

QVector<WizardItem> dictionaryItems(TDm& dm, const QString& module) {
    QVector<WizardItem> items;
    for (const Row& r : dm.rows("Select ZDAS,ZDMC,AddWhere,NumFlag,ZDZJ From Tb_SYS_Field "
                                "Where (Mod=?) Order By BH",
                                {module}))
        items.append({r.text(0), r.text(1), r.text(2), int(r.integer(3)), r.text(4)});
    return items;
}

QString moduleView(TDm& dm, const QString& module) {
    return dm.text("Select FromTable From Tb_SYS_Field Where (Mod=?) Order By BH", {module});
}

// Sorts indexes, not items, so each item keeps its own order number: plain, then aggregate, then
// conditional, then by number, a missing number read as 0. Aggregate A numbered 1, plain B
// numbered 2 and plain C numbered 1 come out as C, B, A.
QVector<WizardItem> reportOrder(const QVector<WizardItem>& chosen, const QVector<int>& order) {
    QVector<int> index(chosen.size());
    std::iota(index.begin(), index.end(), 0);
    const auto group = [&](int i) { return chosen[i].plain() ? 0 : chosen[i].aggregate() ? 1 : 2; };
    std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
        if (group(a) != group(b)) return group(a) < group(b);
        return order.value(a) < order.value(b);
    });
    QVector<WizardItem> sorted;
    for (int i : index) sorted.append(chosen[i]);
    return sorted;
}

WizardStatement composeStatement(const QVector<WizardItem>& dictionary, const WizardDefinition& def,
                                 const SqlCondition& estate) {
    const QString house = houseColumn(def.view);
    if (house.isEmpty()) throw WizardError(kReportGone);
    WizardStatement s;
    QStringList selected;
    for (const WizardItem& i : def.items)
        if (!i.conditional()) selected << i.expression;
    // Conditional items are left out of the select and filled later by their own queries; with
    // nothing selected the statement only counts rows.
    s.select = "Select " + (selected.isEmpty() ? QStringLiteral("COUNT(*)") : selected.join(',')) +
               " From " + def.view;
    const QString plain = joined(def.items, true, false);
    if (!plain.isEmpty()) {
        s.group = "Group By " + plain;
        s.order = "Order By " + plain;
    }

    // With buildings 3 and 7 and house 12 excluded, the subquery's condition reads "(LDBH In
    // (?,?)) And (BH Not In (?))" with 3, 7 and 12 bound, followed by the estate condition.
    s.where.add(" Where (" + house + " In (Select BH From Tb_FYXX Where ");
    // No building ticked must select nothing rather than everything, hence the false condition.
    if (def.buildings.isEmpty()) {
        s.where.add("(1=0)");
    } else {
        Binds keys;
        for (qint64 b : def.buildings) keys << b;
        s.where.add("(LDBH In (" + QStringList(keys.size(), "?").join(',') + "))", keys);
    }
    if (!def.excluded.isEmpty()) {
        Binds houses;
        for (qint64 h : def.excluded) houses << h;
        s.where.add(" And (BH Not In (" + QStringList(houses.size(), "?").join(',') + "))", houses);
    }
    s.where.add(estate).add("))");

    // Each filter is checked against the current dictionary: its item must be plain and its
    // comparison offered; the inserted expression is the dictionary's own and the value is always
    // bound.
    for (const WizardFilter& f : def.filters) {
        const WizardItem* item = findItem(dictionary, f.caption);
        const QString op = comparisonOperator(f.comparison);
        if (!item || !item->plain() || op.isEmpty()) throw WizardError(kReportGone);
        QVariant value = f.value;
        // A value the number parser refuses stops composition with an amount message instead of
        // comparing text against a numeric column.
        if (item->numFlag > 0) {
            const TypedNumber n = parseTypedNumber(f.value, kQuantityNumber);
            if (n.error != NumberError::None)
                throw WizardError(QStringLiteral("请输入正确的金额！"));
            value = Decimal::fromUnits(n.units).toVariant();
        }
        s.where.add(" And (" + item->expression + op + "?)", {value});
    }
    return s;
}

ReportGrid runWizardReport(TDm& dm, const WizardDefinition& def, const SqlCondition& estate) {
    const WizardStatement s = composeStatement(dictionaryItems(dm, def.module), def, estate);
    // summed is set by any aggregate or conditional item, and decides whether a total row is
    // added.
    int plainCount = 0;
    bool summed = false;
    for (const WizardItem& i : def.items) {
        plainCount += i.plain() ? 1 : 0;
        summed = summed || !i.plain();
    }

    ReportGrid g;
    g.column(QStringLiteral("序号"), 50);
    for (const WizardItem& i : def.items) g.column(i.caption, 120);
    if (def.items.isEmpty()) return g;

    // These run parallel to the grid's rows: a group row has false and no keys, a record row true
    // and its plain values in item order, which the conditional queries bind back.
    QVector<bool> record;  // false for a group row
    QVector<QVariantList> plainValues;
    QString lastGroup;
    bool first = true;
    dm.forEachRow(s.sql(), s.where.values, [&](const Row& r) {
        // Grouping keys on the first selected column; the statement orders by the plain items, so
        // equal values arrive together and one group row opens each run.
        const bool grouped = def.grouped && plainCount > 0;
        if (grouped) {
            const QString value = r.text(0);
            if (first || value != lastGroup) {
                const int line = g.addRow();
                // Sequence numbers count every grid row, group rows included.
                g.cell(0, line) = QString::number(line + 1);
                g.cell(1, line) = value;
                record << false;
                plainValues << QVariantList();
            }
            lastGroup = value;
            first = false;
        }
        const int line = g.addRow();
        g.cell(0, line) = QString::number(line + 1);
        QVariantList keys;
        int col = 0;
        for (int k = 0; k < def.items.size(); ++k) {
            if (def.items[k].conditional()) continue;
            if (def.items[k].plain()) keys << r.value(col);
            // In grouped display the first item's value sits on its group row, so record rows
            // leave that cell empty.
            if (!(grouped && k == 0))
                g.cell(k + 1, line) = shown(r.value(col), def.items[k].numFlag);
            ++col;
        }
        record << true;
        plainValues << keys;
        return true;
    });

    // Conditional items: the record's plain values (bound) and the item's own extra condition.
    for (int k = 0; k < def.items.size(); ++k) {
        const WizardItem& item = def.items[k];
        if (!item.conditional()) continue;
        for (int line = 0; line < g.rows.size(); ++line) {
            if (!record[line]) continue;
            // Each conditional cell reruns the report's condition narrowed to the record's plain
            // values plus the item's own extra condition, and shows the first value found; nothing
            // found leaves the cell empty.
            SqlCondition c = s.where;
            int p = 0;
            for (const WizardItem& i : def.items) {
                if (!i.plain()) continue;
                const QVariant v = plainValues[line].value(p++);
                // A null is matched with IS NULL, since "=" against a bound null matches no row in
                // SQL.
                if (v.isNull())
                    c.add(" And (" + i.expression + " IS NULL)");
                else
                    c.add(" And (" + i.expression + "=?)", {v});
            }
            c.add(" And " + item.kind);
            const Rows found =
                dm.rows("Select " + item.expression + " From " + def.view + c.text, c.values);
            if (!found.isEmpty()) g.cell(k + 1, line) = shown(found[0].value(0), item.numFlag);
        }
    }

    // Totals of the record rows only: a group row carries no figures and is never added.
    if (summed) {
        const int total = g.addRow();
        g.cell(1, total) = QStringLiteral("合计");
        for (int k = 0; k < def.items.size(); ++k) {
            if (def.items[k].plain()) continue;
            Money sum;
            // Sums are read back from display text, so a column shown without decimals is summed
            // from its whole-unit text.
            for (int line = 0; line < total; ++line)
                if (record[line] && !g.cell(k + 1, line).isEmpty())
                    sum = sum + Money::fromVariant(g.cell(k + 1, line));
            g.cell(k + 1, total) = sum.toString();  // "0.00" whatever the column shows
        }
    }
    return def.across ? g : turned(g);
}

QString saveDefinition(TDm& dm, const WizardDefinition& def, const SavedReport& meta) {
    // An empty estate condition: the definition is validated before anything is written, and the
    // stored statement carries no operator's restriction.
    const WizardStatement s =
        composeStatement(dictionaryItems(dm, def.module), def, SqlCondition{});
    int counts[3] = {0, 0, 0};
    for (const WizardItem& i : def.items) ++counts[i.plain() ? 0 : i.aggregate() ? 1 : 2];
    Transaction t(dm);
    const qint64 serial = dm.nextKey("Tb_SYS_BB", "XH");
    // Serial 12 gives "U0012"; the width is a minimum, so serial 12345 gives "U12345".
    const QString key = QStringLiteral("U%1").arg(serial, 4, 10, QLatin1Char('0'));
    dm.exec(
        "Insert Into Tb_SYS_BB (BH,XH,LB,BT,NR,CZR,CZRQ,Share,Flag,Str_Mod,Str_Table,"
        "Int_StrCOL,Int_SumCOL,Int_TSCOL,SQL_Select,SQL_Group,SQL_Order,Str_Where,"
        "Int_AddCount,Int_ShowStyle) Values (?,?,?,?,?,?,?,?,1,?,?,?,?,?,?,?,?,?,?,?)",
        {key, serial, meta.category, meta.title, meta.content, meta.operatorName, meta.date,
         meta.share, def.module, def.view, counts[0], counts[1], counts[2], s.select, s.group,
         s.order, conditionText(def), def.grouped ? 1 : 0, def.across ? 1 : 0});
    // Each item's XH is its 1-based position in def.items, so reading back in XH order restores
    // the report order.
    for (const WizardItem& i : def.items)
        dm.exec(
            "Insert Into Tb_SYS_BBArray (BH,XH,Str_ZDM,Str_ZDMC,Str_TSTJ,Int_NumFlag) "
            "Values (?,?,?,?,?,?)",
            {key, int(&i - def.items.data()) + 1, i.expression, i.caption, i.kind, i.numFlag});
    t.commit();
    return key;
}

WizardDefinition loadDefinition(TDm& dm, const QString& key) {
    const Row r = dm.first("Select * From Tb_SYS_BB Where (BH=?) And (Flag=1)", {key});
    // No row with Flag=1 gives a null BH, read as a report that is gone.
    if (r.isNull(r.indexOf("BH"))) throw WizardError(kReportGone);
    WizardDefinition def;
    def.module = r.text("Str_Mod");
    def.view = r.text("Str_Table");
    def.grouped = r.integer("Int_AddCount") == 1;
    def.across = r.integer("Int_ShowStyle") == 1;
    readConditionText(r.text("Str_Where"), def);
    const QVector<WizardItem> dictionary = dictionaryItems(dm, def.module);
    if (def.view.compare(moduleView(dm, def.module), Qt::CaseInsensitive) != 0)
        throw WizardError(kReportGone);
    // Each item as it was saved must still be in the dictionary: the statement is composed
    // from the dictionary's text, never from what the saved row says.
    for (const Row& a : dm.rows("Select Str_ZDMC,Str_ZDM,Str_TSTJ From Tb_SYS_BBArray "
                                "Where BH=? Order By XH",
                                {key})) {
        const WizardItem* item = findItem(dictionary, a.text(0));
        if (!item || item->expression != a.text(1) || item->kind != a.text(2))
            throw WizardError(kReportGone);
        def.items.append(*item);
    }
    // A filter whose item is gone fails at load rather than when the report runs.
    for (const WizardFilter& f : def.filters) {
        const WizardItem* item = findItem(dictionary, f.caption);
        if (!item || !item->plain()) throw WizardError(kReportGone);
    }
    // The view and its columns as the database has them now.
    try {
        // Each item is selected under a false condition, so no row is read but the engine still
        // checks the view, the expression and any extra condition; an engine error means the saved
        // report no longer fits the database.
        for (const WizardItem& i : def.items)
            dm.rows("Select " + i.expression + " From " + def.view + " Where (1=0)" +
                    (i.conditional() ? " And " + i.kind : QString()));
    } catch (const EngineError&) {
        throw WizardError(kReportGone);
    }
    return def;
}

}  // namespace wy
