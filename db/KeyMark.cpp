#include "db/KeyMark.h"

#include "db/TDm.h"

namespace wy {

namespace {
QString markName(const QString& table, const QString& column) {
    return (table + '.' + column).toLower();
}
}  // namespace

qint64 keyAfterMark(TDm& dm, const QString& table, const QString& column) {
    const qint64 mark =
        dm.integer("SELECT MK FROM Tb_SYS_KeyMark WHERE TB=?", {markName(table, column)});
    return std::max(mark, dm.integer("SELECT MAX(" + column + ") FROM " + table)) + 1;
}

// Keys are never given out twice in a table: a deleted building's key taken by a new one would
// hand it every row that still names the old one. The mark is written in the caller's
// transaction, under the write lock that transaction holds (SQLite: BEGIN IMMEDIATE; the server:
// the table's lock below), so two workstations never take the same key either.
qint64 TDm::reserveKeys(const QString& table, int count, const QString& column) {
    if (depth_ == 0) throw DbError("a new key is taken inside a transaction");
    if (count < 1) throw DbError("reserveKeys: nothing to reserve");
    if (options_.engine == Engine::PostgreSQL)
        exec("LOCK TABLE " + table + " IN SHARE ROW EXCLUSIVE MODE");
    const qint64 first = keyAfterMark(*this, table, column);
    exec(
        "INSERT INTO Tb_SYS_KeyMark (TB,MK) VALUES (?,?) "
        "ON CONFLICT (TB) DO UPDATE SET MK=excluded.MK",
        {markName(table, column), first + count - 1});
    return first;
}

qint64 TDm::nextKey(const QString& table, const QString& column) {
    return reserveKeys(table, 1, column);
}

}  // namespace wy
