// Backup and restore of the embedded database with SQLite's online backup. A backup reads one
// snapshot of the data on a connection of its own; a restore changes the receiving database in
// one write transaction.
#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "db/Backup.h"
#include "db/DataFiles.h"
#include "db/ServerBackup.h"
#include "db/SqlFunctions.h"
#include "db/TDm.h"

namespace wy {

namespace {

// A connection of the engine itself, for work beside the program's own connection.
class RawDb {
public:
    RawDb(const QString& file, int flags, int busyTimeoutMs) {
        rc_ = sqlite3_open_v2(file.toUtf8().constData(), &db_, flags, nullptr);
        if (rc_ == SQLITE_OK) sqlite3_busy_timeout(db_, busyTimeoutMs);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3* get() const { return db_; }
    QString error() const { return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString(); }
    bool exec(const QString& sql) {
        return sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of every row as text; nothing when the statement fails.
    std::optional<QStringList> column(const QString& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK)
            return std::nullopt;
        QStringList out;
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return std::nullopt;
        return out;
    }
    // The first column of the first row as text; nothing when the statement fails.
    std::optional<QString> value(const QString& sql) {
        auto rows = column(sql);
        if (!rows) return std::nullopt;
        return rows->isEmpty() ? QString() : rows->first();
    }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

constexpr int kReadOnly = SQLITE_OPEN_READONLY;
constexpr int kReadWrite = SQLITE_OPEN_READWRITE;
constexpr int kCreate = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

// A database file and the engine's companion files.
void removeDatabaseFiles(const QString& file) {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(file + suffix);
}

struct RemovedAtEnd {
    QString file;
    ~RemovedAtEnd() { removeDatabaseFiles(file); }
};

bool sameFile(const QString& a, const QString& b) {
    QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

enum class CopyEnd { Done, Canceled };

// Copies every page of `from` into `to`. The destination changes in one write transaction that
// rolls back when the copy fails or is cancelled. Waits for another program's lock up to
// waitMs. Throws DbError with the engine's text.
CopyEnd copyPages(sqlite3* from, sqlite3* to, const TDm::ProgressFn& progress, int waitMs) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (!b) throw DbError(QString::fromUtf8(sqlite3_errmsg(to)).toStdString());
    QElapsedTimer waiting;
    int rc;
    for (;;) {
        rc = sqlite3_backup_step(b, 1024);
        if (rc == SQLITE_DONE) break;
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (!waiting.isValid()) waiting.start();
            if (waiting.elapsed() > waitMs) break;
            sqlite3_sleep(50);
            continue;
        }
        if (rc != SQLITE_OK) break;
        waiting.invalidate();
        const int total = sqlite3_backup_pagecount(b);
        if (progress && !progress(total - sqlite3_backup_remaining(b), total)) {
            sqlite3_backup_finish(b);
            return CopyEnd::Canceled;
        }
    }
    sqlite3_backup_finish(b);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw DbError(QStringLiteral("数据文件正被其他程序占用,请稍后再试。").toStdString());
    if (rc != SQLITE_DONE) throw DbError(sqlite3_errstr(rc));
    if (progress) progress(1, 1);
    return CopyEnd::Done;
}

// Reports a part of a piece of work as per cent of the whole: `from` to `to`.
TDm::ProgressFn part(const TDm::ProgressFn& progress, int from, int to) {
    if (!progress) return {};
    return [progress, from, to](int done, int total) {
        return progress(from + (total > 0 ? int(qint64(done) * (to - from) / total) : 0), 100);
    };
}

// The quick integrity check on an open connection: empty when sound. A check that `progress`
// cancels gives nothing.
std::optional<QString> quickCheck(RawDb& db, const TDm::ProgressFn& progress) {
    struct Asker {
        const TDm::ProgressFn* progress;
        bool canceled = false;
    } asker{&progress};
    if (progress)
        sqlite3_progress_handler(
            db.get(), 100000,
            [](void* p) -> int {
                auto* a = static_cast<Asker*>(p);
                a->canceled = !(*a->progress)(0, 100);
                return a->canceled ? 1 : 0;
            },
            &asker);
    auto found = db.column("PRAGMA quick_check");
    sqlite3_progress_handler(db.get(), 0, nullptr, nullptr);
    if (asker.canceled) return std::nullopt;
    if (!found) return db.error();
    if (*found == QStringList{QStringLiteral("ok")}) return QString();
    return found->mid(0, 10).join('\n');
}

QStringList schemaSteps() {
    QStringList files = QDir(":/db/sql").entryList({"*.sql"}, QDir::Files, QDir::Name);
    for (auto& f : files) f = ":/db/sql/" + f;
    return files;
}

qint64 count(RawDb& db, const QString& table) {
    return db.value("SELECT COUNT(*) FROM " + table).value_or(QString()).toLongLong();
}

bool hasTable(RawDb& db, const QString& table) {
    return count(db, "sqlite_master WHERE type='table' AND lower(name)=lower('" + table + "')") > 0;
}

}  // namespace

QStringList schemaObjects(int version) {
    static std::mutex guard;
    static std::map<int, QStringList> made;
    std::lock_guard lock(guard);
    auto it = made.find(version);
    if (it != made.end()) return it->second;
    RawDb db(":memory:", kCreate, 0);
    registerSqliteFunctions(db.get());
    for (const QString& step : schemaSteps()) {
        if (QFileInfo(step).fileName().section('_', 0, 0).toInt() > version) break;
        QFile f(step);
        f.open(QIODevice::ReadOnly);
        db.exec(QString::fromUtf8(f.readAll()));
    }
    const QStringList names =
        db.column(
              "SELECT lower(name) FROM sqlite_master WHERE type IN ('table','view') "
              "ORDER BY name")
            .value_or(QStringList());
    return made[version] = names;
}

void checkBackupSchema(int version, const std::function<bool(const QString&)>& has,
                       const QString& file) {
    using E = TDm::OpenError;
    if (version > TDm::latestSchemaVersion())
        throw E(E::Newer,
                QStringLiteral("所选文件由较新版本的程序建立(版本%1),请使用新版本的程序恢复:%2")
                    .arg(version)
                    .arg(file));
    QStringList missing;
    for (const QString& name : schemaObjects(version))
        if (!has(name)) missing << name;
    if (version < 1 || !missing.isEmpty())
        throw E(E::NotOurs,
                QStringLiteral("所选文件不是完整的备份,缺少数据表:%1\n%2")
                    .arg(missing.isEmpty() ? QStringLiteral("全部") : missing.join(", "), file));
}

BackupSummary inspectBackup(const QString& file, int busyTimeoutMs) {
    using E = TDm::OpenError;
    if (!QFileInfo(file).isFile())
        throw E(E::CannotOpen, QStringLiteral("找不到所选文件:%1").arg(file));
    if (!TDm::hasDatabaseHeader(file))
        throw E(E::NotDatabase, QStringLiteral("所选文件不是数据库文件:%1").arg(file));
    RawDb src(file, kReadOnly, busyTimeoutMs);
    const auto damaged = [&] {
        // What the engine said goes to the console; the person reads the program's own words.
        qWarning("%s: %s", qPrintable(file), qPrintable(src.error()));
        return E(E::NotDatabase, QStringLiteral("所选文件不是数据库文件或已经损坏:%1").arg(file));
    };
    if (!src.ok()) throw damaged();
    auto present =
        src.column("SELECT lower(name) FROM sqlite_master WHERE type IN ('table','view')");
    if (!present) throw damaged();
    if (!present->contains("tb_sys_version"))
        throw E(E::NotOurs, QStringLiteral("所选文件不是本系统的数据文件:%1").arg(file));
    auto version = src.value("SELECT MAX(Version) FROM Tb_SYS_Version");
    if (!version) throw damaged();
    BackupSummary s;
    s.version = version->toInt();
    checkBackupSchema(
        s.version, [&](const QString& name) { return present->contains(name); }, file);
    s.office = src.value("SELECT CSZ FROM Tb_SYS_Param WHERE CSMC='单位' ORDER BY BH LIMIT 1")
                   .value_or(QString())
                   .trimmed();
    s.houses = count(src, "Tb_FYXX");
    if (hasTable(src, "Tb_2_CNJL")) s.payments = count(src, "Tb_2_CNJL");
    return s;
}

QString checkDataFile(const QString& data, const TDm::ProgressFn& progress, int busyTimeoutMs) {
    RawDb db(data, kReadWrite, busyTimeoutMs);
    if (!db.ok())
        throw DbError(
            QStringLiteral("无法打开数据文件:%1\n%2").arg(data, db.error()).toStdString());
    return quickCheck(db, progress).value_or(QString());
}

bool backupDataFile(const QString& data, const QString& file, const TDm::ProgressFn& progress,
                    int busyTimeoutMs) {
    if (sameFile(file, data))
        throw DbError(QStringLiteral("不能备份到正在使用的数据文件:%1").arg(file).toStdString());
    const auto cannotWrite = [&](const QString& why) {
        return DbError(QStringLiteral("无法写入备份文件:%1\n%2").arg(file, why).toStdString());
    };
    removeLeftovers(QFileInfo(file).absolutePath());
    RawDb src(data, kReadWrite, busyTimeoutMs);
    // One read transaction for the check and the copy: both see the same snapshot, and saves
    // of other connections meanwhile go to the write-ahead log without disturbing it.
    if (!src.ok() || !src.exec("BEGIN") || !src.value("SELECT COUNT(*) FROM sqlite_master"))
        throw DbError(
            QStringLiteral("无法读取数据文件:%1\n%2").arg(data, src.error()).toStdString());
    const auto problem = quickCheck(src, part(progress, 0, 10));
    if (!problem) return false;
    if (!problem->isEmpty())
        throw DbError(QStringLiteral("数据检查未通过,数据文件已经损坏,备份没有进行,原有的备份文件"
                                     "未被改动。请联系技术支持。\n%1")
                          .arg(*problem)
                          .toStdString());

    // Written beside the target and moved there whole: a failed or cancelled backup leaves an
    // earlier backup of the same name as it was.
    const QString work = workFileName(file, "part");
    RemovedAtEnd cleanup{work};
    removeDatabaseFiles(work);
    if (!createOwnerOnlyFile(work)) throw cannotWrite(cannotCreateReason(work));
    {
        RawDb dst(work, kReadWrite, busyTimeoutMs);
        if (!dst.ok()) throw cannotWrite(dst.error());
        if (copyPages(src.get(), dst.get(), part(progress, 10, 100), busyTimeoutMs) ==
            CopyEnd::Canceled)
            return false;
        // A backup is one self-contained file, without a write-ahead log beside it.
        if (!dst.exec("PRAGMA journal_mode=DELETE")) throw cannotWrite(dst.error());
    }
    src.exec("COMMIT");
    // A cancel up to here leaves an earlier backup of the same name as it was.
    if (progress && !progress(100, 100)) return false;
    std::error_code ec;
    std::filesystem::rename(work.toStdString(), file.toStdString(), ec);
    if (ec) throw cannotWrite(QString::fromStdString(ec.message()));
    return true;
}

bool TDm::hasDatabaseHeader(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

sqlite3* TDm::sqliteHandle() {
    ensureOpen();
    if (options_.engine != Engine::SQLite)
        throw DbError(QStringLiteral("备份与恢复由数据库服务器完成。").toStdString());
    QVariant h = db_.driver()->handle();
    sqlite3* handle = h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3* const*>(h.constData())
                          : nullptr;
    if (!handle) throw DbError("the data file is not open");
    return handle;
}

bool TDm::backupTo(const QString& file, const ProgressFn& progress) {
    if (options_.engine == Engine::PostgreSQL) return backupServerData(*this, file, progress);
    sqliteHandle();
    return backupDataFile(options_.path, file, progress, options_.busyTimeoutMs);
}

bool TDm::restoreFrom(const QString& file, const ProgressFn& progress) {
    if (options_.engine == Engine::PostgreSQL) return restoreServerData(*this, file, progress);
    sqlite3* live = sqliteHandle();
    if (depth_ > 0) throw DbError("a restore cannot run inside a transaction");
    const int version = inspectBackup(file, options_.busyTimeoutMs).version;

    // The file is copied beside the data and checked there; nothing of the data changes yet.
    removeLeftovers(QFileInfo(options_.path).absolutePath());
    const QString work = workFileName(options_.path, "restore");
    RemovedAtEnd cleanup{work};
    removeDatabaseFiles(work);
    if (!createOwnerOnlyFile(work))
        throw DbError(QStringLiteral("无法建立临时文件:%1").arg(work).toStdString());
    {
        RawDb src(file, kReadOnly, options_.busyTimeoutMs);
        RawDb copy(work, kReadWrite, options_.busyTimeoutMs);
        if (!copy.ok())
            throw DbError(
                QStringLiteral("无法建立临时文件:%1\n%2").arg(work, copy.error()).toStdString());
        try {
            if (copyPages(src.get(), copy.get(), part(progress, 0, 40), options_.busyTimeoutMs) ==
                CopyEnd::Canceled)
                return false;
        } catch (const DbError& e) {
            throw OpenError(OpenError::NotDatabase,
                            QStringLiteral("所选文件无法读取或已经损坏:%1\n%2")
                                .arg(file, QString::fromUtf8(e.what())));
        }
        const auto problem = quickCheck(copy, part(progress, 40, 50));
        if (!problem) return false;
        if (!problem->isEmpty())
            throw OpenError(OpenError::NotDatabase,
                            QStringLiteral("所选文件已经损坏:%1").arg(file));
        copy.exec("PRAGMA journal_mode=DELETE");
        // The data's page size cannot change while it keeps its write-ahead log.
        const QString pageSize = QString::number(integer("PRAGMA page_size"));
        if (copy.value("PRAGMA page_size") != pageSize &&
            !copy.exec("PRAGMA page_size=" + pageSize + ";VACUUM"))
            throw DbError(copy.error().toStdString());
    }
    if (version < latestSchemaVersion()) {
        // An older file is brought up to this build's schema on the copy, so that the data is
        // never left half-upgraded.
        Options o;
        o.path = work;
        o.demoData = false;
        o.durable = false;
        o.busyTimeoutMs = options_.busyTimeoutMs;
        try {
            TDm upgraded(o);
        } catch (const OpenError& e) {
            throw OpenError(
                OpenError::Failed,
                QStringLiteral("所选文件无法升级到本程序的版本:%1\n%2").arg(file, e.message()));
        }
    }

    // The last moment a cancel can leave the data as it was without a copy to roll back: once
    // the last copy step is done, SQLite has committed the replacement. A cancel during the copy
    // rolls it back (the backup is finished before it is done).
    if (progress && !progress(50, 100)) return false;
    // The checked copy replaces the data in one transaction; statements prepared on the old
    // schema are forgotten.
    clearStatementCache();
    RawDb checked(work, kReadWrite, options_.busyTimeoutMs);
    if (!checked.ok()) throw DbError(checked.error().toStdString());
    if (copyPages(checked.get(), live, part(progress, 50, 100), options_.busyTimeoutMs) !=
        CopyEnd::Done)
        return false;
    // What the data holds now is checked as well: a restore that did not arrive whole says so.
    const QString problem = checkDataFile(options_.path, {}, options_.busyTimeoutMs);
    if (!problem.isEmpty())
        throw DbError(QStringLiteral("恢复后的数据检查未通过,请重新恢复或联系技术支持。\n%1")
                          .arg(problem)
                          .toStdString());
    return true;
}

}  // namespace wy
