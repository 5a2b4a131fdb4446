// Backup and restore on the office server with its own programs: a restore brings the whole
// office back, and a refused, failed or cancelled one leaves it exactly as it was.
#include <gtest/gtest.h>

#include <QFile>

#include "db/ServerBackup.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

class ServerBackup : public ::testing::Test {
protected:
    void SetUp() override {
        if (serverConnection().isEmpty()) GTEST_SKIP() << "no server given in WY_TEST_PG";
        db = std::make_unique<TestDb>(true, true);
        backup = db->dir() + "/office.bak";
    }
    TDm& dm() { return db->dm(); }
    // What the office holds, in a few numbers that a half-made restore would get wrong.
    QString office() {
        return dm().text(
            "SELECT CAST((SELECT COUNT(*) FROM Tb_FYXX) AS VARCHAR(20)) || ',' || "
            "CAST((SELECT COUNT(*) FROM Tb_2_CNJL) AS VARCHAR(20)) || ',' || "
            "CAST((SELECT sumMoney(ZKJE) FROM Tb_2_ZKJL) AS VARCHAR(30)) || ',' || "
            "CAST((SELECT COUNT(*) FROM Tb_SYS_LOG) AS VARCHAR(20))");
    }
    std::unique_ptr<TestDb> db;
    QString backup;
};

TEST_F(ServerBackup, ARestoreBringsTheWholeOfficeBack) {
    dm().exec("DELETE FROM Tb_SYS_LOG");
    const QString before = office();
    int calls = 0;
    ASSERT_TRUE(dm().backupTo(backup, [&](int, int) { return ++calls > 0; }));
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(isServerBackup(backup));
    EXPECT_FALSE(QFile::permissions(backup) & (QFile::ReadGroup | QFile::ReadOther));
    const BackupSummary held = inspectServerBackup(backup);
    EXPECT_EQ(held.version, TDm::latestSchemaVersion());
    EXPECT_EQ(held.office, QStringLiteral("本物业公司"));
    EXPECT_EQ(held.houses, 398);
    EXPECT_EQ(held.payments, 888);

    dm().exec("DELETE FROM Tb_2_CNJL WHERE JLH > 10");
    dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('after the backup','2026-12-11')");
    // A table only a later build would have goes too: the office is the backup's whole.
    dm().exec("CREATE TABLE Tb_Later (BH INTEGER)");
    ASSERT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(office(), before);
    EXPECT_FALSE(dm().tableExists("Tb_Later"));
    // The functions and key marks came back with the data: the counter goes on from there.
    EXPECT_EQ(dm().text("SELECT castMoney(1001.50)"), QStringLiteral("壹仟零壹元伍角整"));
    Transaction t(dm());
    EXPECT_GT(dm().nextKey("Tb_2_CNJL", "JLH"), dm().integer("SELECT MAX(JLH) FROM Tb_2_CNJL"));
}

TEST_F(ServerBackup, RefusedAndCancelledRestoresLeaveTheOfficeAsItWas) {
    // A backup that says a newer program made it.
    dm().exec("INSERT INTO Tb_SYS_Version (Version) VALUES (99)");
    ASSERT_TRUE(dm().backupTo(backup));
    dm().exec("DELETE FROM Tb_SYS_Version WHERE Version=99");
    const QString sound = db->dir() + "/sound.bak";
    ASSERT_TRUE(dm().backupTo(sound));
    dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('kept','2026-12-11')");
    const QString before = office();

    const QString cut = db->dir() + "/cut.bak";
    QFile::copy(sound, cut);
    QFile::resize(cut, QFile(cut).size() / 2);
    const QString notes = db->dir() + "/notes.bak";
    {
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PGDMP but not a backup");
    }
    struct Refused {
        QString file;
        TDm::OpenError::Kind kind;
    };
    for (const Refused& r :
         {Refused{backup, TDm::OpenError::Newer}, Refused{cut, TDm::OpenError::NotDatabase},
          Refused{notes, TDm::OpenError::NotDatabase},
          Refused{templateDatabase(false), TDm::OpenError::NotOurs}}) {
        try {
            dm().restoreFrom(r.file);
            ADD_FAILURE() << r.file.toStdString() << " was restored";
        } catch (const TDm::OpenError& e) {
            EXPECT_EQ(e.kind, r.kind) << r.file.toStdString() << ": " << e.what();
        }
        EXPECT_EQ(office(), before) << r.file.toStdString();
    }

    // Cancelled while the server replays the backup: its transaction is rolled back.
    // (20 is asked once before the replay starts, then again while it runs.)
    bool replaying = false;
    int askedAt20 = 0;
    EXPECT_FALSE(dm().restoreFrom(sound, [&](int done, int) {
        if (done >= 20 && askedAt20++ > 0) replaying = true;
        return !replaying;
    }));
    EXPECT_TRUE(replaying);
    EXPECT_EQ(office(), before);
    EXPECT_TRUE(dm().restoreFrom(sound));
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG WHERE RZMS='kept'"), 0);
}

TEST_F(ServerBackup, ACancelledOrFailedBackupKeepsTheEarlierOne) {
    ASSERT_TRUE(dm().backupTo(backup));
    QFile f(backup);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray earlier = f.readAll();
    f.close();
    dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('not in the backup','2026-12-11')");
    EXPECT_FALSE(dm().backupTo(backup, [](int, int) { return false; }));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    EXPECT_THROW(dm().backupTo(db->dir() + "/missing/a.bak"), DbError);
}

}  // namespace
}  // namespace wy::test
