// Renders one window with its view to a PNG, on a copy of the demonstration database, logged in
// as the administrator. For looking at a window as a user would, without a display:
//   QT_QPA_PLATFORM=offscreen build/wyshot out.png TFrm_JCXX Selector=23 AccessLevel=4
// With --data FILE the window opens on a copy of that data file (taken as a backup is), so that
// what it does as the administrator never reaches the office's data. Arguments
// "set:Control=Value" and "click:Control" act on the shown window in order, as a person would
// (choose, type, press).
// "enter:Control" presses Enter in a field, "cell:Grid=col,row,text" types into a grid cell and
// "check:List=row" ticks a row. "dialog:ACTION" acts on the next dialog the actions open (a
// choice the window asks for on the way), in order, while it shows.
// "scroll:Control" shows a grid scrolled to its right end.
// "opened:Control" pictures instead the window the actions open (a wizard's result) that holds
// that control, once it shows, and closes it; "openedclick:Button" presses a button of that
// window first (a result that fills on "刷  新").
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Window.h"
#include "db/Backup.h"
#include "db/TDm.h"
#include "ui/QtShell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QFontDatabase::families().contains("Noto Sans CJK SC"))
        app.setFont(QFont("Noto Sans CJK SC", 10));
    QStringList args = app.arguments().mid(1);
    QString data;
    if (args.size() >= 2 && args[0] == "--data") {
        data = args[1];
        args = args.mid(2);
    }
    if (args.size() < 2) {
        qWarning(
            "usage: wyshot [--data FILE] OUT.png WINDOW [Name=Value ...] [set:C=V ...] [click:C "
            "...] [scroll:C ...]");
        return 2;
    }
    QTemporaryDir dir;
    wy::TDm::Options o;
    o.path = dir.filePath("demo.db");
    if (!data.isEmpty()) {
        try {
            wy::backupDataFile(data, o.path);
        } catch (const std::exception& e) {
            qWarning("cannot copy %s: %s", qPrintable(data), e.what());
            return 2;
        }
    }
    o.durable = false;
    wy::TDm dm(o);
    // Messages and questions go to the terminal: nobody is there to answer a dialog.
    struct NoDialogs : wy::ui::QtShell {
        void message(const QString& text, const QString& caption, wy::Icon) override {
            qWarning("[%s] %s", qPrintable(caption), qPrintable(text));
        }
        wy::Answer ask(const QString& text, const QString& caption, wy::Icon,
                       wy::Buttons b) override {
            qWarning("[%s] %s -> no", qPrintable(caption), qPrintable(text));
            return b == wy::Buttons::YesNo ? wy::Answer::No : wy::Answer::Cancel;
        }
        // Choices remembered by earlier runs would change the picture: start afresh every time.
        QString remembered(const QString& key) override { return Shell::remembered(key); }
        void remember(const QString& key, const QString& value) override {
            Shell::remember(key, value);
        }
    } shell;
    wy::Context ctx{dm, shell, {}};
    ctx.logInAsAdministrator();
    auto w = wy::createWindow(args[1], ctx);
    if (!w) {
        qWarning("no window %s", qPrintable(args[1]));
        return 2;
    }
    wy::Params p;
    QStringList actions;
    QStringList scrolled;       // views to show scrolled to their right end
    QString opened;             // a control of the window the actions open
    QStringList dialogActions;  // for the dialog the actions open
    QStringList openedClicks;   // buttons pressed in the opened window before its picture
    for (int i = 2; i < args.size(); ++i) {
        if (args[i].startsWith("opened:"))
            opened = args[i].mid(7);
        else if (args[i].startsWith("openedclick:"))
            openedClicks << args[i].mid(12);
        else if (args[i].startsWith("set:") || args[i].startsWith("click:") ||
                 args[i].startsWith("enter:") || args[i].startsWith("cell:") ||
                 args[i].startsWith("check:"))
            actions << args[i];
        else if (args[i].startsWith("dialog:"))
            dialogActions << args[i].mid(7);
        else if (args[i].startsWith("scroll:"))
            scrolled << args[i].mid(7);
        else
            p[args[i].section('=', 0, 0)] = args[i].section('=', 1);
    }
    w->setParams(p);
    std::unique_ptr<QWidget> host;
    if (w->style.mainWindow)
        host = std::make_unique<QMainWindow>();
    else
        host = std::make_unique<wy::ui::WindowDialog>(*w);
    if (w->style.mainWindow) wy::ui::buildView(*w, host.get());
    w->beginShow();
    bool shot = false;
    QTimer watch;
    if (!opened.isEmpty()) {
        // The opened window runs modally inside the click: picture it from the event loop.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<wy::ui::WindowDialog*>(top);
                if (!dialog || !dialog->isVisible() || dialog == host.get() ||
                    !dialog->findChild<QWidget*>(opened))
                    continue;
                watch.stop();
                for (const QString& name : openedClicks)
                    if (auto* b = dialog->findChild<QAbstractButton*>(name)) b->click();
                dialog->resize(1280, 800);
                for (int i = 0; i < 5; ++i) app.processEvents();
                dialog->grab().save(args[0]);
                shot = true;
                dialog->close();
                return;
            }
        });
        watch.start(300);
    }
    auto act = [](wy::Window& on, const QString& a) {
        const QString target = a.section(':', 1).section('=', 0, 0);
        const QString value = a.section('=', 1);
        if (a.startsWith("set:")) {
            on.userSet(on.control(target), value);
        } else if (a.startsWith("enter:")) {
            on.pressEnter(on.control(target));
        } else if (a.startsWith("cell:")) {
            const int col = value.section(',', 0, 0).toInt(),
                      row = value.section(',', 1, 1).toInt();
            on.control(target).setCell(col, row, value.section(',', 2));
            on.fire(target, wy::Event::Change, {row, col});
        } else if (a.startsWith("check:")) {
            on.control(target).setRowChecked(value.toInt(), true);
            on.fire(target, wy::Event::Check, {value.toInt(), 0});
        } else {
            on.fire(target, wy::Event::Click);
        }
    };
    QTimer dialogWatch;
    if (!dialogActions.isEmpty()) {
        QObject::connect(&dialogWatch, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<wy::ui::WindowDialog*>(top);
                if (!dialog || !dialog->isVisible() || dialog == host.get()) continue;
                dialogWatch.stop();
                for (int i = 0; i < 5; ++i) app.processEvents();
                for (const QString& a : dialogActions) act(dialog->window(), a);
                return;
            }
        });
        dialogWatch.start(300);
    }
    for (const QString& a : actions) act(*w, a);
    if (shot) return 0;
    if (w->style.maximized || w->style.mainWindow)
        host->resize(1280, 800);
    else if (w->style.width > 0)
        host->resize(w->style.width, w->style.height);
    host->show();
    for (int i = 0; i < 5; ++i) app.processEvents();
    for (const QString& name : scrolled)
        if (auto* view = host->findChild<QAbstractScrollArea*>(name)) {
            view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
            app.processEvents();
        }
    host->grab().save(args[0]);
    return 0;
}
