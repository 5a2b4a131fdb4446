/*
 * Backs up, restores and checks the whole data. Two radio buttons choose backup or restore.
 * OperationChange relabels the action button and proposes or clears the path, and Btn_SaveClick
 * dispatches to backup or restore. Every long operation goes through runFileJob, which runs it as
 * a percentage job and reports a cancel as false and a failure as an exception. The folder of the
 * last completed backup is remembered under backup/folder and proposes the next file.
 */
#include "admin/TFrm_1_bak.h"

#include <QFileInfo>
#include <stdexcept>

#include "core/Job.h"
#include "core/Remembered.h"
#include "db/Backup.h"
#include "db/ServerBackup.h"
#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_1_bak);

namespace {
const QString kFilter = QStringLiteral("备份文件|*.bak");
const QString kDone = QStringLiteral("操作执行成功!");
const QString kFolderKey = QStringLiteral("backup/folder");

// Runs one of the window's long operations as a job, on a connection of its own and off the
// screen thread. The file operations are told to stop through their progress function's answer
// (never by an exception thrown through the database engine). Returns false when the operation
// stopped for a cancel; a failure comes back as the exception it was.
bool runFileJob(Shell& shell, TDm& dm, const QString& title,
                const std::function<bool(TDm&, const TDm::ProgressFn&)>& work) {
    // Stays false unless the operation runs and answers true.
    bool finished = false;
    // The range of 100 matches the percentages set below.
    const Job job{title, 100, [&](TDm& own, JobProgress& progress) {
                      finished = work(own, [&progress](int done, int total) {
                          // Answering false is how the operation is told to stop.
                          if (progress.canceled()) return false;
                          // Example: 3 done of 8 gives 300/8 = 37. The multiplication is done in
                          // qint64 so large counts cannot overflow int, and a total of 0 gives 0.
                          progress.setValue(total > 0 ? int(qint64(done) * 100 / total) : 0);
                          return true;
                      });
                  }};
    const JobOutcome outcome = shell.runJob(dm, job);
    // A failure is rethrown with the job's error text, so every caller catches it as
    // std::exception.
    if (outcome.end == JobOutcome::Failed) throw std::runtime_error(outcome.error.toStdString());
    // What the operation answered counts, not whether cancel was pressed: a restore whose last
    // copy had already committed when the cancel came has replaced the data, and must say so.
    return finished;
}
}  // namespace

