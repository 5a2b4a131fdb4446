// The window renderer in tools/ logs in as the administrator without a password; given a data
// file, it works on a copy, so the office's file stays byte for byte as it was.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/TestDb.h"

namespace wy::test {
namespace {

QByteArray hashOf(const QString& file) {
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

TEST(WindowRenderer, WorksOnACopyOfTheDataFileItIsGiven) {
    const QString renderer = QCoreApplication::applicationDirPath() + "/../wyshot";
    if (!QFileInfo::exists(renderer)) GTEST_SKIP() << "the renderer is not built";
    QTemporaryDir dir;
    const QString data = dir.filePath("office.db");
    QFile::copy(templateDatabase(true), data);
    QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray before = hashOf(data);
    QProcess shot;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    shot.setProcessEnvironment(env);
    shot.start(renderer, {"--data", data, dir.filePath("out.png"), "TFrm_1_Corp"});
    ASSERT_TRUE(shot.waitForFinished(60000));
    EXPECT_EQ(shot.exitCode(), 0) << shot.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("out.png")));
    EXPECT_EQ(hashOf(data), before);
    EXPECT_FALSE(QFileInfo::exists(data + "-wal"));
}

}  // namespace
}  // namespace wy::test
