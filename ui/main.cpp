// The program's entry: opens the data (creating it on first start), then the login window. The
// data is the one the command line names, else this workstation's connection settings.
#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTextStream>
#include <QTranslator>
#include <cstdlib>

#include "app/StartUp.h"
#include "db/ConnectionSettings.h"
#include "db/MoveOffice.h"
#include "db/TDm.h"
#include "ui/Keyring.h"
#include "ui/QtShell.h"

namespace {

// The office of the data file copied onto an empty server database, without a window: the
// progress and the result on the console; 0 when it moved.
int moveToServer(wy::TDm& dm, const QString& server) {
    QTextStream out(stdout);
    try {
        const wy::MovedOffice moved = wy::moveOfficeToServer(dm, server, [&](int done, int total) {
            out << QStringLiteral("正在迁移数据 %1/%2\r").arg(done).arg(total);
            out.flush();
        });
        out << QStringLiteral("\n迁移完成:%1 张数据表,%2 条记录,行数和金额合计已逐表核对。")
                   .arg(moved.tables)
                   .arg(moved.rows)
            << Qt::endl;
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << QStringLiteral("\n迁移失败:") << QString::fromUtf8(e.what())
                            << Qt::endl;
        return 1;
    }
}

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
    QCommandLineOption dataOption("data", QStringLiteral("数据文件 (SQLite)"), "file");
    QCommandLineOption serverOption(
        "server", QStringLiteral("数据库服务器: \"host=… dbname=… user=… password=…\""),
        "connection");
    QCommandLineOption readyOption("exit-when-ready",
                                   QStringLiteral("(基准测试) 登陆窗口出现且数据文件就绪后即退出"));
    readyOption.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption benchOption("exit-on-login",
                                   QStringLiteral("(基准测试) 登陆窗口出现后即退出"));
    benchOption.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption moveOption(
        "move-to-server",
        QStringLiteral("把数据文件(--data)迁移到服务器上一个空的数据库后退出: "
                       "\"host=… dbname=… user=… password=…\""),
        "connection");
    args.addOptions({dataOption, serverOption, benchOption, readyOption, moveOption});
    args.process(app);

    wy::setSecretStore(wy::ui::keyringStore());
    wy::ui::QtShell shell;
    wy::TDm::Options options;
    if (args.isSet(serverOption)) {
        options.engine = wy::TDm::Engine::PostgreSQL;
        options.path = args.value(serverOption);
    } else if (args.isSet(dataOption)) {
        options.path = args.value(dataOption);
        // A first start shows the login at once.
        options.createInBackground = !args.isSet(moveOption);
    } else {
        const auto settings = wy::ConnectionSettings::load(shell);
        options = settings.options(settings.keptPassword());
    }
    // Data that cannot be opened is reported, and the login window still shows: its connection
    // settings are where the person puts it right.
    auto dm = std::make_unique<wy::TDm>();
    try {
        dm->reopen(options);
    } catch (const wy::TDm::OpenError& e) {
        QTranslator qtChinese;
        dressInChinese(app, qtChinese);
        QMessageBox::critical(nullptr, QStringLiteral("Morvek物业管理软件"), e.message());
    }
    if (args.isSet(moveOption)) return moveToServer(*dm, args.value(moveOption));
    // Only now the translations and the font: a first start's copy of the demonstration office
    // (and its one sync) is already under way on its own thread meanwhile.
    QTranslator qtChinese;
    dressInChinese(app, qtChinese);

    if (args.isSet(benchOption)) shell.whenShown = [] { std::_Exit(0); };
    if (args.isSet(readyOption))
        shell.whenShown = [&dm] {
            dm->integer("SELECT COUNT(*) FROM Tb_SYS_Version");  // waits for a new file
            std::_Exit(0);
        };
    wy::Context ctx{*dm, shell, {}};
    ctx.programPath = QApplication::applicationFilePath();
    wy::runProgram(ctx);
    return 0;
}
