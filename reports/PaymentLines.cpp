#include "reports/PaymentLines.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace wy {

namespace {

// A join of the view after the house's, the columns it gives and their select-list texts.
struct Join {
    const char* clause;
    QStringList columns;
    const char* selected;
};

const QString kLineColumns = QStringLiteral(
    "C.JLH, C.XH, C.CNXH, C.FYH, C.DJH, C.SKRQ, C.JSR, C.HJJN, C.ZY, C.SZBZ, C.FKFS, C.YSQJ,"
    " C.YSJE, C.YFJE, C.QSJE, C.JNJE, C.QYSJE, C.KXMC, C.JLZT, C.YFK, C.CNBZ1, C.SKR, C.CNBZ2,"
    " C.CNBZ3, C.CNBZ4, C.CNBZ5, C.CNBZ6, C.RZRS, C.BCYJ");
// The house's columns the views give; a receivable keeps its own owner (YZBH).
const QStringList kHouseColumns = {"FYBH", "FYMC", "JZMJ", "SYMJ", "FYFX",
                                   "XQBH", "LDBH", "DYBH", "LDXH", "DYXH"};

const Join kJoins[] = {
    {" Left Join Tb_SYS_AREA A On A.BH = F.XQBH", {"XQMC"}, ", A.XQMC"},
    {" Left Join Tb_SYS_XQLD L On L.BH = F.LDBH", {"LDMC"}, ", L.LDMC"},
    {" Left Join Tb_SYS_KHXX K On K.BH = F.YZBH And F.YZBH > 0",
     {"KHXM", "KHRZRQ"},
     ", K.KHXM, K.RZRQ AS KHRZRQ"},
    {" Left Join Tb_2_AZFG Z2 On Z2.FYH = F.BH Left Join Tb_SYS_DWYG G On G.BH = Z2.FGBH",
     {"XM"},
     ", G.XM"},
};

// The words of a statement; a qualified name (T.XQMC) is a column of a table the statement reads
// itself, in a subquery, and not one of the lines'.
QSet<QString> namesIn(const QString& text) {
    static const QRegularExpression word(QStringLiteral("(?<![.\\w])[A-Za-z_][A-Za-z0-9_]*"));
    QSet<QString> named;
    for (auto m = word.globalMatch(text); m.hasNext();) named.insert(m.next().captured().toUpper());
    return named;
}

bool namesAny(const QSet<QString>& named, const QStringList& columns) {
    for (const QString& c : columns)
        if (named.contains(c)) return true;
    return false;
}

// Adds the house of `houseOf` (the lines' house number) and what hangs off it, when named.
void addHouse(const QSet<QString>& named, const QString& houseOf, const QStringList& houseColumns,
              bool ofAHouse, QString& selected, QString& joins) {
    bool house = ofAHouse || namesAny(named, houseColumns);
    for (const Join& j : kJoins) house = house || namesAny(named, j.columns);
    if (!house) return;
    selected += ", F." + houseColumns.join(", F.");
    joins += (ofAHouse ? QStringLiteral(" Join") : QStringLiteral(" Left Join")) +
             " Tb_FYXX F On F.BH = " + houseOf;
    for (const Join& j : kJoins)
        if (namesAny(named, j.columns)) {
            selected += QLatin1String(j.selected);
            joins += QLatin1String(j.clause);
        }
}

}  // namespace

QString paymentLines(const QString& columnsNamed, bool ofAHouse) {
    const QSet<QString> named = namesIn(columnsNamed);
    // The allocation, the receivable and its task are only in the view.
    for (const char* c : {"CNH", "ZKH", "HXJE", "XYFZ", "JSDJ", "SCDS", "BCDS", "ZKZT", "ZKBZ8",
                          "ZKLB", "RWBH", "ZKMC", "RWMC"})
        if (named.contains(QLatin1String(c))) return QStringLiteral("Uvw_2_CNJL");
    QString selected = kLineColumns, joins;
    addHouse(named, QStringLiteral("C.FYH"), QStringList{"YZBH"} + kHouseColumns, ofAHouse,
             selected, joins);
    return "(Select " + selected + " From Tb_2_CNJL C" + joins + ") V";
}

QString receivables(const QString& columnsNamed) {
    const QSet<QString> named = namesIn(columnsNamed);
    QString selected = QStringLiteral("Z.*"), joins;
    addHouse(named, QStringLiteral("Z.FYH"), kHouseColumns, false, selected, joins);
    if (named.contains(QStringLiteral("RWMC"))) {
        selected += QLatin1String(", R.RWMC");
        joins += QLatin1String(" Left Join Tb_2_SFRW R On R.BH = Z.RWBH");
    }
    return "(Select " + selected + " From Tb_2_ZKJL Z" + joins + ") V";
}

QString overReceivables(const QString& columns, const QString& rest) {
    return "Select " + columns + " From " + receivables(columns + rest) + rest;
}

}  // namespace wy
