/*
 * Reads and writes connection text made of keyword=value pairs, and hands the result to a
 * QSqlDatabase. parse walks the text with a single index, reading each keyword, then a quoted or
 * bare value, and sorts it into the named fields or the ordered options list. text() writes the
 * fields back through written(), so any value with blanks, quotes, backslashes or "=" is quoted
 * and parses back unchanged. applyTo passes the fields to the driver, with the other keywords
 * joined by driverOptions.
 */
#include "db/ServerConnection.h"

#include <QSqlDatabase>
#include <algorithm>

namespace wy {

namespace {

// Every refusal is the same exception type, with the reason added to one common prefix.
[[noreturn]] void refuse(const QString& why) {
    throw std::invalid_argument(QStringLiteral("数据库连接设置有误:%1").arg(why).toStdString());
}

// A value as the client library reads it back: quoted, with quote and backslash escaped.
QString quoted(const QString& value) {
    QString v = value;
    // Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
    // doubled again: a'b\c becomes 'a\'b\\c'.
    v.replace('\\', QLatin1String("\\\\"));
    v.replace('\'', QLatin1String("\\'"));
    return '\'' + v + '\'';
}

// A value written so that parse() reads it back: bare when it is a plain word.
QString written(const QString& value) {
    // An empty value is quoted too (''), so the pair still has a value after "=" when read back.
    if (!value.isEmpty() && std::none_of(value.begin(), value.end(), [](QChar c) {
            return c.isSpace() || c == '\'' || c == '\\' || c == '=';
        }))
        return value;
    return quoted(value);
}

}  // namespace

ServerConnection ServerConnection::parse(const QString& text) {
    ServerConnection c;
    // skipSpace and the loop share i, and each pass of the loop consumes exactly one pair.
    int i = 0;
    const int n = int(text.size());
    auto skipSpace = [&] {
        while (i < n && text[i].isSpace()) ++i;
    };
    for (;;) {
        skipSpace();
        if (i >= n) break;
        const int start = i;
        while (i < n && text[i] != '=' && !text[i].isSpace()) ++i;
        const QString keyword = text.mid(start, i - start);
        skipSpace();
        if (i >= n || text[i] != '=') refuse(QStringLiteral("“%1”后面缺少“=”").arg(keyword));
        ++i;
        skipSpace();
        QString value;
        if (i < n && text[i] == '\'') {
            ++i;
            bool closed = false;
            while (i < n) {
                // Inside quotes a backslash keeps the next character, so 'a\'b' reads as a'b. A
                // lone backslash at the very end is kept as itself, and the missing closing quote
                // is then refused.
                if (text[i] == '\\' && i + 1 < n) {
                    value += text[i + 1];
                    i += 2;
                } else if (text[i] == '\'') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    value += text[i++];
                }
            }
            if (!closed) refuse(QStringLiteral("“%1”的值缺少结尾的单引号").arg(keyword));
        } else {
            while (i < n && !text[i].isSpace()) {
                if (text[i] == '\\' && i + 1 < n) ++i;
                value += text[i++];
            }
        }
        // Both keywords fill the same field, so whichever comes later in the text wins.
        if (keyword == QLatin1String("host") || keyword == QLatin1String("hostaddr")) {
            c.host = value;
        } else if (keyword == QLatin1String("port")) {
            bool ok = false;
            c.port = value.toInt(&ok);
            // Text such as "0", "70000" or "5432x" is refused.
            if (!ok || c.port <= 0 || c.port > 65535)
                refuse(QStringLiteral("端口“%1”不是有效的端口号").arg(value));
        } else if (keyword == QLatin1String("dbname")) {
            c.dbname = value;
        } else if (keyword == QLatin1String("user")) {
            c.user = value;
        } else if (keyword == QLatin1String("password")) {
            c.password = value;
        } else {
            // The driver separates its options with ";", so a value cannot hold one.
            if (value.contains(';')) refuse(QStringLiteral("“%1”的值不能含有分号").arg(keyword));
            // Other keywords keep their order, duplicates included; option() finds the first of
            // them.
            c.options.append({keyword, value});
        }
    }
    return c;
}

QString ServerConnection::option(const QString& keyword) const {
    for (const auto& [k, v] : options)
        if (k == keyword) return v;
    return {};
}

QString ServerConnection::driverOptions() const {
    QStringList parts;
    // Every value is quoted here, so sslmode=require becomes sslmode='require'. The default
    // time-out is added only when no connect_timeout with a value was given.
    for (const auto& [k, v] : options) parts << k + '=' + quoted(v);
    if (option(QStringLiteral("connect_timeout")).isEmpty())
        parts << QStringLiteral("connect_timeout=%1").arg(kDefaultConnectTimeoutSeconds);
    return parts.join(';');
}

void ServerConnection::applyTo(QSqlDatabase& db) const {
    db.setHostName(host);
    if (port > 0) db.setPort(port);
    db.setDatabaseName(dbname);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(driverOptions());
}

// The named fields come first in a fixed order, with empty ones left out, and the other keywords
// follow in their own order.
QString ServerConnection::text() const {
    QStringList parts;
    auto part = [&](const QString& keyword, const QString& value) {
        if (!value.isEmpty()) parts << keyword + '=' + written(value);
    };
    part(QStringLiteral("host"), host);
    if (port > 0) part(QStringLiteral("port"), QString::number(port));
    part(QStringLiteral("dbname"), dbname);
    part(QStringLiteral("user"), user);
    part(QStringLiteral("password"), password);
    for (const auto& [k, v] : options) parts << k + '=' + written(v);
    return parts.join(' ');
}

QString ServerConnection::describe() const {
    // With no host, port 5433 and no dbname, the text reads localhost:5433 and shows the user name
    // instead.
    QString where = host.isEmpty() ? QStringLiteral("localhost") : host;
    if (port > 0) where += ':' + QString::number(port);
    return QStringLiteral("服务器 %1 数据库 %2").arg(where, dbname.isEmpty() ? user : dbname);
}

}  // namespace wy
