/*
 * Links houses to a meter through check boxes in the HouseRangeWindow list. The caller sets the
 * inputs (mode, meter key, the number and name to show, fee item) before FormShow. installedHouses
 * builds, per mode, the statement of houses that already have the meter. That statement pre-ticks
 * every listing and also drives the query button. Save walks every listed row inside one
 * transaction.
 */
#include "metering/TFrm_4_FBAZ.h"

#include "db/TDm.h"
#include "forms/HouseCheckList.h"
#include "metering/Meters.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_FBAZ);

TFrm_4_FBAZ::TFrm_4_FBAZ(Context& ctx)
    : HouseRangeWindow(
          ctx, "TFrm_4_FBAZ", QStringLiteral("装表"),
          {QStringLiteral("取消勾选&R"), QStringLiteral("已安装户"), QStringLiteral("安装OK&S")}),
      Edt_YBBH(add(ControlKind::Edit, "Edt_YBBH", QStringLiteral("仪表编号:"))),
      Edt_YBMC(add(ControlKind::Edit, "Edt_YBMC", QStringLiteral("仪表名称:"))) {
    // Each input is bound by name; if the caller omits Mode, the default of 1 applies.
    input("Mode", Mode);
    input("FBBH", FBBH);
    input("YBBH", YBBH);
    input("YBMC", YBMC);
    input("SFFX", SFFX);
    Btn_Close.setCaption(QStringLiteral("关闭&C"));
    style.width = 760;
    style.height = 540;
    Edt_YBBH.setReadOnly(true);
    Edt_YBMC.setReadOnly(true);
}

void TFrm_4_FBAZ::FormShow() {
    Edt_YBBH.setText(YBBH);
    Edt_YBMC.setText(YBMC);
    HouseRangeWindow::FormShow();
}

// Mode 1 finds houses holding a per-house meter of category FBBH. Any other mode finds houses
// linked to meter FBBH in Tb_2_AZDX. The key is placed into the text as a number.
QString TFrm_4_FBAZ::installedHouses() const {
    if (Mode == 1)
        return "Select FYBH From Tb_2_FBXX Where FBXZ='户表' And LBBH=" + QString::number(FBBH);
    return "Select FYH From Tb_2_AZDX Where FBBH=" + QString::number(FBBH);
}

// The installed set is read once per listing, and a row starts ticked exactly when its house is in
// that set.
void TFrm_4_FBAZ::listHouses(const QString& where) {
    const QSet<qint64> installed = houseSet(dm(), installedHouses(), {});
    fillHouseCheckList(dm(), Lv_Data, where, " XQBH,LDBH,FYBH,BH ",
                       [&installed](qint64 house) { return installed.contains(house); });
}

// Lists only the houses that already have the meter and ticks all of them.
void TFrm_4_FBAZ::Btn_QueryClick() {
    listHouses("Where BH IN (" + installedHouses() + ")");
    checkAllRows(Lv_Data, true);
}

// In mode 1 the category is read first, so a deleted category aborts before any house changes. In
// mode 2 each row's link is deleted and re-inserted only if ticked, which leaves at most one link
// per house. Unticking every house does not reset the installed mark. Commit is reached only if
// every row succeeds.
void TFrm_4_FBAZ::Btn_SaveClick() {
    try {
        Transaction t(dm());
        const MeterCategory category = Mode == 1 ? meterCategory(dm(), FBBH) : MeterCategory{};
        if (Mode == 1 && !category.found())
            throw std::runtime_error(QStringLiteral("此仪表类型已被删除！").toStdString());
        for (int row = 0; row < Lv_Data.rowCount(); ++row) {
            const qint64 house = houseOfRow(Lv_Data, row);
            const bool ticked = Lv_Data.rowChecked(row);
            if (Mode == 1) {
                if (ticked)
                    installHouseMeter(dm(), house, category);
                else
                    removeHouseMeter(dm(), house, FBBH);
                continue;
            }
            dm().exec("Delete From Tb_2_AZDX Where (FBBH=?) And (FYH=?)", {FBBH, house});
            if (ticked) {
                dm().exec("Insert Into Tb_2_AZDX (FBBH,FYH) Values(?,?)", {FBBH, house});
                dm().exec("Update Tb_2_FBXX Set AZBZ='已经安装' Where (BH=?)", {FBBH});
            }
        }
        t.commit();
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(QStringLiteral("恭喜你！费表安装成功！"), QStringLiteral("提示"));
    Btn_Save.setEnabled(false);
}

}  // namespace wy
