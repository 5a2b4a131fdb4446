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

#include <algorithm>
#include <cerrno>
#include <optional>
#endif
#ifdef Q_OS_LINUX
#include <link.h>
#include <sys/sendfile.h>
#endif

namespace wy {

namespace {
constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

#ifdef Q_OS_LINUX
// Where `bytes` lie in the program's own file, if they lie in a part of it that is loaded as it is
// stored (its uncompressed resources do).
std::optional<off_t> offsetInProgramFile(const QByteArray& bytes) {
    struct Search {
        uintptr_t begin, end;
        std::optional<off_t> offset;
    } search{reinterpret_cast<uintptr_t>(bytes.constData()),
             reinterpret_cast<uintptr_t>(bytes.constData()) + uintptr_t(bytes.size()),
             {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& part = info->dlpi_phdr[i];
                const uintptr_t start = info->dlpi_addr + part.p_vaddr;
                if (part.p_type != PT_LOAD || s->begin < start || s->end > start + part.p_filesz)
                    continue;
                // The program itself is listed first and without a name; a library is not ours.
                if (info->dlpi_name && info->dlpi_name[0]) return 1;
                s->offset = off_t(part.p_offset + (s->begin - start));
                return 1;
            }
            return 0;
        },
        &search);
    return search.offset;
}
#endif

bool isDatabaseFile(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}
}  // namespace

bool writeProgramBytes(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
#ifdef Q_OS_LINUX
    // Written from the program's mapped pages, 2.2 MB of the demonstration office cost the kernel
    // 20-60 ms of processor time in one run in two on this machine (and in pieces of 64 KB still
    // 13-21 ms at busy times), copied file to file never more than 1.1 ms.
    if (const auto offset = offsetInProgramFile(bytes)) {
        const int program = ::open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        off_t from = *offset;
        while (program >= 0 && done < bytes.size()) {
            const ssize_t n = ::sendfile(fd, program, &from, size_t(bytes.size() - done));
            if (n <= 0) break;  // the rest from memory
            done += n;
        }
        if (program >= 0) ::close(program);
    }
#endif
#ifdef Q_OS_WIN
    QFile to;
    if (!to.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    return to.write(bytes) == bytes.size();
#else
    constexpr qsizetype kPiece = 64 * 1024;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd, bytes.constData() + done, std::min(kPiece, bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
#endif
}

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
