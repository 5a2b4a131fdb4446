/*
 * Runs a job's work on a connection of its own and turns how it ended into a JobOutcome.
 * JobProgress is shared by both threads: atomics hold the numbers and the cancel flag, and a mutex
 * guards the label.
 */
#include "core/Job.h"

#include "core/Shell.h"
#include "db/TDm.h"

namespace wy {

void JobProgress::setValue(int done) {
    value_ = done;
    if (watcher) watcher(done);
}

void JobProgress::setLabel(const QString& text) {
    QMutexLocker lock(&labelLock_);
    label_ = text;
}

QString JobProgress::label() const {
    QMutexLocker lock(&labelLock_);
    return label_;
}

void JobProgress::advance(int done) {
    setValue(done);
    // The value is recorded and the watcher told before the check, so a watcher that cancels stops
    // the work at this same call.
    if (canceled()) throw JobCanceled{};
}

JobOutcome runJobOn(const TDm::Options& connection, const Job& job, JobProgress& progress) {
    try {
        // The connection is a local, so it closes on every exit, return or throw.
        TDm dm(connection);
        job.work(dm, progress);
        // A work that saw the cancel and returned has rolled back as well.
        return {progress.canceled() ? JobOutcome::Canceled : JobOutcome::Done, {}};
    } catch (const JobCanceled&) {
        return {JobOutcome::Canceled, {}};
    } catch (const std::exception& e) {
        return {JobOutcome::Failed, QString::fromUtf8(e.what())};
    }
}

JobOutcome Shell::runJob(TDm& dm, const Job& job) {
    JobProgress progress(job.maximum);
    return runJobOn(dm.jobOptions(), job, progress);
}

}  // namespace wy
