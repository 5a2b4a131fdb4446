/*
 * Lets the operator adjust the receivables ledger in one of three ways, chosen in Cmb_TZLB.
 * Cmb_TZLBChange reshapes the one value box, Cmb_Value, for that choice: a house number, a
 * charging task from Tb_2_SFRW, or a remainder limit. Btn_NextClick then acts on the choice. The
 * first hands over to TFrm_4_CSQF. The other two ask for confirmation and call withdrawSummary or
 * writeOffRemainders, each of which does its database change and its log line inside one
 * transaction. summaries_ is filled alongside the task names, so a Cmb_Value index maps to a task
 * number only after the task branch has run.
 */
#include "fees/TFrm_11_TZYS.h"

#include "db/OperationLog.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_11_TZYS);

namespace {
const QStringList kKinds{QStringLiteral("修改某户某项收费的应收额:增大或减少"),
                         QStringLiteral("撤销某项收费:将某项收费从应收账簿中清除"),
                         QStringLiteral("零头调整:将\"欠\"几分钱的欠费额调整为0")};
// Two decimal places, as in the hint's example "0.05".
constexpr NumberFormat kLimit{2, false};
}  // namespace

TFrm_11_TZYS::TFrm_11_TZYS(Context& ctx)
    : Window(ctx, "TFrm_11_TZYS", QStringLiteral("对收费项目进行调整")),
      Cmb_TZLB(add(ControlKind::Combo, "Cmb_TZLB", QStringLiteral("调整类别:"))),
      Cmb_Value(add(ControlKind::Combo, "Cmb_Value", QStringLiteral("调整房号:"))),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("关 闭&C"))) {
    Cmb_TZLB.setItems(kKinds);
    on(Cmb_TZLB, Event::Change, [this] { Cmb_TZLBChange(); });
    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_11_TZYS::FormShow() {
    Cmb_TZLB.setItemIndex(0);
    // Called directly so that the value box matches the first kind as soon as the window opens.
    Cmb_TZLBChange();
}

void TFrm_11_TZYS::Cmb_TZLBChange() {
    const int kind = Cmb_TZLB.itemIndex();
    // The previous kind's items and selection are dropped, so withdraw never sees an index left
    // over from another kind.
    Cmb_Value.setItems({});
    Cmb_Value.setItemIndex(-1);
    if (kind == 1) {
        QStringList names;
        // Kept parallel to names: the combo's index i selects summaries_[i].
        summaries_.clear();
        for (const Row& r : dm().rows("Select RWMC,BH From Tb_2_SFRW")) {
            names << r.text(0);
            summaries_ << r.integer(1);
        }
        // Not editable, so the text is always one of the listed task names and itemIndex stays
        // meaningful.
        Cmb_Value.setEditable(false);
        Cmb_Value.setItems(names);
        Cmb_Value.setHint(QStringLiteral("请在此框中选择要调整的收费项目"));
        Cmb_Value.setCaption(QStringLiteral("调整项目:"));
    } else if (kind == 2) {
        Cmb_Value.setEditable(true);
        // With the default "0" the write-off condition (ZKYE>0) And (ZKYE<=0) matches no row.
        Cmb_Value.setText("0");
        Cmb_Value.setHint(QStringLiteral("请在此框中输入调整上限如:0.05"));
        Cmb_Value.setCaption(QStringLiteral("欠费额<=:"));
    } else {
        Cmb_Value.setEditable(true);
        Cmb_Value.setText({});
        Cmb_Value.setHint(QStringLiteral("请在此框中输入房号后点击"));
        Cmb_Value.setCaption(QStringLiteral("调整房号:"));
    }
}

void TFrm_11_TZYS::Btn_NextClick() {
    if (!canModify()) return;
    switch (Cmb_TZLB.itemIndex()) {
        case 0:
            // Only the access level is passed on; the house is looked up again in TFrm_4_CSQF.
            openWindow("TFrm_4_CSQF", {{"AccessLevel", AccessLevel}});
            Close();
            break;
        case 1:
            withdraw();
            break;
        case 2:
            writeOff();
            break;
        default:
            break;
    }
}

void TFrm_11_TZYS::withdraw() {
    const int i = Cmb_Value.itemIndex();
    // Returns without a message when no task is chosen (index -1).
    if (i < 0 || i >= summaries_.size()) return;
    if (!askYesNo(QStringLiteral("本操作将删除某项应收费用并且一旦删除不可恢复,确实执行本操作吗?")))
        return;
    // What changed goes into the operation log; the person is told only that it is done.
    try {
        // The combo text is the task name and only goes into the log line; the returned counts are
        // not shown.
        withdrawSummary(ctx(), summaries_[i], Cmb_Value.text());
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(QStringLiteral("调整已经完成!"));
    Close();
}

void TFrm_11_TZYS::writeOff() {
    // A blank limit returns silently, with no message.
    if (Cmb_Value.text().trimmed().isEmpty()) return;
    const TypedNumber n = parseTypedNumber(Cmb_Value.text(), kLimit);
    if (!n.ok()) {
        message(QStringLiteral("调整上限") + numberErrorText(n.error, kLimit),
                QStringLiteral("提示"), Icon::Warning);
        return;
    }
    const Money limit = Money::fromUnits(n.units);
    // A limit of "0.6" is refused here, while "0.05" goes on to the confirmation.
    if (limit > *Money::parse("0.5")) {
        message(QStringLiteral("清除的零头上限不能大于5角钱！"));
        return;
    }
    if (!askYesNo(QStringLiteral("确定要清除零头欠费吗？"))) return;
    try {
        writeOffRemainders(ctx(), limit);
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(QStringLiteral("调整已经完成!"));
    Close();
}

WithdrawResult withdrawSummary(Context& ctx, qint64 summary, const QString& summaryText) {
    WithdrawResult r;
    // commit is reached only if every statement and the log write succeed; an exception skips it
    // and propagates to the caller.
    Transaction t(ctx.dm);
    // Money taken on a receivable (paid, or offset against a prepayment) keeps it.
    ctx.dm.exec("Delete From Tb_2_ZKJL Where (RWBH=?) And (YFJE=0) And (ZKYE=ZKJE)", {summary});
    r.deleted = ctx.dm.affected();
    // Counted after the delete, so kept is every row of the task that survived, that is the ones
    // with money taken.
    r.kept = int(ctx.dm.integer("Select Count(*) From Tb_2_ZKJL Where RWBH=?", {summary}));
    writeLog(ctx,
             QStringLiteral("撤销应收费用：摘要=%1；删除%2笔；保留已收款%3笔")
                 .arg(summaryText)
                 .arg(r.deleted)
                 .arg(r.kept),
             LogKind::FeeChange);
    t.commit();
    return r;
}

WriteOffResult writeOffRemainders(Context& ctx, Money limit) {
    WriteOffResult r;
    Transaction t(ctx.dm);
    // The same condition and bound value feed the count and the update, so the logged total
    // describes exactly the rows changed.
    const QString where = " Where (ZKYE>0) And (ZKYE<=?)";
    const Row sum =
        ctx.dm.first("Select Count(*),sumMoney(ZKYE) From Tb_2_ZKJL" + where, {limit.toVariant()});
    r.rows = int(sum.integer(0));
    r.total = sum.money(1);
    // Example: ZKJE 100.03, YFJE 100.00, ZKYE 0.03 with a limit of 0.05 becomes ZKJE 100.00, ZKYE
    // 0.
    ctx.dm.exec("Update Tb_2_ZKJL Set ZKJE=YFJE,ZKYE=0" + where, {limit.toVariant()});
    writeLog(ctx,
             QStringLiteral("零头调整的结果使应收金额和欠收金额减少") + r.total.toString() +
                 QStringLiteral("元"),
             LogKind::FeeChange);
    t.commit();
    return r;
}

}  // namespace wy
