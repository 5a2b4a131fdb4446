#pragma once
// An office server's connection text, read the way the server's own client library reads it:
// `keyword=value` pairs separated by white space, a value in single quotes may hold spaces, and
// a backslash takes the next character as it is. host, port, dbname, user and password go to
// the driver's own fields; every other keyword (sslmode, application_name …) is kept and handed
// on, and a connect time-out is added when none is given, so a server that never answers ends
// the wait with a message instead of hanging the start.
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

class QSqlDatabase;

namespace wy {

struct ServerConnection {
    static constexpr int kDefaultConnectTimeoutSeconds = 5;

    QString host, dbname, user, password;
    int port = 0;                            // 0: the driver's default
    QList<QPair<QString, QString>> options;  // the other keywords, in the order given

    // Throws std::invalid_argument (a message for the person) for text the client library
    // would refuse: a word without "=", an unclosed quote, a port that is not a number.
    static ServerConnection parse(const QString& text);

    // The value of an other keyword, or empty.
    QString option(const QString& keyword) const;
    // The other keywords as the driver takes them, the connect time-out included.
    QString driverOptions() const;
    void applyTo(QSqlDatabase& db) const;
    // Which database is in use, for the person (never the password).
    QString describe() const;
    // The connection text that reads back as this one (values quoted where needed).
    QString text() const;
};

}  // namespace wy
