/*
 * Opens a file with the desktop's program; when none starts, it offers to copy the file elsewhere.
 * It always returns the path where the file ends up.
 */
#include "core/OpenDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "core/Shell.h"

namespace wy {

QString openDocument(Shell& shell, const QString& file, const QString& cannotOpen) {
    if (shell.openUrl(QUrl::fromLocalFile(file).toString())) return file;
    shell.message(cannotOpen, QStringLiteral("提示"), Icon::Warning);
    const QString suffix = QFileInfo(file).suffix();
    const QString chosen =
        shell.saveFileName(QStringLiteral("另存为"), QStringLiteral("*.") + suffix, suffix);
    // An empty choice is a cancel, and choosing the file itself would copy it onto itself; in both
    // cases the original stays where it is.
    if (chosen.isEmpty() || QFileInfo(chosen) == QFileInfo(file)) {
        shell.message(QStringLiteral("文件已保存在:\n") + file);
        return file;
    }
    // Saving over a file the person chose replaces it, as every "另存为" does.
    QFile::remove(chosen);
    if (!QFile::copy(file, chosen)) {
        shell.message(
            QStringLiteral("无法保存到:\n") + chosen + QStringLiteral("\n文件已保存在:\n") + file,
            QStringLiteral("提示"), Icon::Warning);
        return file;
    }
    return chosen;
}

}  // namespace wy
