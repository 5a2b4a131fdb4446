// The program's own way of running a job: the work on a thread of its own while the screen
// thread shows the progress dialog, and the dialog's cancel button rolling the work back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <thread>

#include "core/Job.h"
#include "tests/TestDb.h"
#include "ui/QtShell.h"

namespace wy::test {
namespace {

// Writes `rows` log lines, one every `pauseMs`, reporting each; notes the thread it ran on.
Job slowWriter(int rows, int pauseMs, std::thread::id& ranOn) {
    Job job;
    job.title = QStringLiteral("正在写入...");
    job.maximum = rows;
    job.work = [=, &ranOn](TDm& dm, JobProgress& progress) {
        ranOn = std::this_thread::get_id();
        Transaction t(dm);
        for (int i = 1; i <= rows; ++i) {
            dm.exec("INSERT INTO Tb_SYS_LOG (RZMS) VALUES (?)", {QString::number(i)});
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
            progress.advance(i);
        }
        t.commit();
    };
    return job;
}

QProgressDialog* shownProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w); d && d->isVisible()) return d;
    return nullptr;
}

TEST(JobDialog, AShortJobRunsOnAWorkerThreadWithoutADialog) {
    TestDb db;
    ui::QtShell shell;
    std::thread::id ranOn;
    bool dialogSeen = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] { dialogSeen |= shownProgress() != nullptr; });
    look.start(10);
    const JobOutcome outcome = shell.runJob(db.dm(), slowWriter(20, 0, ranOn));
    EXPECT_TRUE(outcome.done()) << outcome.error.toStdString();
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 20);
}

TEST(JobDialog, TheCancelButtonOfALongJobRollsItBack) {
    TestDb db;
    ui::QtShell shell;
    std::thread::id ranOn;
    int shownValue = -1;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        // Once the dialog follows the work.
        if (QProgressDialog* d = shownProgress(); d && d->value() > 0) {
            shownValue = d->value();
            if (auto* cancel = d->findChild<QPushButton*>()) cancel->click();
            press.stop();
        }
    });
    press.start(50);
    const JobOutcome outcome = shell.runJob(db.dm(), slowWriter(400, 5, ranOn));
    EXPECT_EQ(outcome.end, JobOutcome::Canceled);
    EXPECT_GT(shownValue, 0);  // the dialog was shown
    EXPECT_EQ(db.dm().integer("SELECT COUNT(*) FROM Tb_SYS_LOG"), 0);
    EXPECT_EQ(shownProgress(), nullptr);  // and is gone once the work has stopped
}

}  // namespace
}  // namespace wy::test
