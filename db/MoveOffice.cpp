#include "db/MoveOffice.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "db/PreparedStatement.h"
#include "db/ServerBackup.h"
#include "db/ServerConnection.h"

namespace wy {

namespace {

using E = TDm::OpenError;

// Whether the server database holds any table or view in the connection's schema. Asked on a
// connection of its own, before the program's start would make anything there.
bool serverHoldsTables(const QString& server) {
    const QString name = "wy_move_" + QUuid::createUuid().toString(QUuid::Id128);
    bool holds = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
        TDm::setServerConnection(db, server);
        if (!db.open())
            throw E(E::CannotOpen,
                    QStringLiteral("无法连接数据库服务器(%1):\n%2")
                        .arg(ServerConnection::parse(server).describe(), db.lastError().text()));
        QSqlQuery q(db);
        holds = !q.exec(
                    "SELECT 1 FROM information_schema.tables "
                    "WHERE table_schema = current_schema() LIMIT 1") ||
                q.next();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return holds;
}

struct Table {
    QString name;
    QStringList columns;
    QStringList amounts;   // the NUMERIC columns: money and quantities, totalled exactly
    QStringList integers;  // the INTEGER columns
};

// The file's tables with the server's type of each column (the server is strict where the
// file is not).
QList<Table> officeTables(TDm& source, TDm& target) {
    QList<Table> tables;
    for (const Row& t : source.rows("SELECT name FROM sqlite_master WHERE type='table' AND "
                                    "name NOT LIKE 'sqlite%' ORDER BY name")) {
        Table table{t.text(0), {}, {}, {}};
        for (const Row& c : source.rows("SELECT name FROM pragma_table_info(?)", {table.name}))
            table.columns << c.text(0);
        for (const Row& c :
             target.rows("SELECT lower(column_name), data_type FROM information_schema.columns "
                         "WHERE table_schema = current_schema() AND table_name = lower(?)",
                         {table.name})) {
            const QString type = c.text(1);
            for (const QString& column : table.columns) {
                if (column.toLower() != c.text(0)) continue;
                if (type == QLatin1String("numeric")) table.amounts << column;
                if (type.contains(QLatin1String("int"))) table.integers << column;
            }
        }
        tables << table;
    }
    return tables;
}

// One value as the server takes it: an amount or quantity as its exact decimal text (the file
// may hold it as a binary number); the empty text the file keeps in a number column (a field
// left empty) as NULL, which the program reads the same (0, or empty text); the rest as it is.
QVariant serverValue(const QVariant& v, const Table& table, const QString& column) {
    // NULL stays NULL (a typed empty value would bind as empty text).
    if (v.isNull()) return QVariant();
    const bool amount = table.amounts.contains(column);
    if ((amount || table.integers.contains(column)) && v.toString().trimmed().isEmpty())
        return QVariant();
    return amount ? Decimal::fromVariant(v).toVariant() : v;
}

void copyTable(TDm& source, TDm& target, const Table& table) {
    const QString columns = table.columns.join(',');
    QStringList marks;
    for (int i = 0; i < table.columns.size(); ++i) marks << "?";
    PreparedStatement insert(target, "INSERT INTO " + table.name + " (" + columns + ") VALUES (" +
                                         marks.join(',') + ")");
    source.forEachRow("SELECT " + columns + " FROM " + table.name, {}, [&](const Row& r) {
        Binds values;
        for (int i = 0; i < table.columns.size(); ++i)
            values << serverValue(r.value(i), table, table.columns[i]);
        insert.run(values);
        return true;
    });
}

// What differs between the file and the server for one table, or empty.
QString difference(TDm& source, TDm& target, const Table& table) {
    const QString count = "SELECT COUNT(*) FROM " + table.name;
    if (source.integer(count) != target.integer(count))
        return QStringLiteral("%1: 行数 %2 ≠ %3")
            .arg(table.name)
            .arg(source.integer(count))
            .arg(target.integer(count));
    for (const QString& column : table.amounts) {
        const QString total = "SELECT sumMoney(" + column + ") FROM " + table.name;
        const Money a = source.money(total), b = target.money(total);
        if (a != b)
            return QStringLiteral("%1.%2: 合计 %3 ≠ %4")
                .arg(table.name, column, a.toString(), b.toString());
    }
    return {};
}

}  // namespace

MovedOffice moveOfficeToServer(TDm& source, const QString& server,
                               const std::function<void(int, int)>& progress) {
    if (source.engine() != TDm::Engine::SQLite)
        throw DbError(QStringLiteral("只有单机数据文件可以迁移到数据库服务器。").toStdString());
    if (serverHoldsTables(server))
        throw E(E::NotOurs,
                QStringLiteral("所选数据库不是空的数据库,迁移没有进行,数据库未被改动:%1")
                    .arg(ServerConnection::parse(server).describe()));
    TDm::Options o;
    o.engine = TDm::Engine::PostgreSQL;
    o.path = server;
    o.demoData = false;
    TDm target(o);  // the schema, its functions and the new office's own rows, by the normal steps
    try {
        if (source.schemaVersion() != target.schemaVersion())
            throw DbError(QStringLiteral("数据文件的版本(%1)与本程序的版本(%2)不同,迁移没有进行。")
                              .arg(source.schemaVersion())
                              .arg(target.schemaVersion())
                              .toStdString());
        const QList<Table> tables = officeTables(source, target);
        const int total = int(tables.size()) * 2;
        int done = 0;
        MovedOffice moved;
        // Nobody changes the office while it moves: the copy and its check read the same rows.
        Transaction held(source);
        Transaction t(target);
        // The rows the steps gave the new office go; the key marks last, since the other
        // tables' deletes raise them.
        for (const Table& table : tables)
            if (table.name.compare("Tb_SYS_KeyMark", Qt::CaseInsensitive) != 0)
                target.exec("DELETE FROM " + table.name);
        target.exec("DELETE FROM Tb_SYS_KeyMark");
        for (const Table& table : tables) {
            try {
                copyTable(source, target, table);
            } catch (const std::exception& e) {
                throw DbError(QStringLiteral("复制数据表%1时出错,迁移没有进行:\n%2")
                                  .arg(table.name, QString::fromUtf8(e.what()))
                                  .toStdString());
            }
            if (progress) progress(++done, total);
        }
        QStringList differences;
        for (const Table& table : tables) {
            const QString d = difference(source, target, table);
            if (!d.isEmpty()) differences << d;
            moved.rows += source.integer("SELECT COUNT(*) FROM " + table.name);
            if (progress) progress(++done, total);
        }
        if (!differences.isEmpty())
            throw DbError(QStringLiteral("迁移后的数据与数据文件不一致,迁移没有进行:\n%1")
                              .arg(differences.join('\n'))
                              .toStdString());
        // Columns the server numbers itself go on after the largest copied value.
        for (const Row& c :
             target.rows("SELECT table_name, column_name FROM information_schema.columns "
                         "WHERE table_schema = current_schema() AND is_identity = 'YES'"))
            target.exec("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE((SELECT MAX(" +
                            c.text(1) + ") FROM " + c.text(0) + "), 0) + 1, false)",
                        {c.text(0), c.text(1)});
        t.commit();
        moved.tables = int(tables.size());
        return moved;
    } catch (...) {
        // The server database is left as it was found: empty.
        try {
            target.exec(dropEverythingStatement());
        } catch (const std::exception& e) {
            qWarning("%s", e.what());
        }
        throw;
    }
}

}  // namespace wy
