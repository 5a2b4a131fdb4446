/*
 * Registers three fee-setup editors and binds their controls to columns through the shared
 * RecordEditor. After a clear, a shown row and a save, each writes the current key into its number
 * box. The receivable-summary editor hides most of its controls and supplies the period, operator
 * and status itself when it saves. The fee-item editor enables its install button only once a row
 * exists and passes that row's key to another window.
 */
#include "fees/FeeEditors.h"

#include "db/Lists.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_SFRW);
WY_REGISTER_WINDOW(TFrm_4_SFLB);
WY_REGISTER_WINDOW(TFrm_4_SFFX);

// ---- receivable summaries

TFrm_4_SFRW::TFrm_4_SFRW(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_SFRW", QStringLiteral("§应收摘要§"), "Tb_2_SFRW"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("编号"))),
      Edt_RWMC(add(ControlKind::Edit, "Edt_RWMC", QStringLiteral("应收摘要"))),
      Edt_SFQJ(add(ControlKind::Edit, "Edt_SFQJ", QStringLiteral("收费期间"))),
      Dat_JHKS(add(ControlKind::Date, "Dat_JHKS", QStringLiteral("计划开始"))),
      Dat_JHJS(add(ControlKind::Date, "Dat_JHJS", QStringLiteral("计划结束"))),
      Dat_ZDRQ(add(ControlKind::Date, "Dat_ZDRQ", QStringLiteral("制订日期"))),
      Cmb_ZKLB(add(ControlKind::Combo, "Cmb_ZKLB", QStringLiteral("费项"))) {
    // Only the summary text stays visible; the hidden controls are still bound below and still
    // saved.
    for (Control* c : {&Edt_BH, &Edt_SFQJ, &Dat_JHKS, &Dat_JHJS, &Dat_ZDRQ, &Cmb_ZKLB})
        c->setVisible(false);
    addField("RWBH", Edt_BH).keyCopy = true;
    addField("RWMC", Edt_RWMC);
    addField("SFQJ", Edt_SFQJ);
    addField("JHQSRQ", Dat_JHKS, FieldKind::Date);
    addField("JHJZRQ", Dat_JHJS, FieldKind::Date);
    addField("RWRQ", Dat_ZDRQ, FieldKind::Date);
    // These columns have no control; fieldValue supplies their values at save time.
    addMappedColumn("DJR");
    addMappedColumn("RWZT");
    addField("ZKLB", Cmb_ZKLB);
    setNumberField(Edt_BH);
}

void TFrm_4_SFRW::FormShow() {
    RecordEditor::FormShow();
    // Runs after the base show, so the three dates show today whenever the form opens.
    for (Control* d : {&Dat_JHKS, &Dat_JHJS, &Dat_ZDRQ}) d->setText(ctx().today());
}

void TFrm_4_SFRW::fillLookups() {
    fillFromList(dm(), Cmb_ZKLB, QStringLiteral("费项"));
}

void TFrm_4_SFRW::fieldsCleared() {
    Edt_BH.setText(QString::number(currentKey()));
    Edt_SFQJ.setText(ctx().today());
    // Selects the first fee item, or no item when the list is empty.
    Cmb_ZKLB.setItemIndex(Cmb_ZKLB.items().isEmpty() ? -1 : 0);
}

void TFrm_4_SFRW::rowShown(const Row&) {
    Edt_BH.setText(QString::number(currentKey()));
}

bool TFrm_4_SFRW::validate() {
    // The hidden number, period and fee item count too, so a blank one refuses the save even
    // though the user cannot see it.
    return !Edt_BH.text().trimmed().isEmpty() && !Edt_RWMC.text().trimmed().isEmpty() &&
           !Edt_SFQJ.text().trimmed().isEmpty() && !Cmb_ZKLB.text().trimmed().isEmpty();
}

QVariant TFrm_4_SFRW::fieldValue(const Field& f) const {
    // The period is the date of this save; the summary belongs to whoever saved it last.
    if (f.control == &Edt_SFQJ) return ctx().today();
    // Every save, including an update, writes the current operator and sets the status back to
    // "新任务".
    if (f.column == "DJR") return login().OperatorName;
    if (f.column == "RWZT") return QStringLiteral("新任务");
    return RecordEditor::fieldValue(f);
}

void TFrm_4_SFRW::afterSaved() {
    // After a save the period box is reset to today, matching the value that fieldValue just
    // saved.
    Edt_BH.setText(QString::number(currentKey()));
    Edt_SFQJ.setText(ctx().today());
}

// ---- fee categories

TFrm_4_SFLB::TFrm_4_SFLB(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_SFLB", QStringLiteral("§收入类别§"), "Tb_SYS_SFLB"),
      Edt_LBBH(add(ControlKind::Edit, "Edt_LBBH", QStringLiteral("类别编号"))),
      Edt_LBMC(add(ControlKind::Edit, "Edt_LBMC", QStringLiteral("类别名称"))),
      Edt_BZ(add(ControlKind::Edit, "Edt_BZ", QStringLiteral("备    注"))) {
    // The number box is not bound as a field; it only shows the key through setNumberField. Only
    // the name is required.
    addField("SFLB", Edt_LBMC);
    addField("LBBZ", Edt_BZ);
    requireField(Edt_LBMC);
    setNumberField(Edt_LBBH);
}

void TFrm_4_SFLB::fieldsCleared() {
    Edt_LBBH.setText(QString::number(currentKey()));
}
void TFrm_4_SFLB::rowShown(const Row&) {
    Edt_LBBH.setText(QString::number(currentKey()));
}
void TFrm_4_SFLB::afterSaved() {
    Edt_LBBH.setText(QString::number(currentKey()));
}

// ---- the fee-item register

TFrm_4_SFFX::TFrm_4_SFFX(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_SFFX", QStringLiteral("§收费费项§"), "Tb_SYS_KXLB"),
      Edt_FXBH(add(ControlKind::Edit, "Edt_FXBH", QStringLiteral("费项编号"))),
      Edt_FXMC(add(ControlKind::Edit, "Edt_FXMC", QStringLiteral("费项名称"))),
      Cmb_SFLB(add(ControlKind::Combo, "Cmb_SFLB", QStringLiteral("费项类别"))),
      Chk_YCFW(add(ControlKind::Check, "Chk_YCFW", QStringLiteral("属有偿服务"))),
      Btn_AZ(add(ControlKind::Button, "Btn_AZ", QStringLiteral("安 装"))) {
    Chk_YCFW.setVisible(false);
    addField("KXMC", Edt_FXMC);
    addField("SFLB", Cmb_SFLB);
    // BJ has no control and is saved with the fixed value 2.
    addFixedColumn("BJ", 2);
    addField("FTBZ", Chk_YCFW);
    requireField(Edt_FXMC);
    setNumberField(Edt_FXBH);
    on(Btn_AZ, Event::Click, [this] { Btn_AZClick(); });
}

void TFrm_4_SFFX::fillLookups() {
    QStringList categories;
    // Category names are listed in BH order, taken from the first column of each row.
    for (const Row& r : dm().rows("Select SFLB From Tb_SYS_SFLB Order By BH"))
        categories << r.text(0);
    Cmb_SFLB.setItems(categories);
}

void TFrm_4_SFFX::fieldsCleared() {
    Edt_FXBH.setText(QString::number(currentKey()));
    // The install button needs a saved row's key, so it is off on a cleared form and on again once
    // a row is shown or saved.
    Btn_AZ.setEnabled(false);
}
void TFrm_4_SFFX::rowShown(const Row&) {
    Edt_FXBH.setText(QString::number(currentKey()));
    Btn_AZ.setEnabled(true);
}
void TFrm_4_SFFX::afterSaved() {
    Edt_FXBH.setText(QString::number(currentKey()));
    Btn_AZ.setEnabled(true);
}

void TFrm_4_SFFX::Btn_AZClick() {
    // Hands the key and the trimmed name to TFrm_4_FXAZ as FXBH and FXMC.
    openWindow("TFrm_4_FXAZ", {{"FXBH", currentKey()}, {"FXMC", Edt_FXMC.text().trimmed()}});
}

}  // namespace wy
