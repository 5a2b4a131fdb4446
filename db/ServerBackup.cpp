// Backup and restore on an office server. The backup is pg_dump's custom format, written beside
// the target and moved there whole. A restore reads the whole backup into a script first (a
// damaged or cut file is found before anything changes), then psql replays it in one
// transaction that begins by dropping what the schema holds: the office is either the backup's
// whole, or as it was.
#include "db/ServerBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <map>
#include <set>

#include "db/DataFiles.h"
#include "db/ServerConnection.h"

namespace wy {

namespace {

using E = TDm::OpenError;

// Everything of this program in the connection's schema, dropped inside the restore's
// transaction before the backup's objects are made again: a table a newer build added does not
// survive a restore of an older backup.
const char* const kDropAll = R"(DO $drop$
DECLARE r record;
BEGIN
  FOR r IN SELECT c.relname, c.relkind FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
           WHERE n.nspname = current_schema() AND c.relkind IN ('v', 'm', 'r', 'p', 'S')
           ORDER BY c.relkind DESC LOOP
    EXECUTE format('DROP %s IF EXISTS %I CASCADE',
                   CASE r.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN 'MATERIALIZED VIEW'
                                  WHEN 'S' THEN 'SEQUENCE' ELSE 'TABLE' END, r.relname);
  END LOOP;
  FOR r IN SELECT p.oid::regprocedure AS sig, p.prokind FROM pg_proc p
           JOIN pg_namespace n ON n.oid = p.pronamespace
           WHERE n.nspname = current_schema() ORDER BY p.prokind LOOP
    EXECUTE format('DROP %s IF EXISTS %s CASCADE',
                   CASE r.prokind WHEN 'a' THEN 'AGGREGATE' WHEN 'p' THEN 'PROCEDURE'
                                  ELSE 'FUNCTION' END, r.sig);
  END LOOP;
END $drop$)";

QString clientProgram(const QString& name) {
    const QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        throw DbError(QStringLiteral("找不到数据库服务器的程序%1,请在这台电脑上安装PostgreSQL的"
                                     "客户端程序。")
                          .arg(name)
                          .toStdString());
    return path;
}

struct ClientRun {
    bool ok = false;        // ended by itself with exit code 0
    bool canceled = false;  // stopped because `tick` said so
    QString errors;         // what it wrote on its error channel
};

// Runs one of the server's client programs to its end. `tick` sees the lines it wrote since the
// last call (on `channel`) about ten times a second and answers whether to go on; a false answer
// stops the program.
ClientRun runClient(const QString& program, const QStringList& args, const QString& password,
                    QProcess::ProcessChannel channel,
                    const std::function<bool(const QStringList& lines)>& tick) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!password.isEmpty()) env.insert("PGPASSWORD", password);
    env.insert("PGCLIENTENCODING", "UTF8");
    // Its progress lines are read by their words.
    env.insert("LC_MESSAGES", "C");
    env.remove("LANGUAGE");
    p.setProcessEnvironment(env);
    p.start(clientProgram(program), args);
    if (!p.waitForStarted())
        throw DbError(QStringLiteral("无法启动数据库服务器的程序%1:%2")
                          .arg(program, p.errorString())
                          .toStdString());
    ClientRun run;
    QByteArray pending;
    QByteArray errors;
    auto readLines = [&] {
        const QByteArray out = channel == QProcess::StandardError ? p.readAllStandardError()
                                                                  : p.readAllStandardOutput();
        QByteArray other = channel == QProcess::StandardError ? p.readAllStandardOutput()
                                                              : p.readAllStandardError();
        if (channel == QProcess::StandardError)
            errors += out;
        else
            errors += other;
        pending += out;
        QStringList lines;
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            lines << QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
        }
        return lines;
    };
    for (;;) {
        const bool finished = p.waitForFinished(100);
        const QStringList lines = readLines();
        if (finished || p.state() == QProcess::NotRunning) break;
        if (tick && !tick(lines)) {
            p.kill();
            p.waitForFinished(-1);
            run.canceled = true;
            return run;
        }
    }
    run.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    run.errors = QString::fromUtf8(errors).trimmed();
    if (!run.ok) qWarning("%s: %s", qPrintable(program), qPrintable(run.errors));
    return run;
}

