#include "db/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace wy {

namespace {
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool isDatabaseFile(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}
}  // namespace

QString cannotCreateReason(const QString& file) {
    const QFileInfo folder(QFileInfo(file).absolutePath());
    return folder.isDir() ? QStringLiteral("文件夹不允许写入:%1").arg(folder.filePath())
                          : QStringLiteral("文件夹不存在:%1").arg(folder.filePath());
}

bool createOwnerOnlyFile(const QString& file) {
#ifdef Q_OS_WIN
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    f.close();
    return f.setPermissions(kOwnerOnly);
#else
    // Made with the owner's rights only from the first moment, so no other user can open it
    // between its creation and a change of its rights.
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return ok;
#endif
}

void restrictToOwner(const QString& file) {
    QFile::setPermissions(file, kOwnerOnly);
}

QString workFileName(const QString& file, const QString& what) {
    return file + '.' + what + QString::number(QCoreApplication::applicationPid());
}

bool processRunning(qint64 pid) {
    if (pid <= 0) return false;
    if (pid == QCoreApplication::applicationPid()) return true;
#ifdef Q_OS_WIN
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h) return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    CloseHandle(h);
    return running;
#else
    // No signal is sent; a process of another user still counts as running.
    return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
#endif
}

QStringList removeLeftovers(const QString& folder) {
    static const QRegularExpression kWorkFile(
        QStringLiteral(R"(^.+\.(?:new|restore|part)(\d+)(-journal|-wal|-shm)?$)"));
    QStringList removed;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const auto m = kWorkFile.match(name);
        if (!m.hasMatch() || processRunning(m.captured(1).toLongLong())) continue;
        const QString file = dir.filePath(name);
        // A work file is a database (or still empty); a person's own "x.new2" is neither.
        if (m.captured(2).isEmpty() && QFileInfo(file).size() > 0 && !isDatabaseFile(file))
            continue;
        if (QFile::remove(file)) removed << name;
    }
    return removed;
}

}  // namespace wy
