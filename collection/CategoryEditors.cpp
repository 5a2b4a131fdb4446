#include "collection/CategoryEditors.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_JSGS);
WY_REGISTER_WINDOW(TFrm_1_TKLB);

TFrm_4_JSGS::TFrm_4_JSGS(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_JSGS", QStringLiteral("§编辑预收类别§"), "Tb_SYS_YSLB"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("类别编号:"))),
      Edt_YSLB(add(ControlKind::Edit, "Edt_YSLB", QStringLiteral("预收类别:"))),
      Edt_BZ(add(ControlKind::Edit, "Edt_BZ", QStringLiteral("备    注:"))),
      Cmb_FXLB(add(ControlKind::Combo, "Cmb_FXLB", QStringLiteral("收费项目:"))),
      Chk_MRYS(add(ControlKind::Check, "Chk_MRYS", QStringLiteral("设置为默认类别"))) {
    addField("YSLB", Edt_YSLB);
    addField("FXLB", Cmb_FXLB);
    addField("MRYS", Chk_MRYS);
    addField("BZ", Edt_BZ);
    requireField(Edt_YSLB);
    requireField(Cmb_FXLB);
    setNumberField(Edt_BH);
}

void TFrm_4_JSGS::fillLookups() {
    QStringList items;
    for (const Row& r : dm().rows("Select KXMC From Tb_SYS_KXLB Order BY BH")) items << r.text(0);
    Cmb_FXLB.setItems(items);
}

void TFrm_4_JSGS::fieldsCleared() {
    Edt_BH.setText(QString::number(currentKey()));
    Cmb_FXLB.setItemIndex(-1);
}

void TFrm_4_JSGS::rowShown(const Row&) {
    Edt_BH.setText(QString::number(currentKey()));
}

void TFrm_4_JSGS::afterWrite(qint64 key) {
    // The saved default is the only one of its fee item.
    if (Chk_MRYS.checked())
        dm().exec("Update Tb_SYS_YSLB Set MRYS=0 Where FXLB=? And BH<>?",
                  {Cmb_FXLB.text().trimmed(), key});
}

void TFrm_4_JSGS::afterSaved() {
    Edt_BH.setText(QString::number(currentKey()));
}

TFrm_1_TKLB::TFrm_1_TKLB(Context& ctx)
    : RecordEditor(ctx, "TFrm_1_TKLB", QStringLiteral("§退款类别§"), "Tb_SYS_TKLB"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("编    号:"))),
      Edt_TKLB(add(ControlKind::Edit, "Edt_TKLB", QStringLiteral("退款类别:"))),
      Edt_BZ(add(ControlKind::Edit, "Edt_BZ", QStringLiteral("备    注:"))) {
    addField("TKLB", Edt_TKLB);
    addField("BZ", Edt_BZ);
    requireField(Edt_TKLB);
    setNumberField(Edt_BH);
}

void TFrm_1_TKLB::fieldsCleared() {
    Edt_BH.setText(QString::number(currentKey()));
}
void TFrm_1_TKLB::rowShown(const Row&) {
    Edt_BH.setText(QString::number(currentKey()));
}
void TFrm_1_TKLB::afterSaved() {
    Edt_BH.setText(QString::number(currentKey()));
}

}  // namespace wy
