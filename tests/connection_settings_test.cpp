// The connection settings: what a workstation chose is kept and opened in place of the data in
// use, a server that cannot be reached is refused with the reason and leaves everything as it
// was, the server's password goes to the keyring and never into the settings, and without a
// keyring the login window asks for it. The server's cases need WY_TEST_PG.
#include <gtest/gtest.h>

#include <map>

#include "core/Secrets.h"
#include "db/ConnectionSettings.h"
#include "db/ServerConnection.h"
#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// Every value the program writes into the settings, to look for the password among them.
class RecordingShell : public TestShell {
public:
    std::map<QString, QString> written;
    // Forwards to TestShell as well, so ConnectionSettings::load still reads back what was
    // written.
    void remember(const QString& key, const QString& value) override {
        written[key] = value;
        TestShell::remember(key, value);
    }
};

// A keyring held in memory that reports itself always available; every read, write and removal
// goes to a map owned by the caller.
class MemorySecrets : public SecretStore {
public:
    // Not owned: the map must outlive this store.
    std::map<QString, QString>* kept;
    explicit MemorySecrets(std::map<QString, QString>* k) : kept(k) {}
    bool available() override { return true; }
    std::optional<QString> read(const QString& key) override {
        auto it = kept->find(key);
        // A missing key gives nullopt, not an empty string, so "no password kept" stays distinct
        // from an empty password.
        if (it == kept->end()) return std::nullopt;
        return it->second;
    }
    bool write(const QString& key, const QString& secret) override {
        (*kept)[key] = secret;
        return true;
    }
    void remove(const QString& key) override { kept->erase(key); }
};

// Installs the memory keyring for its scope only; the destructor sets the store to null so later
// tests run without a keyring.
struct KeyringInstalled {
    std::map<QString, QString> kept;
    KeyringInstalled() { setSecretStore(std::make_unique<MemorySecrets>(&kept)); }
    ~KeyringInstalled() { setSecretStore(nullptr); }
};

// The dialog's server fields filled from a connection text.
void typeServer(Window& w, const ServerConnection& c, const QString& database) {
    // The server option is chosen first; an empty host becomes localhost and a port of zero or
    // less becomes 5432.
    w.userSet(w.control("Rb_FWQ"), "true");
    w.userSet(w.control("Edt_FWQ"), c.host.isEmpty() ? QStringLiteral("localhost") : c.host);
    w.userSet(w.control("Edt_DK"), QString::number(c.port > 0 ? c.port : 5432));
    w.userSet(w.control("Edt_SJK"), database);
    w.userSet(w.control("Edt_YH"), c.user);
    w.userSet(w.control("Edt_MM"), c.password);
}

TEST(ServerConnection, TextReadsBackAsTheSameConnection) {
    ServerConnection c;
    c.host = "db.office";
    c.port = 5433;
    c.dbname = "office";
    c.user = "front desk";
    c.options.append({QStringLiteral("connect_timeout"), QStringLiteral("7")});
    // An empty password, a plain one, and one holding a space, a quote, a backslash and an equals
    // sign, all of which the connection text must carry intact.
    for (const QString& password : {QString(), QString("plain"), QString(R"(two words ' \ =)")}) {
        c.password = password;
        const ServerConnection back = ServerConnection::parse(c.text());
        EXPECT_EQ(back.host, c.host);
        EXPECT_EQ(back.port, c.port);
        EXPECT_EQ(back.dbname, c.dbname);
        EXPECT_EQ(back.user, c.user);
        EXPECT_EQ(back.password, password);
        EXPECT_EQ(back.option("connect_timeout"), "7");
    }
}

TEST(ConnectionSettings, AServerThatCannotBeReachedIsRefusedAndNothingChanges) {
    TestDb db;
    RecordingShell shell;
    Context ctx{db.dm(), shell, {}};
    auto w = createWindow("TFrm_LJSZ", ctx);
    w->beginShow();
    ServerConnection nowhere;
    nowhere.host = "127.0.0.1";
    nowhere.port = 1;  // nothing listens there
    nowhere.user = "wy";
    typeServer(*w, nowhere, "office");
    w->fire("Btn_OK", Event::Click);

    // Exactly one message, naming host:port and the database before the reason.
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(shell.messages.front().text.startsWith(
        QStringLiteral("无法连接数据库服务器(服务器 127.0.0.1:1 数据库 office):")))
        << shell.messages.front().text.toStdString();
    // Refusal keeps the dialog open, writes no setting and leaves the original file open at its
    // old path with its version row.
    EXPECT_FALSE(w->isClosed());
    EXPECT_TRUE(shell.written.empty());
    EXPECT_TRUE(db.dm().isOpen());
    EXPECT_EQ(db.dm().options().path, db.path());
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_Version"), 1);
}

