/*
 * Stands in for the program's shell in scenario tests: it records every message, question,
 * progress window and job outcome for later checks, and takes each answer from the scenario's
 * queue in the order given. Without real views a window's steps are played straight on the window
 * logic. With real views a QtShell shows the actual widgets offscreen and presses the real
 * message-box buttons. showModal keeps a stack of open windows, and their views, so a dialog's
 * parent is the view of the window beneath it. The entries pushed on entry are taken off again on
 * every exit, including a thrown failure.
 */
#include "tests/TestShell.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <utility>

#include "ui/QtShell.h"

namespace wy::test {

namespace {
// Progress windows outside runJob never report cancelling and ignore their values.
class RecordedProgress : public Progress {
public:
    void setValue(int) override {}
    void setLabel(const QString&) override {}
    bool canceled() const override { return false; }
};
}  // namespace

TestShell::TestShell(bool realViews) {
    if (realViews) qt_ = std::make_unique<ui::QtShell>();
}

TestShell::~TestShell() = default;

QWidget* TestShell::viewOf(const Window& w) const {
    // A linear search; null when the window has no real view, as in the plain run.
    for (const auto& [window, view] : views_)
        if (window == &w) return view;
    return nullptr;
}

void TestShell::message(const QString& text, const QString& caption, Icon icon) {
    messages.push_back({text, caption, icon});
    // In the real view the box is shown too and closed with its OK button.
    if (qt_) askInBox(text, caption, icon, Buttons::Ok, "ok");
}

namespace {
QMessageBox::StandardButton buttonFor(const QString& answer) {
    if (answer == "yes") return QMessageBox::Yes;
    if (answer == "no") return QMessageBox::No;
    if (answer == "ok") return QMessageBox::Ok;
    if (answer == "cancel") return QMessageBox::Cancel;
    // Any other answer gives NoButton, which the box has no button for, so the answer counts as
    // not fitting.
    return QMessageBox::NoButton;
}
}  // namespace

Answer TestShell::askInBox(const QString& text, const QString& caption, Icon icon, Buttons buttons,
                           const QString& answer) {
    // The real box is answered as a person would: by clicking the button of that answer, once
    // the box is on the screen. A box without that button is closed and the step fails.
    bool fits = true;
    qt_->beforeMessageBox = [&](QMessageBox& box) {
        // The zero-delay timer runs only once the box's own event loop is going, so the click
        // lands on a box already on screen; the references stay valid because the box is finished
        // before askInBox returns.
        QTimer::singleShot(0, &box, [&box, &fits, answer] {
            QAbstractButton* b = box.button(buttonFor(answer));
            if (!b || !b->isVisible()) {
                fits = false;
                box.done(QMessageBox::Cancel);
                return;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        });
    };
    const Answer a = buttons == Buttons::Ok ? (qt_->message(text, caption, icon), Answer::Ok)
                                            : qt_->ask(text, caption, icon, buttons);
    // The hook is cleared so a later box is not answered with this answer.
    qt_->beforeMessageBox = nullptr;
    if (!fits) throw ScenarioFailure{"answer '" + answer + "' does not fit the question: " + text};
    return a;
}

QString TestShell::nextAnswer(const QString& question) {
    if (answers.empty()) throw ScenarioFailure{"no answer given for: " + question};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

Answer TestShell::ask(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    // A question is also a message the person saw; record it so a scenario can check its text.
    messages.push_back({text, caption, Icon::Question});
    const QString a = nextAnswer(text);
    if (qt_) return askInBox(text, caption, icon, buttons, a);
    const bool yesNo = buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel;
    if (a == "yes" && yesNo) return Answer::Yes;
    if (a == "no" && yesNo) return Answer::No;
    if (a == "ok" && !yesNo) return Answer::Ok;
    // Cancel fits only where a Cancel button exists: with YesNoCancel, answer "cancel" gives
    // Cancel, but with YesNo it throws.
    if (a == "cancel" && buttons != Buttons::YesNo && buttons != Buttons::Ok) return Answer::Cancel;
    throw ScenarioFailure{"answer '" + a + "' does not fit the question: " + text};
}

std::optional<QString> TestShell::inputBox(const QString& caption, const QString& prompt,
                                           const QString&) {
    messages.push_back({prompt, caption, Icon::Question});
    const QString a = nextAnswer(prompt);
    if (a == "cancel") return std::nullopt;
    // The answer is queued with a "text:" prefix, so "text:2025" yields "2025"; the default value
    // is not used.
    if (!a.startsWith("text:")) throw ScenarioFailure{"input box expects 'answer text', got " + a};
    return a.mid(5);
}

QString TestShell::openFileName(const QString& caption, const QString&) {
    const QString a = nextAnswer(caption);
    // Cancelling gives an empty name, as a closed chooser would.
    if (a == "cancel") return {};
    if (!a.startsWith("file:"))
        throw ScenarioFailure{"file chooser expects 'answer file', got " + a};
    return a.mid(5);
}

QString TestShell::saveFileName(const QString& caption, const QString& filter, const QString&) {
    // Save choosers take the same "answer file" entries from the same queue.
    return openFileName(caption, filter);
}

int TestShell::showModal(Window& window) {
    stack.push_back(&window);
    struct Pop {
        std::vector<Window*>& s;
        // Popping in a destructor keeps the stack right when a step throws.
        ~Pop() { s.pop_back(); }
    } pop{stack};
    if (!qt_) {
        window.beginShow();
        // A window may close itself while it starts; then no steps are played on it.
        if (!window.isClosed()) play(window);
        return window.modalResult();
    }
    // The real view, shown offscreen without a loop of its own: the scenario's steps are the
    // person's clicks and keys until the window closes.
    QWidget* parent = stack.size() >= 2 ? viewOf(*stack[stack.size() - 2]) : nullptr;
    std::unique_ptr<QWidget> view;
    if (window.style.mainWindow)
        view = std::make_unique<ui::WindowMainWindow>(window);
    else
        view = std::make_unique<ui::WindowDialog>(window, parent);
    // Closing the window hides its view, which ends the person's part in it.
    QObject::connect(&window, &Window::closed, view.get(), &QWidget::hide);
    views_.emplace_back(&window, view.get());
    struct Forget {
        std::vector<std::pair<const Window*, QWidget*>>& v;
        ~Forget() { v.pop_back(); }
    } forget{views_};
    window.beginShow();
    if (window.isClosed()) return window.modalResult();
    view->show();
    play(window);
    return window.modalResult();
}

void TestShell::runMain(Window& window) {
    // The main window is played like any modal one, returning when it closes.
    showModal(window);
}

std::unique_ptr<Progress> TestShell::progress(const QString& title, int maximum) {
    progressShown.emplace_back(title, maximum);
    return std::make_unique<RecordedProgress>();
}

JobOutcome TestShell::runJob(TDm& dm, const Job& job) {
    progressShown.emplace_back(job.title, job.maximum);
    JobProgress progress(job.maximum);
    // "cancel job at N" is about the next job only.
    const int cancelAt = std::exchange(cancelJobAt, -1);
    progress.watcher = [this, cancelAt, &progress, &job](int done) {
        // With "cancel job at 100", the job is cancelled at the first report of 100 or more.
        if (cancelAt >= 0 && done >= cancelAt) progress.cancel();
        // The work runs here, so the screen's share of each moment comes with each report.
        if (job.whileRunning) job.whileRunning();
        if (onJobProgress) onJobProgress(done);
    };
    // The outcome is kept for the scenario's checks and a copy is returned.
    jobOutcomes.push_back(runJobOn(dm.jobOptions(), job, progress));
    return jobOutcomes.back();
}

}  // namespace wy::test
