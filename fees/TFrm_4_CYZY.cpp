/*
 * Edits one unit-price standard in Tb_SYS_CYZY through RecordEditor. The constructor binds
 * controls to columns with addField, in the order the save writes them. It also hides several
 * bound controls: the number, applicable houses, both dates, the pause flag and the coefficient.
 * The overridden hooks fill the combos, set defaults for a new standard, format a loaded row, add
 * checks before saving and show the key after saving. The six tiers are reached through bounds()
 * and prices(), whose index i matches columns YL/DJ for i=0 and YLZi/DJZi otherwise. Btn_Area
 * opens the scope window TFrm_4_BZAZ for the current key.
 */
#include "fees/TFrm_4_CYZY.h"

#include "db/Lists.h"
#include "fees/FeeMath.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_CYZY);

namespace {
// Prices keep four decimals (a water price such as 0.538 is common); bounds and the
// coefficient are quantities. None may be negative.
constexpr NumberFormat kUnitPrice{4, false};
// Also used for the apportionment coefficient.
constexpr NumberFormat kTierBound{4, false};

// The first entry of Cmb_SYDX; Btn_AreaClick turns it into an empty word.
const QString kAllOwners = QStringLiteral("全部业主");

// Blank text counts as 0, text that does not parse gives nullopt, and anything else gives the
// parsed units.
std::optional<qint64> units(const Control& c, NumberFormat f) {
    const TypedNumber n = parseTypedNumber(c.text(), f);
    if (n.error == NumberError::Empty) return 0;
    if (!n.ok()) return std::nullopt;
    return n.units;
}
}  // namespace

