/*
 * Finds houses by number or owner within the operator's estates and hands the chosen house's key
 * on. Btn_FindClick builds an OR of tests on FYBH, KHXM and HTBH, either exact or LIKE with the
 * typed text escaped. It fills Lv_Data, with the house key in a hidden column 0. Btn_AllClick
 * reads that key into House, opens TFrm_5_MHTZ with it when Tag is 1, and closes with mrOk.
 */
#include "reports/TFrm_9_findFY.h"

#include "db/SqlCondition.h"
#include "db/TDm.h"
#include "forms/EstateScope.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_findFY);

TFrm_9_findFY::TFrm_9_findFY(Context& ctx)
    : Window(ctx, "TFrm_9_findFY", QStringLiteral("对话框")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("请输入业主房号或姓名"))),
      Edt_FH(add(ControlKind::Edit, "Edt_FH", QStringLiteral("房号:"))),
      Edt_XM(add(ControlKind::Edit, "Edt_XM", QStringLiteral("业主:"))),
      Chk_Right(add(ControlKind::Check, "Chk_Right", QStringLiteral("精确匹配"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_Find(add(ControlKind::Button, "Btn_Find", QStringLiteral("查找"))),
      Btn_All(add(ControlKind::Button, "Btn_All", QStringLiteral("下一步"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("取消"))) {
    style.fixedSize = true;
    style.width = 520;
    style.height = 420;
    Edt_FH.setHint(QStringLiteral("输入房号后回车 譬如输入1-1-101后回车"));
    Edt_XM.setHint(QStringLiteral("输入业主名字后回车 譬如输入王五后回车"));
    Edt_FH.setMaxLength(20);
    Edt_XM.setMaxLength(20);
    // The find button is hidden; Enter in either field runs the same search.
    Btn_Find.setVisible(false);
    Lv_Data.setHeaders({QString(), QStringLiteral("房号"), QStringLiteral("业主"),
                        QStringLiteral("房名"), QStringLiteral("建筑面积")});
    // Column 0 holds BH at width 0: it is not shown, but Btn_AllClick reads the key from it.
    Lv_Data.setColWidth(0, 0);
    on(Edt_FH, Event::Enter, [this] { Btn_FindClick(); });
    on(Edt_XM, Event::Enter, [this] { Btn_FindClick(); });
    on(Btn_Find, Event::Click, [this] { Btn_FindClick(); });
    on(Btn_All, Event::Click, [this] { Btn_AllClick(); });
    on(Lv_Data, Event::DblClick, [this] { Btn_AllClick(); });
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_findFY::Btn_FindClick() {
    const QString house = Edt_FH.text().trimmed();
    const QString owner = Edt_XM.text().trimmed();
    // With both fields blank the previous list stays.
    if (house.isEmpty() && owner.isEmpty()) return;
    const bool exact = Chk_Right.checked();
    // Typed % and _ are plain characters of the text looked for.
    const auto escaped = [](QString t) {
        // The backslash is doubled first, so the backslashes added for % and _ are not doubled
        // again; "1_1" becomes "1\_1" and is searched as "%1\_1%".
        return t.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    };
    SqlCondition test;
    const auto add = [&](const QString& column, const QString& text) {
        // Tests are joined by OR; the whole test sits inside one pair of parentheses, so the
        // estate scope after it holds for every branch.
        if (!test.isEmpty()) test.add(" OR ");
        if (exact)
            test.add("(" + column + "=?)", {text});
        else
            test.add("(" + column + " Like ? ESCAPE '\\')", {QString("%" + escaped(text) + "%")});
    };
    if (!house.isEmpty()) add(QStringLiteral("FYBH"), house);
    if (!owner.isEmpty()) add(QStringLiteral("KHXM"), owner);
    // The house text is also tried as a contract number; with both fields filled the test is FYBH
    // OR KHXM OR HTBH.
    if (!house.isEmpty()) add(QStringLiteral("HTBH"), house);
    SqlCondition sql{
        QStringLiteral("Select DISTINCT BH,FYBH,KHXM,FYMC,JZMJ From Uvw_FY_KH Where (")};
    sql.add(test).add(")").add(EstateScope(dm(), login()).condition()).add(" Order By FYBH,BH");
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    for (const Row& r : dm().rows(sql.text, sql.values))
        Lv_Data.addRow({r.text(0), r.text(1), r.text(2), r.text(3), r.decimal(4).toSql()});
    Lv_Data.endUpdate();
}

void TFrm_9_findFY::Btn_AllClick() {
    int row = Lv_Data.row();
    // An empty list with no selection asks for a house number and returns to that field.
    if (row < 0 && Lv_Data.rowCount() == 0) {
        message(QStringLiteral("没有确定是哪一户房源,先输入房号后回车"));
        setFocus(Edt_FH);
        return;
    }
    if (row < 0 && Lv_Data.rowCount() > 1) {
        message(QStringLiteral("请点击选择一户房源,或直接在表格中双击房源"));
        return;
    }
    // A single listed house with none selected is taken as the choice.
    if (row < 0) row = 0;
    House = Lv_Data.cell(0, row).toLongLong();
    if (Tag == 1) openWindow("TFrm_5_MHTZ", {{"FYH", House}});
    Close(mrOk);
}

}  // namespace wy
