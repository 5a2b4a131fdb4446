/*
 * Shows and edits one house's receivables, read from Uvw_2_ZKJL. A house is found by typing a
 * house number or owner name and pressing Enter. findHouse queries Uvw_FY_KH, lets the operator
 * pick a row, and stores house_ and owner_; every later action relies on these. Add and Modify
 * open TFrm_4_ZKBJ with the house and owner, and for Modify also the hidden XH key of the selected
 * row, then reload the list. Btn_Add stays disabled until a house is chosen, and Btn_Modify until
 * a row is selected.
 */
#include "fees/TFrm_4_CSQF.h"

#include "db/TDm.h"
#include "forms/HousePick.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_CSQF);

namespace {
// "2026-01-15" as "01.15".
QString monthDay(const QString& date) {
    // Takes the characters at positions 5–6 and 8–9: "2026-01-15" gives "01.15". Shorter text is
    // returned unchanged.
    return date.size() >= 10 ? date.mid(5, 2) + "." + date.mid(8, 2) : date;
}
}  // namespace

TFrm_4_CSQF::TFrm_4_CSQF(Context& ctx)
    : Window(ctx, "TFrm_4_CSQF", QStringLiteral("调整应收费用账簿")),
      Edt_FH(add(ControlKind::Edit, "Edt_FH", QStringLiteral("房号:"))),
      Edt_YZ(add(ControlKind::Edit, "Edt_YZ", QStringLiteral("业主:"))),
      Lb_Hint(add(ControlKind::Label, "Lb_Hint",
                  QStringLiteral("温馨提示:请在[房号]栏位输入房号后按回车键"))),
      Lv_QFXM(add(ControlKind::ListView, "Lv_QFXM")),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("添  加"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("修  改"))),
      Btn_DWFY(add(ControlKind::Button, "Btn_DWFY", QStringLiteral("定位房源"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("    关  闭    "))) {
    style.maximized = true;
    Lv_QFXM.setHeaders({QStringLiteral("顺序号"), QStringLiteral("项目名称"),
                        QStringLiteral("应收额￥"), QStringLiteral("实收额￥"),
                        QStringLiteral("欠收额￥"), QStringLiteral("摘  要"),
                        QStringLiteral("收费期间"), QString()});
    // The hidden column 7 holds XH, which Btn_ModifyClick passes as KeyValue.
    Lv_QFXM.setColWidth(7, 0);
    // Only the two fixed column names FYBH and KHXM reach findHouse from here.
    on(Edt_FH, Event::Enter, [this] { findHouse("FYBH", Edt_FH.text().trimmed()); });
    on(Edt_YZ, Event::Enter, [this] { findHouse("KHXM", Edt_YZ.text().trimmed()); });
    on(Lv_QFXM, Event::Select, [this] { Btn_Modify.setEnabled(Lv_QFXM.row() >= 0); });
    // Both events are handled, so keyboard selection and mouse clicks both update Btn_Modify.
    on(Lv_QFXM, Event::Click, [this] { Btn_Modify.setEnabled(Lv_QFXM.row() >= 0); });
    on(Btn_Add, Event::Click, [this] { Btn_AddClick(); });
    on(Btn_Modify, Event::Click, [this] { Btn_ModifyClick(); });
    on(Btn_DWFY, Event::Click, [this] { Btn_DWFYClick(); });
    on(Btn_Refresh, Event::Click, [this] { listReceivables(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_4_CSQF::FormShow() {
    // Both buttons start disabled; listReceivables enables Add once a house is set.
    Btn_Add.setEnabled(false);
    Btn_Modify.setEnabled(false);
}

void TFrm_4_CSQF::findHouse(const QString& column, const QString& value) {
    if (value.isEmpty()) return;
    // The column name is pasted into the SQL text while the value is bound, so callers must pass a
    // real column name.
    const Rows rows = dm().rows("Select BH,FYBH,YZBH,KHXM,ZJM,LDMC From Uvw_FY_KH WHERE (" +
                                    column + "=?) Order By LDMC,FYBH,BH",
                                {value});
    // More than 20 matches leaves the current house and list untouched; exactly 20 still goes to
    // the picker.
    if (rows.size() > 20) {
        message(QStringLiteral("符合条件的业主太多了！！你在下面慢慢找吧！:)"));
        return;
    }
    const std::optional<int> chosen = pickHouse(shell(), rows);
    // Cancelling the picker keeps the previous house.
    if (!chosen) return;
    const Row& r = rows[*chosen];
    Edt_FH.setText(r.text("FYBH"));
    Edt_YZ.setText(r.text("KHXM"));
    house_ = r.integer("BH");
    owner_ = r.integer("YZBH");
    listReceivables();
}

void TFrm_4_CSQF::listReceivables() {
    Lv_QFXM.beginUpdate();
    Lv_QFXM.clearRows();
    // house_ 0 means no house has been chosen, and the list is left empty.
    if (house_ != 0) {
        // n is only the displayed sequence number; the row key is XH in the last column.
        int n = 0;
        for (const Row& r : dm().rows("Select ZKLB,ZKJE,YFJE,ZKYE,ZKMC,YSRQ1,YSRQ2,XH From "
                                      "Uvw_2_ZKJL Where (FYH=?) Order By XH",
                                      {house_}))
            Lv_QFXM.addRow(
                {QString::number(++n), r.text("ZKLB"), r.money("ZKJE").toString(),
                 r.money("YFJE").toString(), r.money("ZKYE").toString(), r.text("ZKMC"),
                 monthDay(r.text("YSRQ1")) + QStringLiteral("至") + monthDay(r.text("YSRQ2")),
                 r.text("XH")});
    }
    Lv_QFXM.endUpdate();
    Btn_Add.setEnabled(house_ != 0);
    // Reloading clears the selection, so Modify waits for a new selection.
    Btn_Modify.setEnabled(false);
}

void TFrm_4_CSQF::Btn_AddClick() {
    openWindow("TFrm_4_ZKBJ", {{"Mode", "ADD"},
                               {"KeyColumn", "XH"},
                               {"FYH", house_},
                               {"YZBH", owner_},
                               {"AccessLevel", AccessLevel}});
    // The list is reloaded after openWindow returns, so an added receivable appears.
    listReceivables();
}

void TFrm_4_CSQF::Btn_ModifyClick() {
    const int row = Lv_QFXM.row();
    // Without a selected row there is no XH to pass.
    if (row < 0) return;
    openWindow("TFrm_4_ZKBJ", {{"Mode", "MODIFY"},
                               {"KeyColumn", "XH"},
                               {"KeyValue", Lv_QFXM.cell(7, row)},
                               {"FYH", house_},
                               {"YZBH", owner_},
                               {"AccessLevel", AccessLevel}});
    listReceivables();
}

void TFrm_4_CSQF::Btn_DWFYClick() {
    openWindow("TFrm_9_FYList", {{"AccessLevel", AccessLevel}});
}

}  // namespace wy