// The words the person reads of a failed program: its error lines, without the progress lines.
QString errorLines(const QString& errors) {
    QStringList out;
    for (const QString& line : errors.split('\n'))
        if (line.contains(QLatin1String("error"), Qt::CaseInsensitive) ||
            line.contains(QLatin1String("FATAL")))
            out << line.trimmed();
    return (out.isEmpty() ? errors.section('\n', -3) : out.join('\n')).trimmed();
}

// What the backup's table of contents lists.
struct Contents {
    std::set<QString> objects;  // tables and views (lower case)
    int dataEntries = 0;        // tables whose rows it holds
};

Contents readContents(const QString& file, const QString& damaged) {
    QString listing;
    QProcess p;
    p.start(clientProgram("pg_restore"), {"--list", file});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("pg_restore --list: %s", p.readAllStandardError().constData());
        throw E(E::NotDatabase, damaged);
    }
    listing = QString::fromUtf8(p.readAllStandardOutput());
    // "215; 1259 16390 TABLE public tb_fyxx wy", "3401; 0 16390 TABLE DATA public tb_fyxx wy"
    static const QRegularExpression entry(QStringLiteral("^\\d+; \\d+ \\d+ (.*)$"));
    Contents c;
    for (const QString& line : listing.split('\n')) {
        const auto m = entry.match(line.trimmed());
        if (!m.hasMatch()) continue;
        const QStringList words = m.captured(1).split(' ');
        if (words.value(0) == "TABLE" && words.value(1) == "DATA")
            ++c.dataEntries;
        else if (words.value(0) == "TABLE" || words.value(0) == "VIEW")
            c.objects.insert(words.value(2).toLower());
    }
    return c;
}

// One table's rows in the backup, as the replay script's COPY block gives them.
struct CopiedTable {
    QStringList columns;
    QList<QStringList> rows;
    qint64 count = 0;
};

QString unescapeCopy(const QString& v) {
    if (v == QLatin1String("\\N")) return {};
    QString out;
    for (int i = 0; i < v.size(); ++i) {
        if (v[i] != '\\' || i + 1 >= v.size()) {
            out += v[i];
            continue;
        }
        const QChar n = v[++i];
        out += n == 't' ? QChar('\t') : n == 'n' ? QChar('\n') : n == 'r' ? QChar('\r') : n;
    }
    return out;
}

// The rows of a few tables, read from the backup without restoring it. `keepRows`: the tables
// whose rows are kept (the others are counted).
std::map<QString, CopiedTable> readTables(const QString& file, const QStringList& tables,
                                          const QStringList& keepRows, const QString& damaged) {
    QStringList args{"--data-only", "--file=-"};
    for (const QString& t : tables) args << "--table=" + t;
    args << file;
    QProcess p;
    p.start(clientProgram("pg_restore"), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning("pg_restore: %s", p.readAllStandardError().constData());
        throw E(E::NotDatabase, damaged);
    }
    static const QRegularExpression copy(
        QStringLiteral("^COPY [^ ]*?\\.?(\\w+) \\((.*)\\) FROM stdin;$"));
    std::map<QString, CopiedTable> out;
    CopiedTable* current = nullptr;
    bool keep = false;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        if (current) {
            if (line == QLatin1String("\\.")) {
                current = nullptr;
                continue;
            }
            ++current->count;
            if (keep) {
                QStringList cells = line.split('\t');
                for (QString& c : cells) c = unescapeCopy(c);
                current->rows << cells;
            }
            continue;
        }
        const auto m = copy.match(line);
        if (!m.hasMatch()) continue;
        const QString table = m.captured(1).toLower();
        current = &out[table];
        keep = keepRows.contains(table);
        for (const QString& c : m.captured(2).split(','))
            current->columns << c.trimmed().remove('"').toLower();
    }
    return out;
}

