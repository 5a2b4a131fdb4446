/*
 * Lists payments from Uvw_2_CNJL between two dates, optionally only voided ones and only those of
 * one house, and returns the chosen one's CNXH. FormShow sets both dates to today and searches at
 * once. OK stores CNXH and closes with mrOk; Cancel closes with mrCancel.
 */
#include "collection/TFrm_9_FindDj.h"

#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_FindDj);

TFrm_9_FindDj::TFrm_9_FindDj(Context& ctx)
    : Window(ctx, "TFrm_9_FindDj", QStringLiteral("查找收费票据")),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("开票日期:"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("至"))),
      Edt_FH(add(ControlKind::Edit, "Edt_FH", QStringLiteral("开票房号:"))),
      Chk_ZF(add(ControlKind::Check, "Chk_ZF", QStringLiteral("作废票"))),
      Btn_Find(add(ControlKind::Button, "Btn_Find", QStringLiteral("查找"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("查  看"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    Lv_Data.setHeaders({QString(), QStringLiteral("开票号"), QStringLiteral("房号"),
                        QStringLiteral("业主"), QStringLiteral("开票人")});
    // Column 0 holds CNXH for Btn_OKClick to read; width 0 hides it.
    Lv_Data.setColWidth(0, 0);
    Edt_FH.setUpperCase(true);
    on(Btn_Find, Event::Click, [this] { Btn_FindClick(); });
    on(Edt_FH, Event::Enter, [this] { Btn_FindClick(); });
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Lv_Data, Event::DblClick, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_FindDj::FormShow() {
    Dat_From.setText(ctx().today());
    Dat_To.setText(ctx().today());
    Btn_FindClick();
}

void TFrm_9_FindDj::Btn_FindClick() {
    QString sql = "Select CNXH,DJH,FYBH,KHXM,JSR From Uvw_2_CNJL WHERE (SKRQ Between ? And ?)";
    Binds binds{Dat_From.text(), Dat_To.text()};
    // Unchecked, payments of every state are listed, voided ones included.
    if (Chk_ZF.checked()) sql += " And (JLZT='作废')";
    const QString house = Edt_FH.text().trimmed();
    if (!house.isEmpty()) {
        // The typed house number is matched to Tb_FYXX.FYBH, and that row's BH is compared with
        // FYH.
        sql += " And (FYH In (Select BH From Tb_FYXX Where (FYBH=?)))";
        binds << house;
    }
    // Grouping turns the view's rows into one per payment, newest number first.
    sql += " Group By CNXH,DJH,FYBH,KHXM,JSR Order By CNXH Desc";
    // Between beginUpdate and endUpdate the clearing and each added row are reported once, as a
    // refill, when the batch ends.
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    for (const Row& r : dm().rows(sql, binds))
        Lv_Data.addRow(
            {r.text("CNXH"), r.text("DJH"), r.text("FYBH"), r.text("KHXM"), r.text("JSR")});
    Lv_Data.endUpdate();
}

void TFrm_9_FindDj::Btn_OKClick() {
    if (Lv_Data.rowCount() == 0) {
        message(QStringLiteral("请先选择日期范围后点击[查找]按钮,列出单据"));
        return;
    }
    if (Lv_Data.row() < 0) {
        message(QStringLiteral("请先在表格中点选要[查看]的单据(或直接双击单据)"));
        return;
    }
    CNXH = Lv_Data.cell(0, Lv_Data.row()).toLongLong();
    Close(mrOk);
}

}  // namespace wy
