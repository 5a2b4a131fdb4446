/*
 * Closes a metering batch. It lists the batches whose state is not 完成, shows a check report for
 * the chosen one, then runs the closing as a background job. The buttons hold the order choose,
 * check, close: a change of batch re-enables only the check, a check enables the close and
 * disables itself, and a finished close disables the close. The combo's item index maps to
 * batches_, which is filled in the same order as the names.
 */
#include "metering/TFrm_9_JSCB.h"

#include "core/Job.h"
#include "db/TDm.h"
#include "metering/BatchClosing.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_JSCB);

TFrm_9_JSCB::TFrm_9_JSCB(Context& ctx)
    : Window(ctx, "TFrm_9_JSCB", QStringLiteral("结转抄表数据(每次全部抄完以后就结转一次)")),
      Lb_Banner(add(ControlKind::Label, "Lb_Banner",
                    QStringLiteral("结转：将本次抄表读数结转为下一次抄表的表底数"))),
      Cmb_RWMC(add(ControlKind::Combo, "Cmb_RWMC", QStringLiteral("选择抄表:"))),
      Mm_JC(add(ControlKind::Memo, "Mm_JC")),
      Btn_JC(add(ControlKind::Button, "Btn_JC", QStringLiteral("检查&S"))),
      Btn_JZ(add(ControlKind::Button, "Btn_JZ", QStringLiteral("结转&C"))),
      Btn_FJZ(add(ControlKind::Button, "Btn_FJZ", QStringLiteral("反结转&F"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭&C"))) {
    style.width = 640;
    style.height = 520;
    Mm_JC.setReadOnly(true);
    on(Cmb_RWMC, Event::Change, [this] { BatchChanged(); });
    on(Btn_JC, Event::Click, [this] { Btn_JCClick(); });
    on(Btn_JZ, Event::Click, [this] { Btn_JZClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_9_JSCB::FormShow() {
    batches_.clear();
    QStringList names;
    for (const Row& r : dm().rows("Select RWMC,BH From Tb_2_CBRW Where RWZT<>'完成' Order by BH")) {
        names << r.text(0);
        batches_.push_back(r.integer(1));
    }
    Cmb_RWMC.setItems(names);
    Cmb_RWMC.setItemIndex(-1);
    // All three stay disabled until a batch is chosen in the combo.
    for (Control* b : {&Btn_JC, &Btn_JZ, &Btn_FJZ}) b->setEnabled(false);
}

qint64 TFrm_9_JSCB::batchKey() const {
    const int i = Cmb_RWMC.itemIndex();
    // An index of -1 (nothing chosen) or one out of range gives key 0, which every handler here
    // treats as no batch.
    return i >= 0 && i < int(batches_.size()) ? batches_[i] : 0;
}

void TFrm_9_JSCB::BatchChanged() {
    Btn_JC.setEnabled(batchKey() != 0);
    Btn_JZ.setEnabled(false);
}

void TFrm_9_JSCB::Btn_JCClick() {
    if (batchKey() == 0) return;
    Mm_JC.setText(batchCheckReport(dm(), batchKey()).join('\n'));
    Btn_JZ.setEnabled(true);
    Btn_JC.setEnabled(false);
}

void TFrm_9_JSCB::Btn_JZClick() {
    if (batchKey() == 0) return;
    if (!askYesNo(QStringLiteral("结转后即彻底截止本次抄表作业,是否继续?"), QStringLiteral("提醒")))
        return;
    // Tens of thousands of meters are closed off the screen thread; a cancel closes nothing.
    Job job;
    job.title = QStringLiteral("正在结转抄表数据...");
    job.maximum = 3;
    // The batch key and date are captured by value, so the job does not touch the combo or the
    // context. It works through the jobDm that runJob passes in. closeBatch's counts advance a bar
    // whose maximum is 3.
    job.work = [batch = batchKey(), today = ctx().today()](TDm& jobDm, JobProgress& progress) {
        closeBatch(jobDm, batch, today, [&progress](int n) { progress.advance(n); });
    };
    const JobOutcome outcome = shell().runJob(dm(), job);
    // On a cancel the close button stays enabled, so the close can be started again.
    if (outcome.end == JobOutcome::Canceled) return;
    if (outcome.end == JobOutcome::Failed) {
        message(outcome.error, QStringLiteral("错误"), Icon::Error);
        return;
    }
    // Only a completed close turns the button off; a new check is needed to enable it.
    Btn_JZ.setEnabled(false);
    message(QStringLiteral("本次抄表任务结束！"), QStringLiteral("提示"));
}

}  // namespace wy
