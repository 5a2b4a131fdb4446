/*
 * Two windows edit which houses a fee standard (Tb_2_AZBZ by BZBH) or a fee item (Tb_2_AZFX by
 * FXBH) applies to. Both share FeeScopeWindow, which holds the table, its key column and the saved
 * message. listHouses ticks the houses already in scope, the query button lists only those houses,
 * and save rewrites the pair of every listed row in one transaction. The standard window also
 * narrows the listed houses by its applicable-houses word.
 */
#include "fees/ScopeWindows.h"

#include "db/PreparedStatement.h"
#include "db/TDm.h"
#include "forms/HouseCheckList.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_BZAZ);
WY_REGISTER_WINDOW(TFrm_4_FXAZ);

FeeScopeWindow::FeeScopeWindow(Context& ctx, const QString& className, const QString& caption,
                               const Captions& captions, const Table& table)
    : HouseRangeWindow(ctx, className, caption, captions),
      Edt_FXBH(add(ControlKind::Edit, "Edt_FXBH", QStringLiteral("标准编号:"))),
      Edt_FXMC(add(ControlKind::Edit, "Edt_FXMC", QStringLiteral("标准名称:"))),
      table_(table) {
    style.width = 760;
    style.height = 540;
    // Both boxes only display the number and name that FormShow fills in.
    Edt_FXBH.setReadOnly(true);
    Edt_FXMC.setReadOnly(true);
}

void FeeScopeWindow::listHouses(const QString& where) {
    const QSet<qint64> inScope = houseSet(
        dm(), "Select FYH From " + table_.name + " Where " + table_.keyColumn + "=?", {owner()});
    // The place filter is appended only to a non-empty condition, so an empty where is passed on
    // without it.
    const QString filtered = where.isEmpty() ? where : where + placeFilter();
    fillHouseCheckList(dm(), Lv_Data, filtered, "FYBH",
                       [&inScope](qint64 house) { return inScope.contains(house); });
}

void FeeScopeWindow::Btn_QueryClick() {
    // Whatever the place boxes show: the houses now in scope, all ticked.
    fillHouseCheckList(dm(), Lv_Data,
                       "Where BH IN (Select FYH From " + table_.name + " Where (" +
                           table_.keyColumn + "=" + QString::number(owner()) + "))",
                       "FYBH", [](qint64) { return true; });
}

void FeeScopeWindow::Btn_SaveClick() {
    try {
        Transaction t(dm());
        PreparedStatement remove(
            dm(), "Delete From " + table_.name + " Where (" + table_.keyColumn + "=?) And (FYH=?)");
        PreparedStatement insert(
            dm(), "Insert Into " + table_.name + " (" + table_.keyColumn + ",FYH) Values(?,?)");
        // Each listed row's pair is deleted and then reinserted if ticked, so a ticked house is
        // stored once and an unticked one is removed. Houses not in the list are left untouched.
        for (int row = 0; row < Lv_Data.rowCount(); ++row) {
            const qint64 house = houseOfRow(Lv_Data, row);
            remove.run({owner(), house});
            if (Lv_Data.rowChecked(row)) insert.run({owner(), house});
        }
        t.commit();
    } catch (const std::exception& e) {
        // On failure the transaction is never committed, the error is shown, and Save stays
        // enabled for another try.
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(table_.stored, QStringLiteral("提示"));
    Btn_Save.setEnabled(false);
}

// ---- standards

namespace {
HouseRangeWindow::Captions standardCaptions() {
    HouseRangeWindow::Captions c{QStringLiteral("取消勾选&R"), QStringLiteral("适用范围&D"),
                                 QStringLiteral("确定OK&S")};
    c.close = QStringLiteral("关闭&C");
    c.allName = "Btn_QBXZ";
    c.resetName = "Btn_QXXZ";
    c.queryName = "Btn_QBYH";
    c.saveName = "Btn_AZ";
    return c;
}
HouseRangeWindow::Captions itemCaptions() {
    HouseRangeWindow::Captions c{QStringLiteral("取消选中"), QStringLiteral("收费范围"),
                                 QStringLiteral("安 装")};
    c.all = QStringLiteral("全部选中");
    c.allName = "Btn_QBXZ";
    c.resetName = "Btn_QXXZ";
    c.queryName = "Btn_QBYH";
    c.saveName = "Btn_AZ";
    return c;
}
}  // namespace

TFrm_4_BZAZ::TFrm_4_BZAZ(Context& ctx)
    : FeeScopeWindow(
          ctx, "TFrm_4_BZAZ", QStringLiteral("标准的执行范围"), standardCaptions(),
          {"Tb_2_AZBZ", "BZBH", QStringLiteral("恭喜你！已更新了本收费标准的执行范围！")}) {
    // BZBH, BZMC and BZDX are filled from the caller's inputs before FormShow and placeFilter read
    // them.
    input("BZBH", BZBH);
    input("BZMC", BZMC);
    input("BZDX", BZDX);
}

void TFrm_4_BZAZ::FormShow() {
    Edt_FXBH.setText(QString::number(BZBH));
    Edt_FXMC.setText(BZMC);
    HouseRangeWindow::FormShow();
}

QString TFrm_4_BZAZ::placeFilter() const {
    // An empty BZDX adds no condition. Otherwise only houses whose FYBZ2 equals BZDX, as a quoted
    // literal, are listed.
    return BZDX.isEmpty() ? QString() : " And (FYBZ2=" + sqlQuote(BZDX) + ")";
}

// ---- register entries

TFrm_4_FXAZ::TFrm_4_FXAZ(Context& ctx)
    : FeeScopeWindow(ctx, "TFrm_4_FXAZ", QStringLiteral("指定收费的业主范围"), itemCaptions(),
                     {"Tb_2_AZFX", "FXBH", QStringLiteral("恭喜你！费项安装成功！")}) {
    input("FXBH", FXBH);
    input("FXMC", FXMC);
    Edt_FXBH.setCaption(QStringLiteral("费项编号:"));
    Edt_FXMC.setCaption(QStringLiteral("费项名称:"));
}

void TFrm_4_FXAZ::FormShow() {
    Edt_FXBH.setText(QString::number(FXBH));
    Edt_FXMC.setText(FXMC);
    HouseRangeWindow::FormShow();
}

}  // namespace wy
