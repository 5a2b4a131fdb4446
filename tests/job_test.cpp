// Long work as a job: its own connection, progress, a cancel or an error that rolls back, the
// result read back on the caller's side, and the streaming read of large results.
#include "core/Job.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "tests/TestDb.h"
#include "tests/TestShell.h"

namespace wy::test {
namespace {

// Writes `rows` log lines, one progress step each, failing at `failAt` (0: never).
Job writingJob(int rows, int failAt, qint64& seenByJob) {
    Job job;
    job.title = "writing";
    job.maximum = rows;
    job.work = [=, &seenByJob](TDm& dm, JobProgress& progress) {
        Transaction t(dm);
        for (int i = 1; i <= rows; ++i) {
            if (i == failAt) dm.exec("INSERT INTO No_Such_Table VALUES (1)");
            dm.exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES (?)", {QString::number(i)});
            progress.advance(i);
        }
        seenByJob = dm.integer("SELECT COUNT(*) FROM Tb_SYS_LOG");
        t.commit();
    };
    return job;
}

TEST(Job, EndsDoneCancelledOrFailedAndOnlyADoneJobLeavesItsRows) {
    struct Case {
        const char* name;
        int cancelAt, failAt;
        JobOutcome::End end;
        qint64 rowsAfter;
    };
    const Case cases[] = {
        {"done", -1, 0, JobOutcome::Done, 50},
        {"cancelled half-way", 25, 0, JobOutcome::Canceled, 0},
        {"cancelled at the last step", 50, 0, JobOutcome::Canceled, 0},
        {"failed half-way", -1, 30, JobOutcome::Failed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDb db;
        TestShell shell;
        shell.cancelJobAt = c.cancelAt;
        qint64 seen = -1;
        const JobOutcome outcome = shell.runJob(db.dm(), writingJob(50, c.failAt, seen));
        EXPECT_EQ(outcome.end, c.end);
        EXPECT_EQ(outcome.error.isEmpty(), c.end != JobOutcome::Failed)
            << outcome.error.toStdString();
        EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), c.rowsAfter);
        // What the work found is there for the caller once runJob has returned.
        if (c.end == JobOutcome::Done) {
            EXPECT_EQ(seen, 50);
        }
        EXPECT_EQ(db.dm().transactionDepth(), 0);
    }
}

TEST(Job, RunsOnAConnectionOfItsOwn) {
    TestDb db;
    TestShell shell;
    // The screen's connection has its own scratch rows; the job's connection does not see them.
    db.dm().exec("INSERT INTO Temp_Where (FYH,TJ) VALUES (1,'x')");
    qint64 scratch = -1;
    Job job;
    job.work = [&](TDm& dm, JobProgress&) {
        scratch = dm.integer("SELECT COUNT(*) FROM Temp_Where");
    };
    EXPECT_TRUE(shell.runJob(db.dm(), job).done());
    EXPECT_EQ(scratch, 0);
}

TEST(Job, IsRefusedInsideATransactionOfTheScreensConnection) {
    // The job would wait for the write lock its own program holds.
    TestDb db;
    TestShell shell;
    Transaction t(db.dm());
    qint64 seen = 0;
    EXPECT_THROW(shell.runJob(db.dm(), writingJob(1, 0, seen)), DbError);
}

TEST(Job, WaitsForADataFileStillBeingBuiltAtStartUp) {
    QTemporaryDir dir;
    TDm::Options o;
    o.path = dir.filePath("new.db");
    o.durable = false;
    o.demoData = true;
    o.createInBackground = true;
    TDm dm(o);
    TestShell shell;
    qint64 houses = -1;
    Job job;
    job.work = [&](TDm& jobDm, JobProgress&) {
        houses = jobDm.integer("SELECT COUNT(*) FROM Tb_FYXX");
    };
    EXPECT_TRUE(shell.runJob(dm, job).done());
    EXPECT_GT(houses, 0);
}

TEST(Database, ALargeResultIsReadRowByRowAndCanStopEarly) {
    TestDb db;
    TDm& dm = db.dm();
    const QString numbers =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<100000) "
        "SELECT i, 'row ' || i AS T FROM n WHERE i>=?";
    qint64 count = 0, sum = 0;
    QString last;
    dm.forEachRow(numbers, {1}, [&](const Row& r) {
        ++count;
        sum += r.integer(0);
        last = r.text("t");
        return true;
    });
    EXPECT_EQ(count, 100000);
    EXPECT_EQ(sum, qint64(100000) * 100001 / 2);
    EXPECT_EQ(last, "row 100000");
    count = 0;
    dm.forEachRow(numbers, {99991}, [&](const Row&) { return ++count < 3; });
    EXPECT_EQ(count, 3);
    // The query is closed when the read ends: the connection writes again at once.
    Transaction t(dm);
    dm.exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES ('after')");
    t.commit();
    EXPECT_THROW(dm.forEachRow("SELECT * FROM No_Such_Table", {}, [](const Row&) { return true; }),
                 DbError);
}

}  // namespace
}  // namespace wy::test
