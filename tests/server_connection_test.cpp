// The server connection text read as the server's client library reads it: quoted values with
// spaces and escapes, the other keywords kept for the driver, a connect time-out added, and
// text the client library would refuse refused with a message.
#include <gtest/gtest.h>

#include "db/ServerConnection.h"

namespace wy::test {
namespace {

TEST(ServerConnection, ReadsTheTextAsTheClientLibraryDoes) {
    struct Case {
        QString text, host, dbname, user, password;
        int port;
        QString options;
    };
    const Case cases[] = {
        {"host=db.office port=5433 dbname=wy user=cashier password=s3cret", "db.office", "wy",
         "cashier", "s3cret", 5433, "connect_timeout=5"},
        // A password with a space, a quote and a backslash, in quotes with escapes.
        {R"(user=a password='two words \' \\ end' dbname=x)", "", "x", "a", R"(two words ' \ end)",
         0, "connect_timeout=5"},
        // Spaces around "=", an empty quoted value.
        {"host = h  dbname= d password=''", "h", "d", "", "", 0, "connect_timeout=5"},
        // Other keywords kept in order; a given time-out replaces the default one.
        {"host=h sslmode=require connect_timeout=20 application_name='front desk'", "h", "", "", "",
         0, "sslmode='require';connect_timeout='20';application_name='front desk'"},
        {"", "", "", "", "", 0, "connect_timeout=5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const ServerConnection s = ServerConnection::parse(c.text);
        EXPECT_EQ(s.host, c.host);
        EXPECT_EQ(s.dbname, c.dbname);
        EXPECT_EQ(s.user, c.user);
        EXPECT_EQ(s.password, c.password);
        EXPECT_EQ(s.port, c.port);
        EXPECT_EQ(s.driverOptions(), c.options);
    }
}

TEST(ServerConnection, RefusesTextTheClientLibraryWouldRefuse) {
    for (const char* text :
         {"host", "host=h dbname", "password='open", "port=fifty", "port=70000", "sslmode=a;b"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ServerConnection::parse(QString::fromUtf8(text)), std::invalid_argument);
    }
}

TEST(ServerConnection, DescribesTheDatabaseWithoutThePassword) {
    const QString d =
        ServerConnection::parse("host=10.0.0.2 port=5432 dbname=office password=pw").describe();
    EXPECT_TRUE(d.contains("10.0.0.2:5432"));
    EXPECT_TRUE(d.contains("office"));
    EXPECT_FALSE(d.contains("pw"));
}

}  // namespace
}  // namespace wy::test