TEST(ConnectionSettings, AServerChosenIsOpenedAndKeptItsPasswordOnlyInTheKeyring) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    const QString name = "wy_connect_dialog";
    // The block below closes its connection before this database is dropped at the end.
    freshServerDatabase(name, true);
    const ServerConnection server = ServerConnection::parse(serverConnection());
    {
        KeyringInstalled keyring;
        TestDb db;
        RecordingShell shell;
        Context ctx{db.dm(), shell, {}};
        auto w = createWindow("TFrm_LJSZ", ctx);
        w->beginShow();
        typeServer(*w, server, name);
        w->fire("Btn_OK", Event::Click);

        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front().text.toStdString();
        EXPECT_TRUE(w->isClosed());
        EXPECT_EQ(db.dm().engine(), TDm::Engine::PostgreSQL);
        EXPECT_TRUE(db.dm().describe().contains(name));
        EXPECT_EQ(db.dm().text("SELECT current_database()"), name);
        const ConnectionSettings kept = ConnectionSettings::load(shell);
        EXPECT_TRUE(kept.server);
        EXPECT_EQ(kept.database, name);
        // The password is read from the keyring, since it must not appear among the settings
        // checked below.
        EXPECT_EQ(kept.keptPassword(), server.password);
        // Only these go into the settings file: no password among them.
        QStringList keys;
        for (const auto& [key, value] : shell.written) keys << key;
        EXPECT_EQ(keys.join(' '),
                  "connection/database connection/file connection/host connection/kind "
                  "connection/port connection/timeout connection/user");
        EXPECT_EQ(shell.written["connection/user"], server.user);

        // Shown again: the server's fields and the kept password.
        auto again = createWindow("TFrm_LJSZ", ctx);
        again->beginShow();
        EXPECT_TRUE(again->control("Rb_FWQ").checked());
        EXPECT_EQ(again->control("Edt_SJK").text(), name);
        EXPECT_EQ(again->control("Edt_MM").text(), server.password);
    }
    dropServerDatabase(name);
}

TEST(ConnectionSettings, WithoutAKeyringTheLoginAsksForTheServersPassword) {
    if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
    ServerConnection server = ServerConnection::parse(serverConnection());
    // The test needs a server that demands a password: it is skipped when the role has none or
    // when a connection without one is let in.
    if (server.password.isEmpty()) GTEST_SKIP() << "the server in WY_TEST_PG takes no password";
    ServerConnection withoutPassword = server;
    withoutPassword.password.clear();
    withoutPassword.dbname = "postgres";
    try {
        TDm::tryServer(withoutPassword.text());
        GTEST_SKIP() << "the server lets this role in without a password";
    } catch (const TDm::OpenError&) {
    }
    const QString name = "wy_connect_login";
    // Both connection texts now point at the new database.
    server.dbname = withoutPassword.dbname = name;
    freshServerDatabase(name, true);
    {
        TestShell shell;
        TDm dm;
        TDm::Options o;
        o.engine = TDm::Engine::PostgreSQL;
        o.path = withoutPassword.text();
        // Opening without the password fails and leaves dm closed, which is what makes the login
        // window show its password field and "未连接".
        EXPECT_THROW(dm.reopen(o), TDm::OpenError);
        Context ctx{dm, shell, {}};
        auto login = createWindow("TFrm_Login", ctx);
        login->beginShow();
        Control& password = login->control("Edt_SJKMM");
        EXPECT_TRUE(password.visible());
        EXPECT_TRUE(login->control("Lb_SJK").caption().contains(name));
        EXPECT_TRUE(login->control("Lb_SJK").caption().contains(QStringLiteral("未连接")));

        login->fire("Btn_OK", Event::Click);  // no password typed: refused again, still there
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_TRUE(shell.messages.front().text.startsWith(QStringLiteral("无法连接数据库服务器")));
        shell.messages.clear();
        // Tag becomes 1 only after a successful login, as checked below.
        EXPECT_NE(login->Tag, 1);

        // Shown again before typing, as the login is reopened after a refusal.
        login->beginShow();
        login->userSet(password, server.password);
        login->fire("Btn_OK", Event::Click);
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front().text.toStdString();
        EXPECT_EQ(login->Tag, 1);
        EXPECT_TRUE(dm.isOpen());
        // Once connected, the password field is hidden again.
        EXPECT_FALSE(password.visible());
    }
    dropServerDatabase(name);
}

}  // namespace
}  // namespace wy::test
