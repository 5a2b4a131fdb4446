// The program's entry: opens the data (creating it on first start), then the login window.
#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdlib>

#include "app/StartUp.h"
#include "db/TDm.h"
#include "ui/QtShell.h"

namespace {

// Qt's own texts in Chinese, and the Chinese font where the machine has it.
void dressInChinese(QApplication& app, QTranslator& qtChinese) {
    if (qtChinese.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtChinese);
    if (QFontDatabase::families().contains("Noto Sans CJK SC"))
        app.setFont(QFont("Noto Sans CJK SC", 10));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("wygl");
    QApplication::setApplicationDisplayName(QStringLiteral("Morvek物业管理软件"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Morvek物业管理软件"));
    args.addHelpOption();
    QCommandLineOption dataOption(
        "data", QStringLiteral("数据文件 (SQLite)"), "file",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/QuarVick.db");
    QCommandLineOption serverOption(
        "server", QStringLiteral("数据库服务器: \"host=… dbname=… user=… password=…\""),
        "connection");
    QCommandLineOption readyOption("exit-when-ready",
                                   QStringLiteral("(基准测试) 登陆窗口出现且数据文件就绪后即退出"));
    readyOption.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption benchOption("exit-on-login",
                                   QStringLiteral("(基准测试) 登陆窗口出现后即退出"));
    benchOption.setFlags(QCommandLineOption::HiddenFromHelp);
    args.addOptions({dataOption, serverOption, benchOption, readyOption});
    args.process(app);

    wy::TDm::Options options;
    if (args.isSet(serverOption)) {
        options.engine = wy::TDm::Engine::PostgreSQL;
        options.path = args.value(serverOption);
    } else {
        options.path = args.value(dataOption);
        // The login window shows first: a new file is made on a thread of its own, an existing
        // one is opened and checked as soon as the login is on the screen.
        options.createInBackground = true;
        options.openLater = true;
    }
    std::unique_ptr<wy::TDm> dm;
    try {
        dm = std::make_unique<wy::TDm>(options);
    } catch (const wy::TDm::OpenError& e) {
        QTranslator qtChinese;
        dressInChinese(app, qtChinese);
        QMessageBox::critical(nullptr, QStringLiteral("Morvek物业管理软件"), e.message());
        return 1;
    }
    // Only now the translations and the font: a first start's copy of the demonstration office
    // (and its one sync) is already under way on its own thread meanwhile.
    QTranslator qtChinese;
    dressInChinese(app, qtChinese);

    wy::ui::QtShell shell;
    bool refused = false;
    const bool exitOnLogin = args.isSet(benchOption);
    const bool exitWhenReady = args.isSet(readyOption);
    shell.whenShown = [&] {
        if (exitOnLogin) std::_Exit(0);
        // A file refused now is reported over the login window, which then closes. A new file
        // is not waited for here: its copy is checked by the first statement.
        if (!dm->createdNow()) {
            try {
                dm->open();
            } catch (const wy::TDm::OpenError& e) {
                refused = true;
                QMessageBox::critical(QApplication::activeWindow(),
                                      QStringLiteral("Morvek物业管理软件"), e.message());
                QApplication::exit(1);  // leaves the login's loop too
                return;
            }
        }
        if (exitWhenReady) {
            dm->integer("SELECT COUNT(*) FROM Tb_SYS_Version");  // waits for a new file
            std::_Exit(0);
        }
    };
    wy::Context ctx{*dm, shell, {}};
    ctx.programPath = QApplication::applicationFilePath();
    wy::runProgram(ctx);
    return refused ? 1 : 0;
}
