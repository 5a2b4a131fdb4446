/*
 * Record editor for the meter categories in Tb_SYS_FBLB. It fills the unit and fee item lists, and
 * checks the required fields and the reading interval before handing over to the base Save. In
 * afterWrite it carries the name and fee item to the category's meters, and Btn_ZBDHClick opens
 * the installation window for the shown category. shownName_ holds the name as last shown or
 * saved, and afterWrite passes it as the old name.
 */
#include "metering/TFrm_3_FBLB.h"

#include "metering/Meters.h"
#include "metering/Quantity.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_3_FBLB);

TFrm_3_FBLB::TFrm_3_FBLB(Context& ctx)
    : RecordEditor(ctx, "TFrm_3_FBLB", QStringLiteral("§仪表类型§"), "Tb_SYS_FBLB"),
      Edt_LBBH(add(ControlKind::Edit, "Edt_LBBH", QStringLiteral("编    号:"))),
      Edt_LBMC(add(ControlKind::Edit, "Edt_LBMC", QStringLiteral("仪表类别:"))),
      Edt_MRDJ(add(ControlKind::Edit, "Edt_MRDJ", QStringLiteral("抄表频率:"))),
      Cmb_JLDW(add(ControlKind::Combo, "Cmb_JLDW", QStringLiteral("计量单位:"))),
      Cmb_SFFX(add(ControlKind::Combo, "Cmb_SFFX", QStringLiteral("对应收费项目:"))),
      Btn_ZBDH(add(ControlKind::Button, "Btn_ZBDH", QStringLiteral("装表到户&S"))),
      Lb_Step1(add(ControlKind::Label, "Lb_Step1",
                   QStringLiteral("操作步骤：1、点击[添加]按钮,录入[编号]、[仪表类别]、[计量单位]"
                                  "、[收费项目]等栏位;"))),
      Lb_Step2(add(ControlKind::Label, "Lb_Step2",
                   QStringLiteral("2、点击[保存]按钮，再点击[装表到户]按钮,在弹出的窗口中勾选房源"
                                  "后确认安装。"))),
      Lb_Hint(add(ControlKind::Label, "Lb_Hint",
                  QStringLiteral("装表到户：将此类仪表安装到所选房源，以便以后逐户抄表和收费。"))) {
    Btn_ADD.setCaption(QStringLiteral("添加&N"));
    Btn_Save.setCaption(QStringLiteral("保存&B"));
    // The number is the category's serial: meters refer to a category by it, so it is shown,
    // not typed (two workstations adding at once still get two numbers).
    Edt_LBBH.setReadOnly(true);
    // The unit list only offers choices; another unit can be typed in.
    Cmb_JLDW.setEditable(true);
    addField("FBMC", Edt_LBMC);
    addField("MRDJ", Edt_MRDJ, FieldKind::Number);
    addField("JLDW", Cmb_JLDW);
    addField("SFFX", Cmb_SFFX);
    // DSDJ and FBBZ are given fixed values rather than taken from a control.
    addFixedColumn("DSDJ", QStringLiteral("0"));
    addFixedColumn("FBBZ", 1);
    for (Control* c : {&Edt_LBMC, &Edt_MRDJ, &Cmb_JLDW, &Cmb_SFFX}) requireField(*c);
    on(Btn_Save, Event::Click, [this] { SaveClick(); });
    on(Btn_ZBDH, Event::Click, [this] { Btn_ZBDHClick(); });
}

void TFrm_3_FBLB::fillLookups() {
    Cmb_JLDW.setItems({QStringLiteral("度"), QStringLiteral("千瓦时"), QStringLiteral("立方米")});
    QStringList items;
    // The fee items are the Tb_SYS_Param values named 费项, in their BH order.
    for (const Row& r : dm().rows("Select CSZ From Tb_SYS_Param Where CSMC=? Order By BH",
                                  {QStringLiteral("费项")}))
        items << r.text(0);
    Cmb_SFFX.setItems(items);
}

void TFrm_3_FBLB::rowShown(const Row& row) {
    Edt_LBBH.setText(QString::number(currentKey()));
    shownName_ = row.text("FBMC");
    // Installation needs a stored category, so the button is enabled only once a row is shown or
    // saved.
    Btn_ZBDH.setEnabled(true);
}

void TFrm_3_FBLB::fieldsCleared() {
    Edt_LBBH.setText(QString::number(currentKey()));
    Edt_LBMC.setText({});
    Cmb_JLDW.setText({});
    Cmb_SFFX.setItemIndex(-1);
    // A new category starts with an interval of 1.
    Edt_MRDJ.setText(QStringLiteral("1"));
    shownName_.clear();
    Btn_ZBDH.setEnabled(false);
}

void TFrm_3_FBLB::SaveClick() {
    if (!validate()) {
        message(QStringLiteral("没有输入不完整，请重新补充后再保存！"), QStringLiteral("提示"));
        return;
    }
    // parseInterval accepts whole numbers from 1 to 1200, so "0" or "1.5" stop the save here.
    if (!parseInterval(Edt_MRDJ.text())) {
        message(QStringLiteral("抄表频率必须是不小于1的整数！"), QStringLiteral("提示"));
        return;
    }
    Save();
}

void TFrm_3_FBLB::afterWrite(qint64 key) {
    // Meters find their category by its key; their copies of its name and fee item follow it
    // in the same transaction, so a rename never disconnects them from reading and charging.
    carryCategoryToMeters(dm(), {key, Edt_LBMC.text().trimmed(), Cmb_SFFX.text().trimmed()},
                          shownName_);
}

void TFrm_3_FBLB::afterSaved() {
    Edt_LBBH.setText(QString::number(currentKey()));
    // The saved name becomes the old name for the next rename.
    shownName_ = Edt_LBMC.text().trimmed();
    Btn_ZBDH.setEnabled(true);
}

void TFrm_3_FBLB::Btn_ZBDHClick() {
    // Passes the category's key both as a number and as text, together with its name and fee item.
    openWindow("TFrm_4_FBAZ", {{"Mode", 1},
                               {"FBBH", currentKey()},
                               {"YBBH", QString::number(currentKey())},
                               {"YBMC", Edt_LBMC.text().trimmed()},
                               {"SFFX", Cmb_SFFX.text().trimmed()}});
}

}  // namespace wy