TFrm_4_CYZY::TFrm_4_CYZY(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_CYZY", QStringLiteral("§制定收费标准§"), "Tb_SYS_CYZY"),
      Edt_ZYBH(add(ControlKind::Edit, "Edt_ZYBH", QStringLiteral("标准编号"))),
      Edt_ZYMC(add(ControlKind::Edit, "Edt_ZYMC", QStringLiteral("标准名称"))),
      Cmb_KXLB(add(ControlKind::Combo, "Cmb_KXLB", QStringLiteral("收费项目"))),
      Dat_ZXRQ(add(ControlKind::Date, "Dat_ZXRQ", QStringLiteral("执行日期"))),
      Dat_JZRQ(add(ControlKind::Date, "Dat_JZRQ", QStringLiteral("截止日期"))),
      Edt_SFDJ(add(ControlKind::Edit, "Edt_SFDJ", QStringLiteral("默认单价"))),
      Cmb_JSCS(add(ControlKind::Combo, "Cmb_JSCS", QStringLiteral("计算参数"))),
      Cmb_SYDX(add(ControlKind::Combo, "Cmb_SYDX", QStringLiteral("适用对象"))),
      Edt_BZ(add(ControlKind::Edit, "Edt_BZ", QStringLiteral("备    注"))),
      Chk_ZXBZ(add(ControlKind::Check, "Chk_ZXBZ", QStringLiteral("暂停执行本标准"))),
      Edt_FTXS(add(ControlKind::Edit, "Edt_FTXS", QStringLiteral("分摊系数"))),
      edt_YL(add(ControlKind::Edit, "edt_YL", QStringLiteral("第一档用量"))),
      edt_DJ(add(ControlKind::Edit, "edt_DJ", QStringLiteral("第一档单价"))),
      edt_YLZ1(add(ControlKind::Edit, "edt_YLZ1", QStringLiteral("第二档用量"))),
      edt_DJZ1(add(ControlKind::Edit, "edt_DJZ1", QStringLiteral("第二档单价"))),
      edt_YLZ2(add(ControlKind::Edit, "edt_YLZ2", QStringLiteral("第三档用量"))),
      edt_DJZ2(add(ControlKind::Edit, "edt_DJZ2", QStringLiteral("第三档单价"))),
      edt_YLZ3(add(ControlKind::Edit, "edt_YLZ3", QStringLiteral("第四档用量"))),
      edt_DJZ3(add(ControlKind::Edit, "edt_DJZ3", QStringLiteral("第四档单价"))),
      edt_YLZ4(add(ControlKind::Edit, "edt_YLZ4", QStringLiteral("第五档用量"))),
      edt_DJZ4(add(ControlKind::Edit, "edt_DJZ4", QStringLiteral("第五档单价"))),
      edt_YLZ5(add(ControlKind::Edit, "edt_YLZ5", QStringLiteral("第六档用量"))),
      edt_DJZ5(add(ControlKind::Edit, "edt_DJZ5", QStringLiteral("第六档单价"))),
      Lb_Hint(add(ControlKind::Label, "Lb_Hint",
                  QStringLiteral("若是阶梯收费请在下面设置每一档的用量和单价，若抄表每2个月以上抄"
                                 "一次则自动乘以同样的倍数"))),
      Lb_Formula(add(ControlKind::Label, "Lb_Formula",
                     QStringLiteral("应收=[计算参数]x[收费单价]；例如第一档用量50、单价0.538，"
                                    "第二档用量200、单价0.568，即前50个单位每个0.538，第51至200个"
                                    "单位每个0.568"))),
      Btn_Area(add(ControlKind::Button, "Btn_Area", QStringLiteral("设置标准适用范围"))) {
    Btn_ADD.setCaption(QStringLiteral("新增标准&X"));
    Btn_Save.setCaption(QStringLiteral("保存标准&S"));
    Btn_Close.setCaption(QStringLiteral("关闭&C"));
    // The hidden controls stay bound by addField below, so their values are still saved;
    // fieldsCleared gives them their defaults.
    for (Control* c : {&Edt_ZYBH, &Cmb_SYDX, &Dat_ZXRQ, &Dat_JZRQ, &Chk_ZXBZ, &Edt_FTXS})
        c->setVisible(false);

    // The save writes the columns in this order after BH.
    addField("BZMC", Edt_ZYMC);
    addField("KXLB", Cmb_KXLB);
    addField("ZXRQ", Dat_ZXRQ, FieldKind::Date);
    addField("JZRQ", Dat_JZRQ, FieldKind::Date);
    // The format governs how the bound text is parsed and shown for that column.
    addField("SFDJ", Edt_SFDJ, FieldKind::Money).format = kUnitPrice;
    addField("JSBL1", Cmb_JSCS);
    addField("BZDX", Cmb_SYDX);
    addField("BZBZ", Edt_BZ);
    addField("BJ", Chk_ZXBZ);
    addField("FTXS", Edt_FTXS, FieldKind::Decimal).format = kTierBound;
    // i=0 binds YL and DJ, i=1 binds YLZ1 and DJZ1, and so on up to YLZ5 and DJZ5, alternating
    // bound and price.
    for (int i = 0; i < 6; ++i) {
        const QString n = i == 0 ? QString() : "Z" + QString::number(i);
        addField("YL" + n, *bounds()[i], FieldKind::Decimal).format = kTierBound;
        addField("DJ" + n, *prices()[i], FieldKind::Money).format = kUnitPrice;
    }
    requireField(Edt_ZYMC);
    requireField(Cmb_KXLB);
    requireField(Cmb_SYDX);
    setNumberField(Edt_ZYBH);
    on(Btn_Area, Event::Click, [this] { Btn_AreaClick(); });
}

std::array<Control*, 6> TFrm_4_CYZY::bounds() const {
    return {&edt_YL, &edt_YLZ1, &edt_YLZ2, &edt_YLZ3, &edt_YLZ4, &edt_YLZ5};
}
std::array<Control*, 6> TFrm_4_CYZY::prices() const {
    return {&edt_DJ, &edt_DJZ1, &edt_DJZ2, &edt_DJZ3, &edt_DJZ4, &edt_DJZ5};
}

void TFrm_4_CYZY::fillLookups() {
    fillFromList(dm(), Cmb_KXLB, QStringLiteral("费项"));
    Cmb_JSCS.setItems({QStringLiteral("按户"), QStringLiteral("建筑面积"),
                       QStringLiteral("收费面积"), QStringLiteral("人口"),
                       QStringLiteral("抄表数字")});
    Cmb_SYDX.setItems(QStringList{kAllOwners} + lookupList(dm(), QStringLiteral("房型")));
}

void TFrm_4_CYZY::fieldsCleared() {
    // A new standard shows the key it will be saved under.
    Edt_ZYBH.setText(QString::number(currentKey()));
    Cmb_KXLB.setItemIndex(-1);
    // Defaults for a new standard: 收费面积 basis, all owners, coefficient 1, and both dates today.
    Cmb_JSCS.selectText(QStringLiteral("收费面积"));
    Cmb_SYDX.selectText(kAllOwners);
    Edt_FTXS.setText("1");
    Dat_ZXRQ.setText(ctx().today());
    Dat_JZRQ.setText(ctx().today());
    // The scope window needs a stored standard; rowShown and afterSaved enable it again.
    Btn_Area.setEnabled(false);
}

void TFrm_4_CYZY::rowShown(const Row& row) {
    Edt_ZYBH.setText(QString::number(currentKey()));
    // A stored fee item the list no longer holds is not offered: the operator chooses again.
    const QStringList items = lookupList(dm(), QStringLiteral("费项"));
    // Clearing the index makes validate fail until the operator picks a current fee item.
    if (!items.contains(row.text("KXLB"))) {
        Cmb_KXLB.setItems(items);
        Cmb_KXLB.setItemIndex(-1);
    }
    Edt_SFDJ.setText(row.decimal("SFDJ").toString(3));
    Edt_FTXS.setText(row.decimal("FTXS").toString(2));
    for (int i = 0; i < 6; ++i) {
        const QString n = i == 0 ? QString() : "Z" + QString::number(i);
        bounds()[i]->setText(row.decimal("YL" + n).toString(2));
        prices()[i]->setText(row.decimal("DJ" + n).toString(3));
    }
    Btn_Area.setEnabled(true);
}

bool TFrm_4_CYZY::validate() {
    for (Control* c : bounds())
        if (c->text().trimmed().isEmpty()) c->setText("0");
    for (Control* c : prices())
        if (c->text().trimmed().isEmpty()) c->setText("0");
    if (Edt_SFDJ.text().trimmed().isEmpty()) Edt_SFDJ.setText("0");
    // The base checks run first; the number must also be non-empty.
    if (!RecordEditor::validate() || Edt_ZYBH.text().trimmed().isEmpty()) return false;
    // The fee item and the applicable-houses choice must be picked from their lists.
    if (Cmb_KXLB.itemIndex() < 0 || Cmb_SYDX.itemIndex() < 0) return false;
    const auto coefficient = units(Edt_FTXS, kTierBound);
    // A coefficient that does not parse, or whose units fall below Decimal::kScale, blocks the
    // save.
    if (!coefficient || *coefficient < Decimal::kScale) return false;
    // The used tiers' bounds must increase, or a later tier's width would be negative.
    TierTable t;
    for (int i = 0; i < 6; ++i) {
        // Here an unparsable entry counts as 0.
        t.bounds[i] = Decimal::fromUnits(units(*bounds()[i], kTierBound).value_or(0));
        t.prices[i] = Money::fromUnits(units(*prices()[i], kUnitPrice).value_or(0));
    }
    // Any non-zero result blocks the save with no message from this method; bounds 50 then 200
    // pass, 200 then 50 do not.
    return decreasingTier(t) == 0;
}

void TFrm_4_CYZY::afterSaved() {
    Edt_ZYBH.setText(QString::number(currentKey()));
    Btn_Area.setEnabled(true);
}

void TFrm_4_CYZY::Btn_AreaClick() {
    // "全部业主" is passed as an empty word, which means all houses.
    const QString word = Cmb_SYDX.text() == kAllOwners ? QString() : Cmb_SYDX.text();
    openWindow("TFrm_4_BZAZ",
               {{"BZBH", currentKey()}, {"BZMC", Edt_ZYMC.text().trimmed()}, {"BZDX", word}});
}

}  // namespace wy
