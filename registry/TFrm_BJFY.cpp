/*
 * Lists the houses of the chosen place, or those matching the find text, with a total row of built
 * and charged areas. From the list it opens the house editor, deletes a house or exports the rows.
 * The place cascade is remembered on each change and restored by FormShow. A building choice, each
 * change of the find text and each edit or delete rebuild the list through Btn_RefreshClick. The
 * selected house is known only by the hidden BH cell in column kHouseColumn.
 */
#include "registry/TFrm_BJFY.h"

#include "db/TDm.h"
#include "db/TextSearch.h"
#include "registry/HouseOrder.h"
#include "registry/HouseReferences.h"
#include "registry/RememberedPlace.h"
#include "reports/output/ExcelExport.h"

namespace wy {

TFrm_BJFY::TFrm_BJFY(Context& ctx)
    : Window(ctx, "TFrm_BJFY", QStringLiteral("小区房源信息")),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼栋:"))),
      Cmb_DYMC(add(ControlKind::Combo, "Cmb_DYMC", QStringLiteral("单元:"))),
      Cmb_LCMC(add(ControlKind::Combo, "Cmb_LCMC", QStringLiteral("楼层:"))),
      Edt_CZ(add(ControlKind::Edit, "Edt_CZ", QStringLiteral("查找:"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("添加单房"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("房源修改"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("    删除房源    "))),
      Btn_Excel(add(ControlKind::Button, "Btn_Excel", QStringLiteral("导出Excel"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      place_(ctx.dm, Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC,
             {PlaceCascade::EntranceLabel::NumberOrBlock, true}) {
    style.maximized = true;
    Lv_Data.setHeaders({"序号", "房号", "房源名称", "建筑面积", "收费面积", "房源户型", "房源朝向",
                        "房源性质", "房源状态", "单价", "总价", ""});
    const int widths[] = {50, 90, 140, 80, 80, 80, 70, 70, 70, 60, 70, 0};
    // Twelve widths cover the row number and the eleven selected columns; BH lands in column 11,
    // kHouseColumn, whose width 0 hides it.
    for (int c = 0; c <= kHouseColumn; ++c) Lv_Data.setColWidth(c, widths[c]);
    // Choosing a building lists its houses.
    place_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, std::move(h)); },
                [this](PlaceLevel level) {
                    // Every level's change is stored, not only a building's, so FormShow can bring
                    // back the last place even when no building was chosen.
                    rememberPlace(this->ctx(), place_);
                    if (level == PlaceLevel::Building) Btn_RefreshClick();
                });
    Edt_CZ.setHint(QStringLiteral("输入房号或房源名称的一部分"));
    // Each edit of the find text runs the query again.
    on(Edt_CZ, Event::Change, [this] { Btn_RefreshClick(); });
    on(Btn_Refresh, Event::Click, [this] { Btn_RefreshClick(); });
    on(Btn_Add, Event::Click, [this] { Btn_AddClick(); });
    on(Btn_Modify, Event::Click, [this] { Btn_ModifyClick(); });
    on(Lv_Data, Event::DblClick, [this] { Btn_ModifyClick(); });
    on(Btn_Delete, Event::Click, [this] { Btn_DeleteClick(); });
    on(Btn_Excel, Event::Click, [this] { Btn_ExcelClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_BJFY::FormShow() {
    place_.fillEstates();
    // restorePlace's result alone is not enough: a restored place without a building (key 0) is
    // not listed.
    if (restorePlace(ctx(), place_) && place_.buildingKey() != 0) Btn_RefreshClick();
}

void TFrm_BJFY::Btn_RefreshClick() {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    Lv_Data.setCurrent(-1);
    // The chosen place, narrowed by what is typed into the find field; a text alone finds in
    // every estate. Without either there is nothing to list.
    Binds binds;
    QStringList where;
    if (const QString place = place_.condition(); !place.isEmpty()) where << place;
    if (const QString found = containsText({"FYBH", "FYMC"}, Edt_CZ.text(), binds);
        !found.isEmpty())
        where << found;
    if (!where.isEmpty()) {
        const Rows rows = dm().rows(
            "SELECT FYBH,FYMC,JZMJ,SYMJ,FYHX,FYCX,FYFX,FYZT,FYDJ,FYZJ,BH FROM Uvw_FYXX WHERE " +
                where.join(" And ") + " ORDER BY " + houseOrder(),
            binds);
        Decimal built, charged;
        int n = 0;
        for (const Row& r : rows) {
            QStringList cells{QString::number(++n)};
            for (int c = 0; c < r.size(); ++c) cells << r.text(c);
            Lv_Data.addRow(cells);
            built += r.decimal(2);
            charged += r.decimal(3);
        }
        // The total row has only five cells and carries no BH. The built and charged sums come
        // from row fields 2 and 3 and show in columns 3 and 4.
        Lv_Data.addRow({QStringLiteral("∑"), "", "", built.toString(2), charged.toString(2)});
    }
    Lv_Data.endUpdate();
}

qint64 TFrm_BJFY::selectedHouse() const {
    const int row = Lv_Data.row();
    // A cell with no digits converts to 0, the same value as no selection.
    return row >= 0 ? Lv_Data.cell(kHouseColumn, row).toLongLong() : 0;
}

void TFrm_BJFY::Btn_AddClick() {
    if (!canModify()) return;
    openWindow("TFrm_2_FYBJ");
    // The list is rebuilt once openWindow returns.
    Btn_RefreshClick();
}

void TFrm_BJFY::Btn_ModifyClick() {
    const qint64 house = selectedHouse();
    // The selection is checked before the permission, so this hint shows even to someone who may
    // not modify.
    if (house == 0) {
        message(QStringLiteral("请在表格中点击选择要修改的行"));
        return;
    }
    if (!canModify()) return;
    openWindow("TFrm_2_FYBJ",
               {{"KeyColumn", "BH"}, {"KeyValue", QString::number(house)}, {"Mode", "MODIFY"}});
    Btn_RefreshClick();
}

void TFrm_BJFY::Btn_DeleteClick() {
    const qint64 house = selectedHouse();
    if (house == 0) {
        message(QStringLiteral("请在表格中点击选择要删除的行"));
        return;
    }
    if (!canDelete()) return;
    if (!askYesNo(QStringLiteral("你要删除选中的行吗？"), QStringLiteral("提示"))) return;
    try {
        Transaction t(dm());
        const HouseSet one = HouseSet::house(house);
        // The use check runs inside the transaction, before any delete. A house in use returns
        // without commit and also skips the refresh at the end.
        if (const auto use = findHouseUse(dm(), one)) {
            message(houseInUseMessage(*use, one), QStringLiteral("提示"), Icon::Warning);
            return;
        }
        deleteHouses(dm(), one);
        t.commit();
    } catch (const std::exception& e) {
        // After a failure the commit is not reached; the message is shown and the list is still
        // rebuilt.
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
    }
    Btn_RefreshClick();
}

void TFrm_BJFY::Btn_ExcelClick() {
    // Every house row, not the total row; the hidden key column stays out.
    ExportListToExcel(ctx(), Lv_Data, {true, Lv_Data.colCount() - 2});
}

WY_REGISTER_WINDOW(TFrm_BJFY);

}  // namespace wy