QString cell(const CopiedTable& t, const QStringList& row, const QString& column) {
    return row.value(int(t.columns.indexOf(column)));
}

struct Inspected {
    BackupSummary summary;
    Contents contents;
};

Inspected inspect(const QString& file) {
    if (!QFileInfo(file).isFile())
        throw E(E::CannotOpen, QStringLiteral("找不到所选文件:%1").arg(file));
    if (TDm::hasDatabaseHeader(file))
        throw E(E::NotOurs,
                QStringLiteral("所选文件是单机数据文件的备份,不能恢复到数据库服务器:%1").arg(file));
    if (!isServerBackup(file))
        throw E(E::NotDatabase, QStringLiteral("所选文件不是数据库文件:%1").arg(file));
    const QString damaged = QStringLiteral("所选文件不是数据库文件或已经损坏:%1").arg(file);
    Inspected in;
    in.contents = readContents(file, damaged);
    const auto& objects = in.contents.objects;
    if (!objects.count("tb_sys_version"))
        throw E(E::NotOurs, QStringLiteral("所选文件不是本系统的数据文件:%1").arg(file));
    QStringList tables{"tb_sys_version", "tb_sys_param", "tb_fyxx"};
    if (objects.count("tb_2_cnjl")) tables << "tb_2_cnjl";
    auto held = readTables(file, tables, {"tb_sys_version", "tb_sys_param"}, damaged);
    BackupSummary& s = in.summary;
    const CopiedTable& versions = held["tb_sys_version"];
    for (const QStringList& row : versions.rows)
        s.version = std::max(s.version, cell(versions, row, "version").toInt());
    checkBackupSchema(
        s.version, [&](const QString& name) { return objects.count(name) > 0; }, file);
    // The office's own name: the first entry of the "单位" list.
    const CopiedTable& params = held["tb_sys_param"];
    qint64 first = -1;
    for (const QStringList& row : params.rows) {
        if (cell(params, row, "csmc") != QStringLiteral("单位")) continue;
        const qint64 bh = cell(params, row, "bh").toLongLong();
        if (first >= 0 && bh >= first) continue;
        first = bh;
        s.office = cell(params, row, "csz").trimmed();
    }
    s.houses = held["tb_fyxx"].count;
    if (objects.count("tb_2_cnjl")) s.payments = held["tb_2_cnjl"].count;
    return in;
}

}  // namespace

QString dropEverythingStatement() {
    return QString::fromUtf8(kDropAll);
}

bool isServerBackup(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(5) == QByteArray("PGDMP");
}

BackupSummary inspectServerBackup(const QString& file) {
    return inspect(file).summary;
}

