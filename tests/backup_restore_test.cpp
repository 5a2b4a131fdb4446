// Backup and restore of the embedded database: a restore replaces the data only with a sound
// file of this program, and anything refused, failed or cancelled leaves the data as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>

#include "db/Backup.h"
#include "db/DataFiles.h"
#include "tests/TestDb.h"

namespace wy::test {
namespace {

// Runs statements on a file outside the program, as another tool would.
void changeFile(const QString& file, const QString& sql) {
    // The file is opened with the sqlite3 C library rather than through TDm; the error text is
    // freed even when it is null.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Writes the bytes in place at the offset without truncating, so the file keeps its size.
void overwrite(const QString& file, qint64 at, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(at));
    f.write(bytes);
}

// True when any group or others read or write bit is set; execute bits are not looked at.
bool othersMayOpen(const QString& file) {
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    return (QFile::permissions(file) & others) != 0;
}

// A missing or unreadable file reads as empty.
QByteArray contents(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A number no running process has: the process that had it has ended.
qint64 endedProcess() {
    // Starts the system's true command and waits for it to finish, so the returned id belonged to
    // a process that has ended.
    QProcess p;
    p.start("true", {});
    p.waitForStarted();
    const qint64 pid = p.processId();
    p.waitForFinished();
    return pid;
}

// Some megabytes of log lines, so that a copy takes several steps.
void fillLog(TDm& dm, int lines) {
    // Each row is "in the backup" followed by 1200 hex characters made from 600 zero bytes. All
    // rows are written in one transaction that is committed at the end.
    Transaction t(dm);
    dm.exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<?) "
        "INSERT INTO Tb_SYS_LOG (RZMS,RQ) SELECT 'in the backup' || "
        "substr(hex(zeroblob(600)),1,1200), '2026-12-01' FROM n",
        {lines});
    t.commit();
}

class BackupRestore : public ::testing::Test {
protected:
    // The backup holds one row, "in the backup", and the live data afterwards holds only "made
    // later", so logText shows which state a test ends in.
    void SetUp() override {
        dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('in the backup','2026-12-01')");
        backup = db.dir() + "/a.bak";
        ASSERT_TRUE(dm().backupTo(backup));
        // What the restore must take away, or keep when it does not happen.
        dm().exec("DELETE FROM Tb_SYS_LOG");
        dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('made later','2026-12-02')");
    }
    TDm& dm() { return db.dm(); }
    std::string logText() { return dm().text("SELECT RZMS FROM Tb_SYS_LOG").toStdString(); }
    // Nothing of a restore's work is left beside the data.
    void expectNoLeftovers() {
        // Hidden files are included, so dot-named work files are found too.
        const QStringList left =
            QDir(db.dir()).entryList({"*.restore*", "*.part*"}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
    }

    TestDb db;
    QString backup;
};

TEST_F(BackupRestore, RestoreBringsBackTheDataOnTheOpenConnection) {
    // A second connection, opened before the restore, must also read the restored row.
    auto other = db.openAgain();
    EXPECT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(logText(), "in the backup");
    EXPECT_EQ(other->text("SELECT RZMS FROM Tb_SYS_LOG").toStdString(), "in the backup");
    EXPECT_EQ(dm().schemaVersion(), TDm::latestSchemaVersion());
    // After one more insert the count is 2: the restored row plus "after", which shows the
    // connection still writes.
    dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('after','2026-12-03')");
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 2);
    expectNoLeftovers();
}

TEST_F(BackupRestore, RefusedFilesLeaveTheDataAsItWas) {
    using Kind = TDm::OpenError::Kind;
    struct Case {
        const char* name;
        std::function<QString()> makeFile;
        Kind kind;
    };
    const QString dir = db.dir();
    auto copyOfBackup = [&](const QString& name) {
        const QString file = dir + "/" + name;
        QFile::copy(backup, file);
        return file;
    };
    // Each case builds a file and names the OpenError kind its restore must throw; the error's
    // message must also name that file.
    const Case cases[] = {
        {"text file",
         [&] {
             QFile f(dir + "/notes.bak");
             f.open(QIODevice::WriteOnly);
             f.write("这不是数据库");
             return f.fileName();
         },
         Kind::NotDatabase},
        {"empty file",
         [&] {
             QFile f(dir + "/empty.bak");
             f.open(QIODevice::WriteOnly);
             return f.fileName();
         },
         Kind::NotDatabase},
        {"missing file", [&] { return dir + "/missing.bak"; }, Kind::CannotOpen},
        {"another program's database",
         [&] {
             const QString file = dir + "/other.db";
             // A valid sqlite database holding none of this program's tables.
             changeFile(file, "CREATE TABLE Customers (Name TEXT)");
             return file;
         },
         Kind::NotOurs},
        {"newer version",
         [&] {
             const QString file = copyOfBackup("newer.bak");
             // The expected kind, Newer, relies on version 99 being above latestSchemaVersion.
             changeFile(file, "UPDATE Tb_SYS_Version SET Version=99");
             return file;
         },
         Kind::Newer},
        {"truncated",
         [&] {
             const QString file = copyOfBackup("truncated.bak");
             // Keeping half the length cuts off pages that the file's header still counts.
             QFile::resize(file, QFileInfo(file).size() / 2);
             return file;
         },
         Kind::NotDatabase},
        {"a damaged page",
         [&] {
             const QString file = copyOfBackup("damaged.bak");
             // 8192 bytes written at the middle cover at least one whole page when pages are 4096
             // bytes or smaller.
             overwrite(file, QFileInfo(file).size() / 2, QByteArray(8192, '\xA5'));
             return file;
         },
         Kind::NotDatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = c.makeFile();
        // A restore that returns without throwing is a failure; after every case the live data
        // must still read "made later".
        try {
            dm().restoreFrom(file);
            ADD_FAILURE() << "restored from " << c.name;
        } catch (const TDm::OpenError& e) {
            EXPECT_EQ(e.kind, c.kind) << e.what();
            EXPECT_TRUE(e.message().contains(file)) << e.what();
        }
        EXPECT_EQ(logText(), "made later");
        expectNoLeftovers();
    }
}

TEST_F(BackupRestore, AnOlderFileIsUpgradedBeforeItReplacesTheData) {
    // A backup from before the shipped lookup lists.
    changeFile(backup,
               "DELETE FROM Tb_SYS_Param WHERE BJ IS NULL; UPDATE Tb_SYS_Version SET Version=2");
    EXPECT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(dm().schemaVersion(), TDm::latestSchemaVersion());
    EXPECT_EQ(dm().text("SELECT CSZ FROM Tb_SYS_Param WHERE CSMC='房态' AND BH=1").toStdString(),
              "空房");
    EXPECT_EQ(logText(), "in the backup");
    expectNoLeftovers();
}

TEST_F(BackupRestore, AFileWithAnotherPageSizeIsRestored) {
    // VACUUM after page_size rewrites the backup with 1024-byte pages.
    changeFile(backup, "PRAGMA page_size=1024; VACUUM");
    EXPECT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(logText(), "in the backup");
}

TEST_F(BackupRestore, CancellingLeavesTheDataAndTheEarlierBackup) {
    // Enough pages for the copy to report progress more than once in each half.
    dm().exec("DELETE FROM Tb_SYS_LOG");
    // 3000 rows of about 1.2 KB each.
    dm().exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
        "INSERT INTO Tb_SYS_LOG (RZMS,RQ) SELECT 'in the backup' || "
        "substr(hex(zeroblob(600)),1,1200), "
        "'2026-12-01' FROM n");
    ASSERT_TRUE(dm().backupTo(backup));
    dm().exec("DELETE FROM Tb_SYS_LOG");
    dm().exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('made later','2026-12-02')");
    // Progress comes as a step out of 100, and returning false cancels. cancelFrom 0 cancels at
    // the first report, while 50 lets the first half pass; a report at 100 is never cancelled.
    for (int cancelFrom : {0, 50}) {
        SCOPED_TRACE(cancelFrom);
        bool asked = false;
        const bool done = dm().restoreFrom(backup, [&](int done, int total) {
            EXPECT_EQ(total, 100);
            if (done < cancelFrom || done >= 100) return true;
            asked = true;
            return false;
        });
        EXPECT_TRUE(asked);
        EXPECT_FALSE(done);
        EXPECT_EQ(logText(), "made later");
        expectNoLeftovers();
    }
    // A cancelled backup leaves the earlier one of the same name.
    EXPECT_FALSE(dm().backupTo(backup, [](int, int) { return false; }));
    // After the cancelled backup, no part file may remain, and the restore below must find the
    // 3000-row backup intact.
    expectNoLeftovers();
    EXPECT_TRUE(dm().restoreFrom(backup));
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 3000);
}

