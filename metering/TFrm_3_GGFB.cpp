/*
 * Edits one Tb_2_FBXX row for a total or shared meter. The constructor lays out the controls, the
 * insert column order and the required fields, and wires the place cascade so a change at any
 * level marks the record dirty. fillLookups loads the category and fee-item lists. rowShown and
 * fieldsCleared move a row into and out of the controls. fieldValue supplies the place keys, the
 * category and a zero house for columns that no control is bound to. After a save, afterWrite
 * marks the meter installed when houses are already linked to it; Btn_AZ links houses and proposes
 * a 1/N coefficient.
 */
#include "metering/TFrm_3_GGFB.h"

#include "metering/Quantity.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_3_GGFB);

TFrm_3_GGFB::TFrm_3_GGFB(Context& ctx)
    : RecordEditor(ctx, "TFrm_3_GGFB", QStringLiteral("§总表|公共表§"), "Tb_2_FBXX"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("系统编号:"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("所属小区:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("所属楼栋:"))),
      Cmb_DYMC(add(ControlKind::Combo, "Cmb_DYMC", QStringLiteral("所属单元:"))),
      Cmb_LCMC(add(ControlKind::Combo, "Cmb_LCMC", QStringLiteral("所属楼层:"))),
      Cmb_FBLB(add(ControlKind::Combo, "Cmb_FBLB", QStringLiteral("费表类别:"))),
      Cmb_FBXZ(add(ControlKind::Combo, "Cmb_FBXZ", QStringLiteral("费表性质:"))),
      Edt_FBBH(add(ControlKind::Edit, "Edt_FBBH", QStringLiteral("费表编号:"))),
      Edt_FBMC(add(ControlKind::Edit, "Edt_FBMC", QStringLiteral("费表名称:"))),
      Cmb_SFFX(add(ControlKind::Combo, "Cmb_SFFX", QStringLiteral("收费费项:"))),
      Edt_FTXS(add(ControlKind::Edit, "Edt_FTXS", QStringLiteral("分摊系数:"))),
      Btn_AZ(add(ControlKind::Button, "Btn_AZ", QStringLiteral("安 装"))),
      place_(ctx.dm, Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC, {{}, false}) {
    // Edt_BH only displays currentKey(), which rowShown and fieldsCleared write into it, so typing
    // into it is blocked.
    Edt_BH.setReadOnly(true);
    Btn_AZ.setHint(QStringLiteral("指定此费表的住户范围，用于自动计算住户的分摊费用、、、"));
    // The insert's column order; the place columns come from the cascade.
    addField("FBBH", Edt_FBBH);
    addField("FBMC", Edt_FBMC);
    // These ten place columns have no control of their own; fieldValue answers each of them from
    // the cascade's current selection.
    for (const char* c :
         {"XQBH", "XQMC", "LDBH", "LDMC", "LCBH", "DYBH", "FYBH", "LDXH", "LCXH", "DYXH"})
        addMappedColumn(QString::fromLatin1(c));
    addField("FBLB", Cmb_FBLB);
    addField("FBXZ", Cmb_FBXZ);
    // Every saved row gets the not-installed mark here; afterWrite can then replace it.
    addFixedColumn("AZBZ", QStringLiteral("尚未安装"));
    addMappedColumn("ZBLB");
    addField("SFFX", Cmb_SFFX);
    // The apportionment coefficient is stored in FBBZ1 as a decimal rather than as free text.
    addField("FBBZ1", Edt_FTXS, FieldKind::Decimal).format = kReadingNumber;
    addMappedColumn("LBBH");
    // The six fields the user fills in must have a value before a save is accepted.
    for (Control* c : {&Edt_FBBH, &Edt_FBMC, &Cmb_FBLB, &Cmb_FBXZ, &Cmb_SFFX, &Edt_FTXS})
        requireField(*c);
    // Each combo of the cascade reports its Change event through this window's on(). Any level
    // change, whatever the level, sets the dirty flag.
    place_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, std::move(h)); },
                [this](PlaceLevel) { setDirty(true); });
    on(Btn_AZ, Event::Click, [this] { Btn_AZClick(); });
}

// categories_ is rebuilt in the same query order as the combo items, so item i of Cmb_FBLB always
// pairs with categories_[i].
void TFrm_3_GGFB::fillLookups() {
    place_.fillEstates();
    categories_.clear();
    QStringList names;
    for (const Row& r : dm().rows("Select BH,FBMC From Tb_SYS_FBLB Order BY BH")) {
        categories_.push_back(r.integer(0));
        names << r.text(1);
    }
    Cmb_FBLB.setItems(names);
    Cmb_FBXZ.setItems({QStringLiteral("总表"), QStringLiteral("公用表")});
    // The fee items of the register, the ones standards and receivables are kept under.
    QStringList items;
    for (const Row& r : dm().rows("Select KXMC From Tb_SYS_KXLB Order By BH")) items << r.text(0);
    Cmb_SFFX.setItems(items);
}

