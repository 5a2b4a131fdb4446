/*
 * Edits one owner or tenant record of Tb_SYS_KHXX together with three columns of the house it
 * belongs to. The house key comes from the opener's FYH input for a new record, or from the shown
 * row's FYBH column. showHouse reads the house's place, state, residents and charging class from
 * Uvw_FYXX into the read-only and list controls. validate guards the save. afterWrite then writes
 * the state, residents and charging class back to Tb_FYXX, with the record's key as the house's
 * YZBH.
 */
#include "registry/TFrm_2_BJKH.h"

#include "db/Lists.h"
#include "forms/CellValues.h"

namespace wy {

namespace {
// Each of the three date controls starts at this fixed day, both when the window is shown and when
// the fields are cleared for a new record.
const QString kUnknownDate = QStringLiteral("2001-01-01");
}

TFrm_2_BJKH::TFrm_2_BJKH(Context& ctx)
    : RecordEditor(ctx, "TFrm_2_BJKH", QStringLiteral("§业主资料§"), "Tb_SYS_KHXX"),
      Edt_XQMC(add(ControlKind::Edit, "Edt_XQMC", QStringLiteral("小    区:"))),
      Edt_LDMC(add(ControlKind::Edit, "Edt_LDMC", QStringLiteral("楼    栋:"))),
      Edt_FYBH(add(ControlKind::Edit, "Edt_FYBH", QStringLiteral("房    号:"))),
      Lb_FH(add(ControlKind::Label, "Lb_FH")),
      Edt_YZBH(add(ControlKind::Edit, "Edt_YZBH", QStringLiteral("业主编号:"))),
      Edt_YZMC(add(ControlKind::Edit, "Edt_YZMC", QStringLiteral("业主姓名:"))),
      Cmb_XB(add(ControlKind::Combo, "Cmb_XB", QStringLiteral("性    别:"))),
      Cmb_MZ(add(ControlKind::Combo, "Cmb_MZ", QStringLiteral("民    族:"))),
      Edt_SFZH(add(ControlKind::Edit, "Edt_SFZH", QStringLiteral("身份证号:"))),
      Dat_CSRQ(add(ControlKind::Date, "Dat_CSRQ", QStringLiteral("出生日期:"))),
      Cmb_KHLB(add(ControlKind::Combo, "Cmb_KHLB", QStringLiteral("客户类别:"))),
      Cmb_FYZT(add(ControlKind::Combo, "Cmb_FYZT", QStringLiteral("房源状态:"))),
      Cmb_JG(add(ControlKind::Combo, "Cmb_JG", QStringLiteral("籍    贯:"))),
      Edt_RZRS(add(ControlKind::Edit, "Edt_RZRS", QStringLiteral("常住人口:"))),
      Edt_YB(add(ControlKind::Edit, "Edt_YB", QStringLiteral("邮    编:"))),
      Edt_SJH(add(ControlKind::Edit, "Edt_SJH", QStringLiteral("手 机 号:"))),
      Edt_ZY(add(ControlKind::Edit, "Edt_ZY", QStringLiteral("职    业:"))),
      Edt_DH(add(ControlKind::Edit, "Edt_DH", QStringLiteral("电    话:"))),
      Edt_DPMC(add(ControlKind::Edit, "Edt_DPMC", QStringLiteral("店铺名称:"))),
      Edt_DZ(add(ControlKind::Edit, "Edt_DZ", QStringLiteral("地    址:"))),
      Dat_ZZRQ(add(ControlKind::Date, "Dat_ZZRQ", QStringLiteral("终止日期:"))),
      Dat_RZRQ(add(ControlKind::Date, "Dat_RZRQ", QStringLiteral("入住日期:"))),
      Edt_JYR(add(ControlKind::Edit, "Edt_JYR", QStringLiteral("经 营 人:"))),
      Edt_HTBH(add(ControlKind::Edit, "Edt_HTBH", QStringLiteral("合同编号:"))),
      Cmb_SFBZ(add(ControlKind::Combo, "Cmb_SFBZ", QStringLiteral("收费标准:"))) {
    // house_ stays 0 when the opener gives no FYH, and validate then refuses every save until a
    // row is shown.
    input("FYH", house_);
    setCaption(QStringLiteral("业主资料"));
    // Lb_FH carries the house key as text so that the FYBH field can save it as a number. Lb_FH
    // and Cmb_SFBZ are hidden but are still read on save.
    Lb_FH.setVisible(false);
    Cmb_SFBZ.setVisible(false);
    // The place fields are filled only by showHouse and cannot be typed into.
    for (Control* c : {&Edt_XQMC, &Edt_LDMC, &Edt_FYBH}) c->setReadOnly(true);
    setNumberField(Edt_YZBH);
    Cmb_XB.setItems({"男", "女"});
    Cmb_MZ.setItems(
        {"汉族", "维族", "回族", "蒙古族", "俄罗斯族", "哈萨克族", "克尔克孜族", "锡伯族"});
    Cmb_KHLB.setItems({"住户", "租户", "其它"});
    Cmb_JG.setItems({"新疆", "河南", "河北", "湖南", "湖北", "广东", "广西", "青海", "甘肃", "山西",
                     "陕西", "西藏", "安徽", "江西", "江苏", "山东", "吉林", "黑龙江", "辽宁"});

    // Saved columns of the record, in the order of its insert.
    addField("KHXM", Edt_YZMC).required = true;
    addField("XB", Cmb_XB);
    addField("MZ", Cmb_MZ);
    addField("CSRQ", Dat_CSRQ, FieldKind::Date);
    addField("ZJBH", Edt_SFZH);
    addField("DHHM", Edt_DH);
    addField("SJHM", Edt_SJH);
    addField("DZ", Edt_DZ);
    addField("YB", Edt_YB);
    addField("JG", Cmb_JG);
    addField("ZY", Edt_ZY);
    addField("KHLB", Cmb_KHLB);
    addField("FYBH", Lb_FH, FieldKind::Number);
    addField("DPMC", Edt_DPMC);
    addField("RZRQ", Dat_RZRQ, FieldKind::Date);
    addField("ZZRQ", Dat_ZZRQ, FieldKind::Date);
    addField("HTBH", Edt_HTBH);
    addField("JYRXM", Edt_JYR);
    // The house's own columns shown here change the house when the record is saved.
    for (Control* c : {&Cmb_FYZT, &Edt_RZRS, &Cmb_SFBZ})
        on(*c, Event::Change, [this] { setDirty(true); });
}

void TFrm_2_BJKH::FormShow() {
    // KeyColumn is set before RecordEditor::FormShow runs, so the base call looks the record up by
    // BH.
    KeyColumn = "BH";  // an opener's KHBH is the record's BH under a second name
    fillFromList(dm(), Cmb_FYZT, QStringLiteral("房态"));
    fillFromList(dm(), Cmb_SFBZ, QStringLiteral("房型"));
    // The dates are reset and the opener's key is shown before the base call, which may show a
    // stored row over them.
    for (Control* d : {&Dat_CSRQ, &Dat_ZZRQ, &Dat_RZRQ}) d->setText(kUnknownDate);
    Edt_YZBH.setText(KeyValue);
    RecordEditor::FormShow();
    Btn_ADD.setEnabled(false);
}

// house_ is updated first, so a later fieldsCleared or afterWrite uses the house now shown.
void TFrm_2_BJKH::showHouse(qint64 house) {
    house_ = house;
    Lb_FH.setText(QString::number(house));
    const Row h =
        dm().first("SELECT XQMC,LDMC,FYBH,FYZT,RZRS,FYBZ2 FROM Uvw_FYXX WHERE BH=?", {house});
    Edt_XQMC.setText(h.text("XQMC"));
    Edt_LDMC.setText(h.text("LDMC"));
    Edt_FYBH.setText(h.text("FYBH"));
    // The stored state and charging class are selected in lists filled in FormShow from the 房态 and
    // 房型 lookups.
    showInList(Cmb_FYZT, h.text("FYZT"));
    Edt_RZRS.setText(h.text("RZRS"));
    showInList(Cmb_SFBZ, h.text("FYBZ2"));
}

void TFrm_2_BJKH::rowShown(const Row& row) {
    Edt_YZBH.setText(row.text("BH"));
    // Taking the house from the row means saving an existing record updates its own house, not the
    // opener's FYH.
    showHouse(row.integer("FYBH"));
}

void TFrm_2_BJKH::fieldsCleared() {
    Edt_YZBH.setText(QString::number(currentKey()));
    for (Control* d : {&Dat_CSRQ, &Dat_ZZRQ, &Dat_RZRQ}) d->setText(kUnknownDate);
    // A cleared form keeps the last house, so a new record goes to that house. The resident count
    // is set to 0 after showHouse, because showHouse overwrites it with the house's stored count.
    showHouse(house_);
    Edt_RZRS.setText("0");
}

bool TFrm_2_BJKH::validate() {
    // A record belongs to a house, and the residents are a count.
    if (Edt_YZBH.text().trimmed().isEmpty()) return refuseAt(Edt_YZBH);
    if (Edt_YZMC.text().trimmed().isEmpty()) return refuseAt(Edt_YZMC);
    // A missing house refuses silently, with no control marked.
    if (house_ == 0) return false;
    // cellInteger must yield a value for the resident text, or the field is marked and the save
    // refused.
    return cellInteger(Edt_RZRS.text()) ? true : refuseAt(Edt_RZRS);
}

void TFrm_2_BJKH::afterWrite(qint64 key) {
    // The count is dereferenced without a check because validate has already refused any text that
    // cellInteger cannot read. The new record key becomes the house's owner number YZBH.
    dm().exec("UPDATE Tb_FYXX SET FYZT=?,YZBH=?,RZRS=?,FYBZ2=? WHERE BH=?",
              {Cmb_FYZT.text(), key, *cellInteger(Edt_RZRS.text()), Cmb_SFBZ.text(), house_});
}

void TFrm_2_BJKH::afterSaved() {
    // Shows the key the saved record got.
    Edt_YZBH.setText(QString::number(currentKey()));
}

WY_REGISTER_WINDOW(TFrm_2_BJKH);

}  // namespace wy
