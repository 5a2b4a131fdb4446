/*
 * Builds, on first use, a map from lower-case "table.column" to the VARCHAR length declared in the
 * schema scripts under ":/db/sql", and answers lookups from that map. Files are read in name order
 * and a later declaration overwrites an earlier one, so the last step's length wins.
 */
#include "db/ColumnLengths.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace wy {

namespace {

using Lengths = QHash<QString, int>;  // "table.column" in lower case

QString key(const QString& table, const QString& column) {
    return (table + '.' + column).toLower();
}

// Within one file every CREATE TABLE is scanned before any ALTER TABLE ADD, so an added column's
// length overrides a created column of the same name. A file that cannot be opened is skipped.
Lengths readLengths() {
    Lengths lengths;
    static const QRegularExpression table(
        QStringLiteral(R"(CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(\w+)\s*\((.*?)\)\s*;)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression added(
        QStringLiteral(
            R"(ALTER\s+TABLE\s+(\w+)\s+ADD\s+(?:COLUMN\s+)?(\w+)\s+VARCHAR\s*\(\s*(\d+)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    // A column counts only when its name starts the table body or follows a comma; for example ",
    // MC VARCHAR(40)" gives 40.
    static const QRegularExpression column(
        QStringLiteral(R"((?:^|,)\s*(\w+)\s+VARCHAR\s*\(\s*(\d+)\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    const QDir steps(":/db/sql");
    for (const QString& name : steps.entryList({"*.sql"}, QDir::Files, QDir::Name)) {
        QFile f(steps.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QString sql = QString::fromUtf8(f.readAll());
        // Stripping "--" comments first keeps commented-out columns out of the map.
        sql.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        for (auto t = table.globalMatch(sql); t.hasNext();) {
            const auto m = t.next();
            for (auto c = column.globalMatch(m.captured(2)); c.hasNext();) {
                const auto cm = c.next();
                lengths[key(m.captured(1), cm.captured(1))] = cm.captured(2).toInt();
            }
        }
        for (auto a = added.globalMatch(sql); a.hasNext();) {
            const auto m = a.next();
            lengths[key(m.captured(1), m.captured(2))] = m.captured(3).toInt();
        }
    }
    return lengths;
}

}  // namespace

int columnLength(const QString& table, const QString& column) {
    // Built once, on the first call, thread-safely as a function-local static; a pair that is not
    // in the map gives 0.
    static const Lengths lengths = readLengths();
    return lengths.value(key(table, column), 0);
}

}  // namespace wy