TEST_F(BackupRestore, ABackupIsNeverWrittenOverTheDataFile) {
    // The second path reaches the same file through "./", and it must be refused too.
    EXPECT_THROW(dm().backupTo(db.path()), DbError);
    EXPECT_THROW(dm().backupTo(db.dir() + "/./data.db"), DbError);
    EXPECT_EQ(logText(), "made later");
}

}  // namespace
}  // namespace wy::test

namespace wy::test {
namespace {

TEST_F(BackupRestore, ABackupFinishesWhileAnotherProgramSavesAndHoldsItsStartingPoint) {
    // 6000 rows of about 1.2 KB.
    fillLog(dm(), 6000);  // several copy steps
    const qint64 atStart = dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG");
    auto other = db.openAgain();
    int steps = 0;
    // The other program saves between every two steps of the copy.
    const bool done = dm().backupTo(backup, [&](int, int) {
        Transaction t(*other);
        other->exec("INSERT INTO Tb_SYS_LOG (RZMS,RQ) VALUES ('saved meanwhile','2026-12-03')");
        t.commit();
        return ++steps < 500;
    });
    ASSERT_TRUE(done) << "still copying after " << steps << " steps";
    EXPECT_FALSE(othersMayOpen(backup));
    EXPECT_TRUE(dm().restoreFrom(backup));
    // The count equals the one taken before the copy, so none of the rows saved meanwhile reached
    // the backup.
    EXPECT_EQ(dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), atStart);
}

TEST_F(BackupRestore, ADamagedDataFileIsReportedAndNeverReplacesTheLastGoodBackup) {
    fillLog(dm(), 3000);
    ASSERT_TRUE(dm().backupTo(backup));
    // An empty string from checkDataFile means the file passed its check.
    EXPECT_EQ(checkDataFile(db.path()), "");
    const QByteArray good = contents(backup);
    // The TRUNCATE checkpoint copies the log's pages into the data file and empties the log, so
    // the overwrite damages pages held in the data file itself.
    dm().exec("PRAGMA wal_checkpoint(TRUNCATE)");
    overwrite(db.path(), QFileInfo(db.path()).size() / 2, QByteArray(8192, '\xA5'));
    EXPECT_NE(checkDataFile(db.path()), "");
    try {
        dm().backupTo(backup);
        ADD_FAILURE() << "a damaged data file was backed up";
    } catch (const DbError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("数据检查未通过")) << e.what();
    }
    // The earlier backup must be unchanged byte for byte.
    EXPECT_EQ(contents(backup), good);
    expectNoLeftovers();
}

