/*
 * The complaint window's list shows rows of Tb_2_TouSu filtered by where_, which starts out, and
 * is reset to, the open complaints (TSBZ1=0). Only an accepted search dialog replaces it. Adding
 * opens the new-complaint dialog, and handling opens the handling dialog with the row's key. Both
 * are modal calls that return before the list is refreshed back to the open complaints. Deletion
 * runs in its own transaction, and errors are shown instead of propagating.
 */
#include "auxiliary/TFrm_6_TouSu.h"

#include "auxiliary/ComplaintDialogs.h"
#include "db/TDm.h"
#include "forms/StatusPanels.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_6_TouSu);

namespace {
// Column 0 of the list is the row number that Reload adds, so selected column i lands in list
// column i+1: TSBZ1 (index 10) is column 11 and BH (index 11) is column 12.
enum { kHandledCol = 11, kKeyCol = 12 };
}

TFrm_6_TouSu::TFrm_6_TouSu(Context& ctx)
    : Window(ctx, "TFrm_6_TouSu", QStringLiteral("小区投诉管理")),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("新投诉"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("处理投诉"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("删  除"))),
      Btn_YJYS(add(ControlKind::Button, "Btn_YJYS", QStringLiteral("查  询"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("    刷  新    "))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Stu_Main(add(ControlKind::Status, "Stu_Main")) {
    style.maximized = true;
    Lv_Data.setHeaders({"序号", "投诉人", "住址", "投诉日期", "投诉主题", "登记人", "联系电话",
                        "处理日期", "处理方法", "处理意见", "负责人", "处理标志", "投诉号"});
    // Thirteen widths, one for each of the thirteen headers above.
    const int widths[] = {40, 80, 110, 80, 240, 70, 110, 80, 160, 160, 70, 60, 60};
    for (int c = 0; c < int(std::size(widths)); ++c) Lv_Data.setColWidth(c, widths[c]);
    on(Btn_Add, Event::Click, [this] { Btn_AddClick(); });
    on(Btn_Modify, Event::Click, [this] { Btn_ModifyClick(); });
    on(Lv_Data, Event::DblClick, [this] { Btn_ModifyClick(); });
    on(Btn_Delete, Event::Click, [this] { Btn_DeleteClick(); });
    on(Btn_YJYS, Event::Click, [this] { Btn_YJYSClick(); });
    on(Btn_Refresh, Event::Click, [this] { Btn_RefreshClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_6_TouSu::FormShow() {
    Stu_Main.setItems(operatorPanels(login(), QStringLiteral("操作状态")));
    Btn_RefreshClick();
}

void TFrm_6_TouSu::Btn_RefreshClick() {
    // Drops any search condition, so the refreshed list holds only the open complaints again.
    where_ = {" Where (TSBZ1=0)", {}};
    Reload();
}

void TFrm_6_TouSu::Reload() {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    // Leaves no row selected, so Modify and Delete warn until the user picks a row in the new
    // list.
    Lv_Data.setCurrent(-1);
    // where_.text carries its own leading " Where", and its values bind to the ? in it. Rows come
    // newest complaint date first, and among equal dates by descending key.
    const Rows rows =
        dm().rows("Select TSR,ZZ,TSRQ,TSZT,DJR,LXFS,CLRQ,CLFF,CLYJ,FZR,TSBZ1,BH From Tb_2_TouSu" +
                      where_.text + " Order by TSRQ Desc,BH Desc",
                  where_.values);
    int n = 0;
    for (const Row& r : rows) {
        QStringList cells{QString::number(++n)};
        for (int c = 0; c < r.size(); ++c) cells << r.text(c);
        Lv_Data.addRow(cells);
    }
    Lv_Data.endUpdate();
}

void TFrm_6_TouSu::Btn_YJYSClick() {
    // openWindow hands back the closed window. A cancelled search keeps the previous condition,
    // but the list is reloaded in either case.
    auto closed = openWindow("TFrm_9_TouSu");
    if (auto* search = dynamic_cast<TFrm_9_TouSu*>(closed.get()); search && search->accepted)
        where_ = search->condition;
    Reload();
}

void TFrm_6_TouSu::Btn_AddClick() {
    if (!canModify()) return;
    openWindow("TFrm_6_NewTS", {{"AccessLevel", AccessLevel}});
    // Refresh rather than Reload: after a new complaint the list goes back to the open ones, even
    // if a search was showing.
    Btn_RefreshClick();
}

void TFrm_6_TouSu::Btn_ModifyClick() {
    if (!canModify()) return;
    const int row = Lv_Data.row();
    if (row < 0) {
        message(QStringLiteral("没有选中投诉记录！"), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    // A complaint is handled only once, so a row flagged 1 never reaches the handling dialog.
    if (Lv_Data.cell(kHandledCol, row).trimmed() == "1") {
        message(QStringLiteral("选中投诉已经处理！"), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    openWindow("TFrm_6_EndTS",
               {{"KeyValue", Lv_Data.cell(kKeyCol, row).trimmed()}, {"AccessLevel", AccessLevel}});
    Btn_RefreshClick();
}

void TFrm_6_TouSu::Btn_DeleteClick() {
    if (!canDelete()) return;
    const int row = Lv_Data.row();
    if (row < 0) {
        message(QStringLiteral("没有选中要删除的记录！"), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    if (!askYesNo(QStringLiteral("确实要删除选中的记录吗？"))) return;
    try {
        Transaction t(dm());
        // The key is read from the hidden BH column as text and bound as an integer. Commit is
        // reached only when the delete did not throw, and the list is refreshed after either
        // outcome.
        dm().exec("Delete From Tb_2_TouSu Where BH=?",
                  {Lv_Data.cell(kKeyCol, row).trimmed().toLongLong()});
        t.commit();
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
    }
    Btn_RefreshClick();
}

}  // namespace wy
