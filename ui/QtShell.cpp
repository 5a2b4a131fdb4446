/*
 * Implements the program's Shell with Qt: message boxes, input and file dialogs, windows built
 * from Window objects, opening addresses on the desktop, per-user settings, the clipboard,
 * progress and background jobs. buildView gives a host widget the window's name and title, fills
 * it with a registered view or the automatic form, and attaches a Binder. WindowDialog and
 * WindowMainWindow wrap that host and let it close only once the Window is closed or its close
 * command agrees. showModal and runMain build the view before calling beginShow, and stop early if
 * the window closed itself during it. runJob runs a job on a worker thread while this thread keeps
 * processing events, and shows a progress dialog only if the job lasts beyond 400 ms.
 */
#include "ui/QtShell.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "core/Job.h"
#include "ui/Binder.h"
#include "ui/PrintPreview.h"
#include "ui/ViewRegistry.h"
#include "ui/Widgets.h"

namespace wy::ui {

// The title follows captionChanged for as long as host lives, because host is the connection's
// context; the Binder is made only after the builder has created the widgets.
void buildView(Window& w, QWidget* host) {
    host->setObjectName(w.className());
    host->setWindowTitle(w.caption());
    // A view registered for the window's class name wins; otherwise the automatic form lays out
    // every control.
    if (ViewBuilder b = viewFor(w.className()))
        b(w, host);
    else
        buildAutoView(w, host);
    QObject::connect(&w, &Window::captionChanged, host,
                     [host, &w] { host->setWindowTitle(w.caption()); });
    new Binder(w, host);
}

WindowDialog::WindowDialog(Window& w, QWidget* parent) : QDialog(parent), window_(w) {
    // The context-help button is dropped, and the window's style adds stay-on-top, minimise and
    // maximise buttons, or a frameless frame.
    Qt::WindowFlags flags = windowFlags() & ~Qt::WindowContextHelpButtonHint;
    if (w.style.stayOnTop) flags |= Qt::WindowStaysOnTopHint;
    if (w.style.maximized) flags |= Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint;
    if (w.style.fullScreen) flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    buildView(w, this);
    // The style's size is applied only when both width and height are positive; otherwise the
    // layout's own size stands.
    if (w.style.width > 0 && w.style.height > 0) resize(w.style.width, w.style.height);
    // A small dialog is at least wide enough to show its whole title (icon and buttons beside).
    const int titleWidth =
        w.style.fullScreen ? 0 : fontMetrics().horizontalAdvance(w.caption()) + 140;
    // For example, a caption 100 px wide gives a minimum width of 240.
    setMinimumWidth(std::max(minimumWidth(), titleWidth));
    if (w.style.fixedSize) {
        // A fixed window keeps the size just set when the style gave a width, else its layout's
        // size hint; the width is still raised to titleWidth, so a 200x150 hint with a title width
        // of 240 is fixed at 240x150.
        const QSize fixed = w.style.width > 0 ? size() : sizeHint();
        setFixedSize(std::max(fixed.width(), titleWidth), fixed.height());
    }
    // When the Window reports that it closed, the dialog ends with the window's modal result,
    // which ends exec in showModal.
    connect(&w, &Window::closed, this, [this] { done(window_.modalResult()); });
}

// The close box closes the dialog only if the window has already closed or its close command
// returns true; otherwise the event is ignored and the dialog stays.
void WindowDialog::closeEvent(QCloseEvent* e) {
    if (window_.isClosed() || window_.closeCommand())
        e->accept();
    else
        e->ignore();
}

void WindowDialog::reject() {
    // Esc arrives through reject, so the same test keeps Esc from getting past the window's close
    // command.
    if (window_.isClosed() || window_.closeCommand()) QDialog::reject();
}

WindowMainWindow::WindowMainWindow(Window& w) : window_(w) {
    buildView(w, this);
}

// The same rule as the dialog's close box.
void WindowMainWindow::closeEvent(QCloseEvent* e) {
    if (window_.isClosed() || window_.closeCommand())
        e->accept();
    else
        e->ignore();
}

namespace {
QMessageBox::Icon qtIcon(Icon i) {
    switch (i) {
        case Icon::Info:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    // Icon::None, and any value the switch does not list, give no icon.
    return QMessageBox::NoIcon;
}

// A Progress whose state lives in a window-modal QProgressDialog over the active window; the
// dialog appears only if the work lasts 300 ms and closes itself once the value reaches the
// maximum, and cancelling is seen only when the caller polls canceled().
class DialogProgress : public Progress {
public:
    DialogProgress(const QString& title, int maximum)
        : dialog_(title, QStringLiteral("取消"), 0, maximum, QApplication::activeWindow()) {
        dialog_.setWindowTitle(QStringLiteral("请稍候"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(300);
        dialog_.setAutoClose(true);
    }
    void setValue(int value) override { dialog_.setValue(value); }
    void setLabel(const QString& text) override { dialog_.setLabelText(text); }
    bool canceled() const override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};
}  // namespace

void QtShell::message(const QString& text, const QString& caption, Icon icon) {
    QMessageBox box(qtIcon(icon), caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // The hook sees the box before exec, so it can read or answer it before the person does.
    if (beforeMessageBox) beforeMessageBox(box);
    box.exec();
}

Answer QtShell::ask(const QString& text, const QString& caption, Icon icon, Buttons buttons) {
    QMessageBox::StandardButtons b;
    switch (buttons) {
        case Buttons::Ok:
            b = QMessageBox::Ok;
            break;
        case Buttons::OkCancel:
            b = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case Buttons::YesNo:
            b = QMessageBox::Yes | QMessageBox::No;
            break;
        case Buttons::YesNoCancel:
            b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
    }
    QMessageBox box(qtIcon(icon), caption, text, b, QApplication::activeWindow());
    if (beforeMessageBox) beforeMessageBox(box);
    switch (box.exec()) {
        case QMessageBox::Ok:
            return Answer::Ok;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        // Esc or the close box gives Cancel; a Yes/No box has no Cancel, so there it counts as No.
        default:
            return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

std::optional<QString> QtShell::inputBox(const QString& caption, const QString& prompt,
                                         const QString& defaultValue) {
    bool ok = false;
    QString v = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                      QLineEdit::Normal, defaultValue, &ok);
    // Cancelling gives nullopt; an accepted empty text is returned as an empty string.
    if (!ok) return std::nullopt;
    return v;
}

// Pairs of caption and patterns become Qt filters: "Excel|*.xls;*.xlsx|All|*.*" gives "Excel
// (*.xls *.xlsx);;All (*.*)"; a final caption without patterns is dropped, and a filter without
// '|' is returned unchanged.
QString qtFileFilter(const QString& filter) {
    if (!filter.contains('|')) return filter;
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}

QString QtShell::openFileName(const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(),
                                        qtFileFilter(filter));
}

QString QtShell::saveFileName(const QString& caption, const QString& filter,
                              const QString& defaultSuffix) {
    QFileDialog d(QApplication::activeWindow(), caption, QString(), qtFileFilter(filter));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // A leading dot is removed, so ".csv" and "csv" both give the suffix "csv".
    d.setDefaultSuffix(QString(defaultSuffix).remove(0, defaultSuffix.startsWith('.') ? 1 : 0));
    // Cancelling, or accepting with no file selected, gives an empty string.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

int QtShell::showModal(Window& window) {
    WindowDialog dialog(window, QApplication::activeWindow());
    window.beginShow();
    // If beginShow has already closed the window, the dialog is never shown and the result set so
    // far is returned.
    if (window.isClosed()) return window.modalResult();
    if (window.style.maximized) dialog.setWindowState(Qt::WindowMaximized);
    if (window.style.fullScreen) dialog.setWindowState(Qt::WindowFullScreen);
    // The field the window asked for (a password refused last time) takes the keys.
    if (Control* c = window.focused())
        if (auto* field = dialog.findChild<QWidget*>(c->name()))
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
    // Queued on the dialog, whenShown runs once exec's event loop is running, with the dialog on
    // screen.
    if (whenShown) QTimer::singleShot(0, &dialog, whenShown);
    dialog.exec();
    return window.modalResult();
}

void QtShell::runMain(Window& window) {
    WindowMainWindow main(window);
    window.beginShow();
    if (window.isClosed()) return;
    // A local event loop that ends on closed stands in for the application's loop; the main window
    // is destroyed when runMain returns.
    QEventLoop loop;
    QObject::connect(&window, &Window::closed, &loop, &QEventLoop::quit);
    if (window.style.maximized)
        main.showMaximized();
    else
        main.show();
    loop.exec();
}

QUrl desktopUrl(const QString& address) {
    // A bare path of the file system is a file, never a document shipped with the program.
    return QDir::isAbsolutePath(address) ? QUrl::fromLocalFile(address) : QUrl(address);
}

bool QtShell::openUrl(const QString& address) {
    QUrl url = desktopUrl(address);
    if (url.isRelative()) {
        // A document shipped with the program: copy it out of the program once, then open it.
        QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        QDir().mkpath(dir);
        QString file = dir + '/' + address;
        // QFile::copy does not overwrite, so an older copy is removed first.
        QFile::remove(file);
        QFile::copy(":/help/" + address, file);
        // A file copied out of Qt's resources is read-only; making it writable for the owner lets
        // the next removal replace it.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        url = QUrl::fromLocalFile(file);
    }
    return QDesktopServices::openUrl(url);
}

namespace {
std::unique_ptr<QSettings> userSettings() {
    // A new INI-format QSettings at user scope on every call; the temporary writes its changes
    // when it is destroyed.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Morvek"), QStringLiteral("wygl"));
}
}  // namespace

QString QtShell::remembered(const QString& key) {
    return userSettings()->value(key).toString();
}

void QtShell::remember(const QString& key, const QString& value) {
    userSettings()->setValue(key, value);
}

void QtShell::quit() {}

void QtShell::restart() {
    // The same data file, so the new copy opens where this one worked.
    QProcess::startDetached(QCoreApplication::applicationFilePath(),
                            QCoreApplication::arguments().mid(1));
}

QString QtShell::clipboardText() {
    return QGuiApplication::clipboard()->text();
}
void QtShell::setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

std::unique_ptr<Progress> QtShell::progress(const QString& title, int maximum) {
    return std::make_unique<DialogProgress>(title, maximum);
}

// The work runs on a thread of its own; this thread keeps the screen alive. For its first moments
// the program only ignores the person's input (a short job shows no dialog at all); then a modal
// progress dialog shows, whose cancel asks the work to stop and stays up until it has rolled
// back, so nothing else can be started meanwhile.
JobOutcome QtShell::runJob(TDm& dm, const Job& job) {
    // The worker gets only these options, never dm itself.
    const TDm::Options connection = dm.jobOptions();
    JobProgress progress(job.maximum);
    JobOutcome outcome;
    std::atomic<bool> finished{false};
    // Captured by reference: outcome, progress and finished stay valid because join below waits
    // for the worker before they leave scope, and finished is atomic since both threads use it.
    std::thread worker([&] {
        outcome = runJobOn(connection, job, progress);
        finished = true;
    });

    std::unique_ptr<QProgressDialog> dialog;
    // Runs a nested loop with a 40 ms tick; each tick calls whileRunning while the work lasts,
    // copies the progress into the dialog, and quits when the work has finished or, when ms is not
    // negative, once ms have passed.
    auto waitFor = [&](QEventLoop::ProcessEventsFlags flags, qint64 ms) {
        QEventLoop loop;
        QTimer tick;
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&tick, &QTimer::timeout, [&] {
            if (job.whileRunning && !finished) job.whileRunning();
            if (dialog) {
                dialog->setMaximum(progress.maximum());
                // The value is held within the maximum, and a negative maximum counts as 0: a
                // value of 120 with a maximum of 100 shows 100.
                dialog->setValue(std::min(progress.value(), std::max(progress.maximum(), 0)));
                const QString label = progress.label();
                // Once a stop has been asked for, the work's labels no longer replace the
                // "cancelling" text.
                if (!progress.canceled() && !label.isEmpty()) dialog->setLabelText(label);
            }
            if (finished || (ms >= 0 && clock.elapsed() >= ms)) loop.quit();
        });
        tick.start(40);
        loop.exec(flags);
    };
    // For the first 400 ms keys and clicks are held back; a job that ends within that time shows
    // no dialog at all.
    waitFor(QEventLoop::ExcludeUserInputEvents, 400);
    if (!finished) {
        dialog = std::make_unique<QProgressDialog>(job.title, QStringLiteral("取消"), 0,
                                                   job.maximum, QApplication::activeWindow());
        dialog->setWindowTitle(QStringLiteral("请稍候"));
        dialog->setWindowModality(Qt::ApplicationModal);
        dialog->setAutoClose(false);
        dialog->setAutoReset(false);
        // The dialog stays until the work has stopped; its cancel only asks for the stop.
        QObject::disconnect(dialog.get(), &QProgressDialog::canceled, dialog.get(),
                            &QProgressDialog::cancel);
        // Cancel only sets the flag that the work reads, and disables the button so that the stop
        // cannot be asked for twice.
        QObject::connect(dialog.get(), &QProgressDialog::canceled, [&] {
            progress.cancel();
            dialog->setLabelText(QStringLiteral("正在取消,请稍候..."));
            if (auto* button = dialog->findChild<QPushButton*>()) button->setEnabled(false);
        });
        dialog->show();
        // No time limit: only the end of the work ends this loop, and the dialog goes away when
        // runJob returns.
        waitFor(QEventLoop::AllEvents, -1);
    }
    worker.join();
    return outcome;
}

void QtShell::printPreview(const PrintJob& job) {
    // The preview renders at the printer's high resolution and opens maximised.
    QPrinter printer(QPrinter::HighResolution);
    auto preview = makePrintPreview(job, printer, QApplication::activeWindow());
    preview->setWindowState(Qt::WindowMaximized);
    preview->exec();
}

}  // namespace wy::ui