// Gives 0 when no category is chosen (item index -1) or when the index falls outside categories_.
qint64 TFrm_3_GGFB::categoryKey() const {
    const int i = Cmb_FBLB.itemIndex();
    return i >= 0 && i < int(categories_.size()) ? categories_[i] : 0;
}

// place_.select positions all four combos from the row's stored keys. FBBZ1 goes through Quantity
// so that the coefficient is shown in the same text form that quantityText uses elsewhere.
void TFrm_3_GGFB::rowShown(const Row& row) {
    Edt_BH.setText(QString::number(currentKey()));
    place_.select(row.integer("XQBH"), row.integer("LDBH"), row.integer("DYBH"),
                  row.integer("LCBH"));
    Edt_FTXS.setText(quantityText(Quantity::fromVariant(row.value("FBBZ1"))));
}

// A cleared record shows the next key and a coefficient of 0. Refilling the estates resets the
// lower cascade levels. The three list combos are left with no selection, so the required-field
// check fails until the user picks each one.
void TFrm_3_GGFB::fieldsCleared() {
    Edt_BH.setText(QString::number(currentKey()));
    Edt_FTXS.setText(QStringLiteral("0"));
    place_.fillEstates();
    for (Control* c : {&Cmb_FBLB, &Cmb_FBXZ, &Cmb_SFFX}) c->setItemIndex(-1);
}

// A name column returns text only when its key is nonzero. An unchosen level therefore stores an
// empty name instead of whatever text the combo still shows. ZBLB stores the category's name and
// LBBH its key, both from the same selection.
QVariant TFrm_3_GGFB::fieldValue(const Field& f) const {
    const QString& c = f.column;
    if (c == "XQBH") return place_.estateKey();
    if (c == "XQMC") return place_.estateKey() ? Cmb_XQMC.text() : QString();
    if (c == "LDBH") return place_.buildingKey();
    if (c == "LDMC") return place_.buildingKey() ? Cmb_LDMC.text() : QString();
    if (c == "LCBH") return place_.floorKey();
    if (c == "DYBH") return place_.entranceKey();
    if (c == "LDXH") return place_.buildingSerial();
    if (c == "LCXH") return place_.floorSerial();
    if (c == "DYXH") return place_.entranceSerial();
    if (c == "FYBH") return 0;  // a total/shared meter belongs to no one house
    if (c == "ZBLB") return Cmb_FBLB.text();
    if (c == "LBBH") return categoryKey();
    return RecordEditor::fieldValue(f);
}

// The update runs only when Tb_2_AZDX holds at least one row for this meter. A meter with no
// linked houses keeps the not-installed mark the save just wrote.
void TFrm_3_GGFB::afterWrite(qint64 key) {
    // Re-saving a meter that already has houses keeps it installed.
    dm().exec(
        "Update Tb_2_FBXX Set AZBZ='已经安装' Where BH=? And Exists (Select 1 From Tb_2_AZDX "
        "Where FBBH=?)",
        {key, key});
}

// Adding houses to the numerator before dividing by 2×houses rounds kScale/houses to the nearest
// unit. For example, with units of ten-thousandths, 3 houses give (20000+3)/6 = 3333, which prints
// as "0.3333". 8 houses give 1250, printed "0.1250". 1 house gives 10000, printed "1.0000". Zero
// or negative counts return "0" before any division is done.
QString TFrm_3_GGFB::proposedCoefficient(qint64 houses) {
    if (houses <= 0) return QStringLiteral("0");
    // 1/N rounded half away from zero to four places, in whole ten-thousandths.
    const qint64 units = (2 * Quantity::kScale + houses) / (2 * houses);
    return QString::number(units / Quantity::kScale) + "." +
           QString::number(units % Quantity::kScale).rightJustified(4, '0');
}

// A row that has never been saved has no key for Tb_2_AZDX to refer to, so it is refused.
// Otherwise the range window opens in mode 2 on this meter. The linked houses are then counted
// whatever that window did, and the proposed coefficient is written in. Setting dirty means the
// coefficient is stored only by the next save.
void TFrm_3_GGFB::Btn_AZClick() {
    if (isNewRow()) {
        message(QStringLiteral("请先保存此费表，再指定它的住户范围！"), QStringLiteral("提示"));
        return;
    }
    openWindow("TFrm_4_FBAZ", {{"Mode", 2},
                               {"FBBH", currentKey()},
                               {"YBBH", Edt_FBBH.text().trimmed()},
                               {"YBMC", Edt_FBMC.text().trimmed()}});
    const qint64 houses =
        dm().integer("Select Count(*) As Num From Tb_2_AZDX Where FBBH=?", {currentKey()});
    Edt_FTXS.setText(proposedCoefficient(houses));
    setDirty(true);
}

}  // namespace wy
