/*
 * Copies all data of the local SQLite file into an empty database on a server. Btn_SaveClick
 * requires a connection text and refuses unless the current engine is SQLite. It parses the text
 * to check it and to describe the target in a confirmation. It then runs moveOfficeToServer as a
 * job with progress and reports the table and row counts, or why nothing was moved.
 */
#include "admin/TFrm_1_QY.h"

#include "core/Job.h"
#include "db/MoveOffice.h"
#include "db/ServerConnection.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_1_QY);

TFrm_1_QY::TFrm_1_QY(Context& ctx)
    : Window(ctx, "TFrm_1_QY", QStringLiteral("迁移到服务器")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("§迁移到数据库服务器§"))),
      edtServer(add(ControlKind::Edit, "edtServer", QStringLiteral("数据库服务器:"))),
      lbNote(add(ControlKind::Label, "lbNote",
                 QStringLiteral("把本机数据文件中的全部数据复制到服务器上一个空的数据库,"
                                "例如:host=192.168.1.10 dbname=wygl user=wy password=…"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("迁移"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))) {
    style.fixedSize = true;
    style.width = 560;
    style.height = 200;
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    setDefaultButton(Btn_Save);
}

void TFrm_1_QY::Btn_SaveClick() {
    const QString server = edtServer.text().trimmed();
    if (server.isEmpty()) {
        message(QStringLiteral("请先填写数据库服务器!"));
        setFocus(edtServer);
        return;
    }
    // Only a local SQLite data file can be moved.
    if (dm().engine() != TDm::Engine::SQLite) {
        message(QStringLiteral("当前使用的已是数据库服务器,只有单机数据文件可以迁移。"));
        return;
    }
    try {
        // This parse only validates the text; its exception text becomes the message, and focus
        // returns to the field.
        ServerConnection::parse(server);
    } catch (const std::exception& e) {
        message(QString::fromUtf8(e.what()));
        setFocus(edtServer);
        return;
    }
    if (!askYesNo(QStringLiteral("将把本机的全部数据复制到%1,确定迁移吗?")
                      .arg(ServerConnection::parse(server).describe()),
                  QStringLiteral("迁移")))
        return;
    // Filled by the job through the captured reference and read only after a successful outcome.
    MovedOffice moved;
    Job job;
    job.title = QStringLiteral("正在迁移数据,请稍候...");
    // The copy runs on the connection the job hands in, not on dm().
    job.work = [&](TDm& own, JobProgress& progress) {
        moved = moveOfficeToServer(own, server, [&](int done, int total) {
            // The maximum is set again on every callback, so it follows the total the copy
            // reports.
            progress.setMaximum(total);
            progress.advance(done);
        });
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    if (outcome.end == JobOutcome::Canceled) {
        message(QStringLiteral("迁移已取消,服务器上的数据库未被改动。"));
        return;
    }
    if (outcome.end == JobOutcome::Failed) {
        message(QStringLiteral("迁移失败:\n") + outcome.error, QStringLiteral("警告"),
                Icon::Warning);
        return;
    }
    // The counts come from the MovedOffice returned by moveOfficeToServer.
    message(QStringLiteral("迁移完成:%1 张数据表,%2 条记录,行数和金额合计已逐表核对。\n"
                           "以后请在登录窗口的“连接设置”中选择该数据库服务器。")
                .arg(moved.tables)
                .arg(moved.rows));
}

}  // namespace wy