TFrm_1_bak::TFrm_1_bak(Context& ctx)
    : Window(ctx, "TFrm_1_bak", QStringLiteral("备份与恢复")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("§备份与恢复§"))),
      rb_bf(add(ControlKind::Radio, "rb_bf", QStringLiteral("我要做备份操作"))),
      rb_hf(add(ControlKind::Radio, "rb_hf", QStringLiteral("我要做恢复操作"))),
      lbPath(add(ControlKind::Label, "lbPath", QStringLiteral("选择备份文件路径:"))),
      edtPath(add(ControlKind::Edit, "edtPath")),
      btnBrowse(add(ControlKind::Button, "btnBrowse", QStringLiteral("浏览"))),
      lbNote(add(ControlKind::Label, "lbNote",
                 QStringLiteral("备份文件含有全部数据和操作员的密码,只有当前用户可以读取,"
                                "请妥善保管。"))),
      Btn_Check(add(ControlKind::Button, "Btn_Check", QStringLiteral("检查数据"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("备份"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))) {
    style.fixedSize = true;
    style.width = 520;
    style.height = 230;
    // Both radios share one group, so only one operation is chosen.
    rb_bf.setGroup("Operation");
    rb_hf.setGroup("Operation");
    rb_bf.setChecked(true);
    // Read-only: the path comes only from Browse or from the proposed file.
    edtPath.setReadOnly(true);
    on(rb_bf, Event::Change, [this] { OperationChange(); });
    on(rb_hf, Event::Change, [this] { OperationChange(); });
    on(btnBrowse, Event::Click, [this] { btnBrowseClick(); });
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Check, Event::Click, [this] { Btn_CheckClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    // Backup is checked by default, so the proposed backup file is shown at once.
    edtPath.setText(proposedBackupFile());
}

QString TFrm_1_bak::proposedBackupFile() {
    const QString folder = remembered(ctx(), kFolderKey);
    // Example: a remembered folder /data gives /data/wygl-<today>.bak. With no remembered folder
    // the path is empty and must be browsed.
    return folder.isEmpty() ? QString() : folder + "/wygl-" + ctx().today() + ".bak";
}

void TFrm_1_bak::OperationChange() {
    const QString caption = restoring() ? QStringLiteral("恢复") : QStringLiteral("备份");
    // Both radios fire Change on a switch; the first call relabels the button, and the second
    // finds the caption already set and returns without resetting the path again.
    if (caption == Btn_Save.caption()) return;
    Btn_Save.setCaption(caption);
    // A restore starts with an empty path, so an existing file has to be chosen.
    edtPath.setText(restoring() ? QString() : proposedBackupFile());
}

void TFrm_1_bak::btnBrowseClick() {
    const QString title = QStringLiteral("选择备份文件");
    // A restore opens an existing file; a backup picks a save name with the .bak suffix.
    edtPath.setText(restoring() ? shell().openFileName(title, kFilter)
                                : shell().saveFileName(title, kFilter, QStringLiteral(".bak")));
}

void TFrm_1_bak::Btn_SaveClick() {
    const QString file = edtPath.text().trimmed();
    if (file.isEmpty()) {
        message(QStringLiteral("请先选择备份文件路径!"));
        return;
    }
    if (restoring())
        restore(file);
    else
        backup(file);
}

void TFrm_1_bak::backup(const QString& file) {
    bool done = false;
    try {
        done =
            runFileJob(shell(), dm(), QStringLiteral("正在备份数据,请稍候..."),
                       [&](TDm& own, const TDm::ProgressFn& p) { return own.backupTo(file, p); });
    } catch (const std::exception& e) {
        message(QStringLiteral("备份失败:\n") + QString::fromUtf8(e.what()), QStringLiteral("警告"),
                Icon::Warning);
        return;
    }
    // The folder is remembered only after a completed backup.
    if (done) remember(ctx(), kFolderKey, QFileInfo(file).absolutePath());
    message(done ? kDone : QStringLiteral("备份已取消。"));
}

void TFrm_1_bak::restore(const QString& file) {
    const QString unchanged = QStringLiteral("恢复失败,现有数据未被改动。\n");
    bool done = false;
    try {
        // What the backup holds, before it replaces the whole office.
        const BackupSummary held = dm().engine() == TDm::Engine::PostgreSQL
                                       ? inspectServerBackup(file)
                                       : inspectBackup(file, dm().options().busyTimeoutMs);
        QString text =
            QStringLiteral("备份文件:%1\n单位:%2\n房源:%3 户\n")
                .arg(file, held.office.isEmpty() ? QStringLiteral("(未填写)") : held.office)
                .arg(held.houses);
        // The payment line appears only when the backup reports a count.
        if (held.payments) text += QStringLiteral("收款记录:%1 条\n").arg(*held.payments);
        text += QStringLiteral(
            "\n恢复将用备份中的数据替换现有的全部数据,现有数据将会丢失。确定恢复吗?");
        // Answering No returns without any message.
        if (!askYesNo(text, QStringLiteral("恢复"), Icon::Warning)) return;
        done = runFileJob(
            shell(), dm(), QStringLiteral("正在恢复数据,请稍候..."),
            [&](TDm& own, const TDm::ProgressFn& p) { return own.restoreFrom(file, p); });
    } catch (const std::exception& e) {  // a refused file or a failed replacement
        message(unchanged + QString::fromUtf8(e.what()), QStringLiteral("警告"), Icon::Warning);
        return;
    }
    // A false result means the restore stopped for a cancel.
    message(done ? kDone : QStringLiteral("恢复已取消,现有数据未被改动。"));
}

void TFrm_1_bak::Btn_CheckClick() {
    // Only the local data file can be checked here.
    if (dm().engine() != TDm::Engine::SQLite) {
        message(QStringLiteral("数据由数据库服务器保管,请在服务器上检查。"));
        return;
    }
    QString problem;
    try {
        // The check opens the data file by its path and does not use the job's connection.
        const QString data = dm().options().path;
        if (!runFileJob(shell(), dm(), QStringLiteral("正在检查数据,请稍候..."),
                        [&](TDm&, const TDm::ProgressFn& p) {
                            bool canceled = false;
                            problem = checkDataFile(data, [&](int done, int total) {
                                // Passes on p's answer and records whether it refused, which stops
                                // checkDataFile.
                                return !(canceled = !p(done, total));
                            });
                            // A cancel returns false, so the click ends with no message.
                            return !canceled;
                        }))
            return;
    } catch (const std::exception& e) {
        message(QStringLiteral("检查失败:\n") + QString::fromUtf8(e.what()), QStringLiteral("警告"),
                Icon::Warning);
        return;
    }
    // An empty problem text means the check found nothing.
    if (problem.isEmpty())
        message(QStringLiteral("数据检查完毕,没有发现问题。"));
    else
        message(QStringLiteral("数据检查发现数据文件已经损坏,请从最近的备份恢复,"
                               "或联系技术支持。\n") +
                    problem,
                QStringLiteral("警告"), Icon::Warning);
}

}  // namespace wy
