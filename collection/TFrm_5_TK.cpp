/*
 * Adapts MoneyRegister to refunds. It names the refund categories, gives the list's columns and
 * headers and decides when a record may be saved. Saving and deleting go to saveRefund and
 * deleteRefund. The constructor passes a date control to the base, adds a modify button and two
 * labels, and relabels the base's controls. Btn_Modify and Btn_Delete act on the list's chosen
 * row, and listed writes each listing's count and total into the labels.
 */
#include "collection/TFrm_5_TK.h"

#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_TK);

TFrm_5_TK::TFrm_5_TK(Context& ctx)
    : MoneyRegister(ctx, "TFrm_5_TK", QStringLiteral("退款管理"), "Dat_TKRQ", ControlKind::Date,
                    QStringLiteral("退款日期:")),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("  修 改  "))),
      Lb_Count(add(ControlKind::Label, "Lb_Count", QStringLiteral("退款笔数:"))),
      Lb_Total(add(ControlKind::Label, "Lb_Total", QStringLiteral("退款总额:"))) {
    Pg_Control.setItems({QStringLiteral("1、退款列表"), QStringLiteral("2、退款登记")});
    Dat_From.setCaption(QStringLiteral("退款日期从:"));
    Cmb_FindTKLB.setCaption(QStringLiteral("退款类别:"));
    Edt_TKDH.setCaption(QStringLiteral("退款编号:"));
    Cmb_TKLB.setCaption(QStringLiteral("退款类别:"));
    Edt_FWMJ.setCaption(QStringLiteral("房屋面积:"));
    Edt_PZH.setCaption(QStringLiteral("凭 证 号:"));
    Cmb_SKR.setCaption(QStringLiteral("退 款 人:"));
    on(Btn_Modify, Event::Click, [this] { Btn_ModifyClick(); });
    // Enter walks from the number to the category to the amount, and Enter on the amount saves.
    on(Edt_TKDH, Event::Enter, [this] { setFocus(Cmb_TKLB); });
    on(Cmb_TKLB, Event::Enter, [this] { setFocus(Edt_JE); });
    on(Edt_JE, Event::Enter, [this] { Save(); });
}

QStringList TFrm_5_TK::categories() {
    QStringList out;
    for (const Row& r : dm().rows("Select TKLB From Tb_SYS_TKLB Order by BH")) out << r.text(0);
    return out;
}

// Eleven columns in the same order as listHeaders; the last, BH, gets width 0 in listWidths and so
// stays hidden.
QString TFrm_5_TK::listColumns() const {
    return QStringLiteral("TKDH,TKLB,TKRQ,PZH,SKR,JE,BZ,YZFH,YZXM,FWMJ,BH");
}

QStringList TFrm_5_TK::listHeaders() const {
    return {"退款单号", "退款类别", "退款日期", "凭证号", "收款人", "金额",
            "备注",     "房号",     "业主",     "面积",   "编号"};
}

bool TFrm_5_TK::complete(const HouseMoneyRecord& r) const {
    return !r.number.isEmpty() && !r.ownerName.isEmpty() && !r.category.isEmpty();
}

QString TFrm_5_TK::incompleteText() const {
    return QStringLiteral("编号、金额是必须要输入的，否则不能保存！");
}

qint64 TFrm_5_TK::write(const HouseMoneyRecord& r) {
    return saveRefund(dm(), r);
}

void TFrm_5_TK::afterWrite() {
    message(QStringLiteral("退款信息已经被保存！"));
}

bool TFrm_5_TK::remove(qint64 key) {
    return deleteRefund(dm(), key);
}

// On the list page the chosen row's key is deleted, or 0 when no row is chosen; on the
// registration page the base decides.
qint64 TFrm_5_TK::keyToDelete() {
    if (Pg_Control.itemIndex() == kListPage) {
        const int row = listRow();
        return row < 0 ? 0 : listKey(row);
    }
    return MoneyRegister::keyToDelete();
}

void TFrm_5_TK::pageChanged() {
    // Runs before the two settings below so that they win over whatever the base set.
    MoneyRegister::pageChanged();
    // Deleting works on either page: the chosen refund of the list, or the one shown.
    Btn_Delete.setEnabled(true);
    Btn_Modify.setEnabled(Pg_Control.itemIndex() == kListPage);
}

void TFrm_5_TK::Btn_ModifyClick() {
    const int row = listRow();
    if (row < 0) {
        message(QStringLiteral("请在表格中点击选择要修改的行"), QStringLiteral("提示"),
                Icon::Warning);
        return;
    }
    OpenRecord(listKey(row));
}

// Sums JE over every listed row; three rows of 10, 20.5 and 5 show a count of 3 and a total of
// 35.5.
void TFrm_5_TK::listed(const Rows& rows) {
    Money total;
    for (const Row& r : rows) total += r.money("JE");
    Lb_Count.setCaption(QStringLiteral("退款笔数:%1").arg(rows.size()));
    Lb_Total.setCaption(QStringLiteral("退款总额:%1").arg(total.toString()));
}

}  // namespace wy
