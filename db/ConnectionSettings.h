#pragma once
// This workstation's choice of data: the embedded file, or an office server (host, port,
// database, user, connect time-out), kept in the program's settings. The server's password is
// never among them: it is kept in the keyring (core/Secrets.h) or typed at the login window.
#include <QString>

#include "db/ServerConnection.h"
#include "db/TDm.h"

namespace wy {

class Shell;

struct ConnectionSettings {
    static constexpr int kDefaultPort = 5432;

    bool server = false;
    QString file;  // empty: the default data file
    QString host, database, user;
    int port = kDefaultPort;
    int timeoutSeconds = ServerConnection::kDefaultConnectTimeoutSeconds;

    // The data file of a workstation that has chosen none: in the user's data folder.
    static QString defaultDataFile();
    // What this workstation chose last (the embedded default file when nothing yet).
    static ConnectionSettings load(Shell& shell);
    void save(Shell& shell) const;

    // The options that open this data, with the server's password (empty: none given).
    TDm::Options options(const QString& password = {}) const;
    QString describe() const { return TDm::describe(options()); }
    // The keyring's name for this server's password: one per server, database and user.
    QString passwordKey() const;
    // The password kept for this server, or empty.
    QString keptPassword() const;

    bool operator==(const ConnectionSettings&) const = default;
};

}  // namespace wy
