#pragma once
// Long work off the screen thread: generation, backup, batch postings, office-wide reports.
// A Job's work runs on a database connection of its own (a second connection to the same
// SQLite file, or to the same server), reports its progress, and stops when the person cancels;
// the window hands the job to `shell().runJob(dm(), job)` and reads the result afterwards, back
// on the screen thread.
#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>

#include "db/TDm.h"

namespace wy {

// Thrown by JobProgress::advance once the person has cancelled: the work's Transaction rolls
// back as it unwinds. Not a std::exception, so no "catch (const std::exception&)" in the work
// swallows it.
struct JobCanceled {};

// What a running job and the shell that shows it share. Safe to use from both threads.
class JobProgress {
public:
    explicit JobProgress(int maximum = 0) : maximum_(maximum) {}

    void setMaximum(int maximum) { maximum_ = maximum; }
    int maximum() const { return maximum_; }
    void setValue(int done);
    int value() const { return value_; }
    void setLabel(const QString& text);
    QString label() const;

    void cancel() { canceled_ = true; }
    bool canceled() const { return canceled_; }
    // Reports the work done so far; throws JobCanceled when the person has cancelled.
    void advance(int done);

    // Told every value as it is set, on the working thread (the test shell cancels from here).
    std::function<void(int)> watcher;

private:
    std::atomic<int> maximum_;
    std::atomic<int> value_{0};
    std::atomic<bool> canceled_{false};
    mutable QMutex labelLock_;
    QString label_;
};

struct Job {
    QString title;    // what the progress dialog says
    int maximum = 0;  // the work's total, for the progress bar (0 = unknown)
    // Runs on the job's own connection. Writes inside its own Transaction, so that a cancel
    // (JobCanceled from advance) or an error rolls everything back. What it finds for the
    // window it writes into variables the window owns; they are read after runJob returns.
    std::function<void(TDm& dm, JobProgress& progress)> work;
    // Optional: called on the screen thread now and then while the work runs, so the window
    // can show what the work has found so far (a report's first screen). Never after runJob
    // has returned.
    std::function<void()> whileRunning;
};

struct JobOutcome {
    enum End { Done, Canceled, Failed } end = Done;
    QString error;  // why it failed
    bool done() const { return end == Done; }
};

// Runs the job's work on a new connection with these options (TDm::jobOptions, taken on the
// screen thread) on the calling thread: the shells call it, on a worker thread or here and now.
// Whatever escapes the work becomes the outcome; the connection closes before it returns.
JobOutcome runJobOn(const TDm::Options& connection, const Job& job, JobProgress& progress);

}  // namespace wy
