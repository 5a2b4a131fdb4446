#pragma once
// The shell of the real program: Qt dialogs, modal windows with their views, the desktop.
#include <QDialog>
#include <QMainWindow>
#include <QUrl>
#include <functional>

class QMessageBox;

#include "core/Shell.h"
#include "core/Window.h"

namespace wy::ui {

// Builds the view of a window inside host and binds it.
void buildView(Window& w, QWidget* host);

// A modal window's dialog: its close box and Esc run the window's own close command.
class WindowDialog : public QDialog {
    Q_OBJECT
public:
    explicit WindowDialog(Window& w, QWidget* parent = nullptr);
    Window& window() const { return window_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    Window& window_;
};

class WindowMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit WindowMainWindow(Window& w);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Window& window_;
};

class QtShell : public Shell {
public:
    // Run once, as soon as the first window is on the screen (start-up: the data file's check,
    // and the benchmarks' end of the process).
    std::function<void()> whenShown;
    // Sees every message box just before it is shown (the tests answer it by its buttons).
    std::function<void(QMessageBox&)> beforeMessageBox;

    void message(const QString& text, const QString& caption, Icon icon) override;
    Answer ask(const QString& text, const QString& caption, Icon icon, Buttons buttons) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultValue) override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter,
                         const QString& defaultSuffix) override;
    int showModal(Window& window) override;
    void runMain(Window& window) override;
    bool openUrl(const QString& address) override;
    void quit() override;
    void restart() override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    std::unique_ptr<Progress> progress(const QString& title, int maximum) override;
    void printPreview(const PrintJob& job) override;
    JobOutcome runJob(TDm& dm, const Job& job) override;
    // Kept in the user's settings of this workstation, so they outlive the run.
    QString remembered(const QString& key) override;
    void remember(const QString& key, const QString& value) override;
};

// What the desktop is asked to open for an address: a web address as it is, a bare path of the
// file system as that file, and a bare name as a document shipped with the program (a relative
// URL: the caller copies it out first).
QUrl desktopUrl(const QString& address);

// Turns the old "caption|*.ext" file filters into Qt's "caption (*.ext)".
QString qtFileFilter(const QString& filter);

}  // namespace wy::ui
