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
const QStringList kHouseColumns = {"YZBH", "FYBH", "FYMC", "JZMJ", "SYMJ", "FYFX",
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

}  // namespace

QString paymentLines(const QString& columnsNamed) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    QSet<QString> named;
    for (auto m = word.globalMatch(columnsNamed); m.hasNext();)
        named.insert(m.next().captured().toUpper());
    // The allocation, the receivable and its task are only in the view.
    for (const char* c : {"CNH", "ZKH", "HXJE", "XYFZ", "JSDJ", "SCDS", "BCDS", "ZKZT", "ZKBZ8",
                          "ZKLB", "RWBH", "ZKMC", "RWMC"})
        if (named.contains(QLatin1String(c))) return QStringLiteral("Uvw_2_CNJL");

    const auto names = [&](const QStringList& columns) {
        for (const QString& c : columns)
            if (named.contains(c)) return true;
        return false;
    };
    QString selected = kLineColumns, joins;
    bool house = names(kHouseColumns);
    for (const Join& j : kJoins) house = house || names(j.columns);
    if (house) {
        selected += ", F." + kHouseColumns.join(", F.");
        joins = QStringLiteral(" Left Join Tb_FYXX F On F.BH = C.FYH");
        for (const Join& j : kJoins)
            if (names(j.columns)) {
                selected += QLatin1String(j.selected);
                joins += QLatin1String(j.clause);
            }
    }
    return "(Select " + selected + " From Tb_2_CNJL C" + joins + ") V";
}

}  // namespace wy