TEST_F(BackupRestore, ARestoreNeedsEveryTableOfItsVersionAndTellsWhatTheBackupHolds) {
    const BackupSummary held = inspectBackup(backup);
    EXPECT_EQ(held.version, TDm::latestSchemaVersion());
    EXPECT_EQ(held.office, "本物业公司");
    EXPECT_EQ(held.houses, 0);
    EXPECT_EQ(held.payments, 0);

    const QString withPayments = db.dir() + "/payments.bak";
    QFile::copy(backup, withPayments);
    // Two payment rows and one house row make the counts 2 and 1.
    changeFile(withPayments,
               "INSERT INTO Tb_2_CNJL (JLH,XH) VALUES (1,1),(2,2);"
               "INSERT INTO Tb_FYXX (BH,FYBH) VALUES (1,'1-1-101')");
    EXPECT_EQ(inspectBackup(withPayments).houses, 1);
    EXPECT_EQ(inspectBackup(withPayments).payments, 2);

    struct Case {
        const char* name;
        QString sql;
        QString missing;  // named in the refusal
    };
    // An empty sql means copy the good backup and drop the named object, as a view when the name
    // starts with uvw; the refusal must contain that name.
    const Case cases[] = {
        {"only the version table",
         "CREATE TABLE Tb_SYS_Version (Version INTEGER); INSERT INTO Tb_SYS_Version VALUES (4)",
         "tb_fyxx"},
        {"a table dropped", "", "tb_sys_area"},
        {"a view dropped", "", "uvw_fy_kh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = db.dir() + "/incomplete.bak";
        // The file is removed first, so a case that builds a new database does not start from the
        // previous case's file.
        QFile::remove(file);
        if (c.sql.isEmpty()) {
            QFile::copy(backup, file);
            changeFile(file,
                       (c.missing.startsWith("uvw") ? "DROP VIEW " : "DROP TABLE ") + c.missing);
        } else {
            changeFile(file, c.sql);
        }
        try {
            dm().restoreFrom(file);
            ADD_FAILURE() << "restored " << c.name;
        } catch (const TDm::OpenError& e) {
            EXPECT_EQ(e.kind, TDm::OpenError::NotOurs);
            EXPECT_TRUE(e.message().contains(c.missing)) << e.what();
        }
        EXPECT_EQ(logText(), "made later");
    }
}

TEST_F(BackupRestore, HalfMadeFilesOfEndedProgramsAreRemovedAndNothingElse) {
    // Names ending in an ended process's id are leftovers; names ending in this process's id
    // belong to a running program.
    const QString ended = QString::number(endedProcess());
    const QString own = QString::number(QCoreApplication::applicationPid());
    const QString backups = db.dir() + "/backups";
    QDir().mkpath(backups);
    struct Case {
        QString file;
        bool database;  // a database's header (work files are databases)
        bool removed;
    };
    const Case cases[] = {
        {db.path() + ".restore" + ended, true, true},
        {db.path() + ".restore" + ended + "-journal", false, true},
        {db.path() + ".new" + ended, true, true},
        {db.path() + ".new" + ended + "-wal", false, true},
        {backups + "/a.bak.part" + ended, true, true},
        {backups + "/empty.bak.part" + ended, false, true},
        {db.path() + ".restore" + own, true, false},     // a running program's work
        {db.path() + ".new1", true, false},              // process 1 always runs
        {db.dir() + "/plan.new" + ended, false, false},  // a person's own file, not ours
        {db.dir() + "/a.bak", true, false},
    };
    for (const Case& c : cases) {
        // Database cases copy the backup to get a real header; other files get the text
        // "anything", or stay empty when their name contains "empty".
        if (c.database) {
            QFile::copy(backup, c.file);
            continue;
        }
        QFile f(c.file);
        f.open(QIODevice::WriteOnly);
        if (!c.file.contains("empty")) f.write("anything");
    }
    // After a fresh open and one backup, exactly the cases marked removed must be gone.
    db.openAgain();  // a start
    dm().backupTo(backups + "/a.bak");
    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(c.file), !c.removed) << c.file.toStdString();
}

TEST_F(BackupRestore, DataAndBackupFilesAreReadableByTheirOwnerOnly) {
    // A new database in a new directory, not durable and without demo data; one query runs on it
    // before its data file and WAL file are checked.
    TDm::Options o;
    o.path = db.dir() + "/new/office.db";
    o.durable = false;
    o.demoData = false;
    TDm made(o);
    made.exec("SELECT COUNT(*) FROM Tb_SYS_LOG");
    for (const QString& file : QStringList{o.path, o.path + "-wal"})
        EXPECT_FALSE(othersMayOpen(file)) << file.toStdString();
    // An earlier backup readable by everyone is replaced by an owner-only one.
    QFile::setPermissions(backup, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    ASSERT_TRUE(dm().backupTo(backup));
    EXPECT_FALSE(othersMayOpen(backup));
}

}  // namespace
}  // namespace wy::test