bool backupServerData(TDm& dm, const QString& file, const TDm::ProgressFn& progress) {
    const ServerConnection server = ServerConnection::parse(dm.options().path);
    removeLeftovers(QFileInfo(file).absolutePath());
    // Written beside the target and moved there whole: a failed or cancelled backup leaves an
    // earlier backup of the same name as it was.
    const QString work = workFileName(file, "part");
    struct Removed {
        QString file;
        ~Removed() { QFile::remove(file); }
    } cleanup{work};
    if (!createOwnerOnlyFile(work))
        throw DbError(QStringLiteral("无法写入备份文件:%1\n%2")
                          .arg(file, cannotCreateReason(work))
                          .toStdString());
    const int tables =
        int(dm.integer("SELECT COUNT(*) FROM information_schema.tables "
                       "WHERE table_schema = current_schema() AND table_type = 'BASE TABLE'"));
    int dumped = 0;
    const ClientRun run =
        runClient("pg_dump",
                  {"--format=custom", "--verbose", "--no-password", "--file=" + work,
                   "--dbname=" + server.clientText()},
                  server.password, QProcess::StandardError, [&](const QStringList& lines) {
                      for (const QString& line : lines)
                          if (line.contains(QLatin1String("dumping contents of table"))) ++dumped;
                      return !progress || progress(std::min(dumped, tables), tables + 1);
                  });
    if (run.canceled) return false;
    if (!run.ok)
        throw DbError(QStringLiteral("数据库服务器的备份程序没有完成:\n%1")
                          .arg(errorLines(run.errors))
                          .toStdString());
    if (progress) progress(tables, tables + 1);
    // A cancel up to here leaves an earlier backup of the same name as it was.
    if (progress && !progress(tables + 1, tables + 1)) return false;
    std::error_code ec;
    std::filesystem::rename(work.toStdString(), file.toStdString(), ec);
    if (ec)
        throw DbError(QStringLiteral("无法写入备份文件:%1\n%2")
                          .arg(file, QString::fromStdString(ec.message()))
                          .toStdString());
    return true;
}

bool restoreServerData(TDm& dm, const QString& file, const TDm::ProgressFn& progress) {
    if (dm.transactionDepth() > 0) throw DbError("a restore cannot run inside a transaction");
    const ServerConnection server = ServerConnection::parse(dm.options().path);
    const Inspected held = inspect(file);

    // The whole backup is read into the replay script first: a cut or damaged file is refused
    // here, with nothing changed.
    QTemporaryDir dir;
    const QString script = dir.filePath("restore.sql");
    ClientRun read = runClient("pg_restore", {"--no-owner", "--file=" + script, file},
                               server.password, QProcess::StandardError,
                               [&](const QStringList&) { return !progress || progress(0, 100); });
    if (read.canceled) return false;
    if (!read.ok)
        throw E(E::NotDatabase, QStringLiteral("所选文件不是数据库文件或已经损坏:%1").arg(file));
    if (progress) progress(15, 100);
    // The last moment a cancel leaves the office without a transaction to roll back.
    if (progress && !progress(20, 100)) return false;

    // One transaction: everything of the office is dropped and made again from the backup; an
    // error or a cancel (the program stopped, its connection closed) rolls all of it back.
    const int tables = std::max(held.contents.dataEntries, 1);
    int copied = 0;
    const ClientRun replay = runClient(
        "psql",
        {"--no-psqlrc", "--no-password", "--set=ON_ERROR_STOP=1", "--single-transaction",
         "--dbname=" + server.clientText(), "--command=" + dropEverythingStatement(),
         "--file=" + script},
        server.password, QProcess::StandardOutput, [&](const QStringList& lines) {
            for (const QString& line : lines)
                if (line.startsWith(QLatin1String("COPY "))) ++copied;
            return !progress || progress(20 + 75 * std::min(copied, tables) / tables, 100);
        });
    if (replay.canceled) return false;
    if (!replay.ok)
        throw DbError(QStringLiteral("数据库服务器没有完成恢复,已撤销这次恢复的全部改动。\n%1")
                          .arg(errorLines(replay.errors))
                          .toStdString());

    dm.clearStatementCache();
    // An older backup is brought up to this build's schema as any older database is at start.
    if (held.summary.version < TDm::latestSchemaVersion()) {
        TDm::Options o = dm.options();
        o.demoData = false;
        TDm upgraded(o);
    }
    // What the office holds now is checked against what the backup said it holds.
    if (dm.integer("SELECT MAX(Version) FROM Tb_SYS_Version") < held.summary.version ||
        dm.integer("SELECT COUNT(*) FROM Tb_FYXX") != held.summary.houses)
        throw DbError(
            QStringLiteral("恢复后的数据检查未通过,请重新恢复或联系技术支持。").toStdString());
    if (progress) progress(100, 100);
    return true;
}

}  // namespace wy
