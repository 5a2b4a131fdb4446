/*
 * Keeps the connection choice as text under "connection/..." keys through the Shell, and turns it
 * into TDm::Options: either a data file path for the embedded engine or a PostgreSQL connection
 * text built by ServerConnection. The server password is never saved with the other fields: it is
 * only passed into options or read from the secret store under passwordKey.
 */
#include "db/ConnectionSettings.h"

#include <QStandardPaths>

#include "core/Secrets.h"
#include "core/Shell.h"

namespace wy {

namespace {
const QString kKind = QStringLiteral("connection/kind");
const QString kFile = QStringLiteral("connection/file");
const QString kHost = QStringLiteral("connection/host");
const QString kPort = QStringLiteral("connection/port");
const QString kDatabase = QStringLiteral("connection/database");
const QString kUser = QStringLiteral("connection/user");
const QString kTimeout = QStringLiteral("connection/timeout");
}  // namespace

QString ConnectionSettings::defaultDataFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/QuarVick.db";
}

ConnectionSettings ConnectionSettings::load(Shell& shell) {
    ConnectionSettings s;
    // Only the exact text "server" selects the server; anything else, including nothing, means the
    // file.
    s.server = shell.remembered(kKind) == QLatin1String("server");
    s.file = shell.remembered(kFile);
    s.host = shell.remembered(kHost);
    s.database = shell.remembered(kDatabase);
    s.user = shell.remembered(kUser);
    bool ok = false;
    const int port = shell.remembered(kPort).toInt(&ok);
    // A missing, unreadable or out-of-range port keeps kDefaultPort; likewise the time-out keeps
    // its default unless it is positive.
    if (ok && port > 0 && port <= 65535) s.port = port;
    const int timeout = shell.remembered(kTimeout).toInt(&ok);
    if (ok && timeout > 0) s.timeoutSeconds = timeout;
    return s;
}

void ConnectionSettings::save(Shell& shell) const {
    // Every field is written, the server's fields even when the file is chosen, so switching back
    // to the server restores them.
    shell.remember(kKind, server ? QStringLiteral("server") : QStringLiteral("file"));
    shell.remember(kFile, file);
    shell.remember(kHost, host);
    shell.remember(kPort, QString::number(port));
    shell.remember(kDatabase, database);
    shell.remember(kUser, user);
    shell.remember(kTimeout, QString::number(timeoutSeconds));
}

TDm::Options ConnectionSettings::options(const QString& password) const {
    TDm::Options o;
    if (!server) {
        o.path = file.isEmpty() ? defaultDataFile() : file;
        o.createInBackground = true;  // a first start shows the login at once
        return o;
    }
    ServerConnection c;
    c.host = host;
    c.port = port;
    c.dbname = database;
    c.user = user;
    c.password = password;
    // The time-out reaches the server as its connect_timeout option, in seconds.
    c.options.append({QStringLiteral("connect_timeout"), QString::number(timeoutSeconds)});
    o.engine = TDm::Engine::PostgreSQL;
    o.path = c.text();
    return o;
}

QString ConnectionSettings::passwordKey() const {
    // For example, user "u" on host "h", port 5432 and database "d" gives "u@h:5432/d".
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

QString ConnectionSettings::keptPassword() const {
    // The file choice has no password; a server with nothing kept gives empty text.
    if (!server) return {};
    return secretStore().read(passwordKey()).value_or(QString());
}

}  // namespace wy
