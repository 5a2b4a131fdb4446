/*
 * Three modal search dialogs turn the operator's picks into a bound SqlCondition through the
 * LeaseConditions builders, store it in Condition and close with mrOk. The caller either reads
 * Condition afterwards or, for the Tag that asks for it, the dialog first opens the matching
 * statistics window and passes the condition through conditionParams. A PlaceCascade ties the
 * estate, building and, for lease money, floor combos together. FormShow fills the cascade and
 * resets the defaults each time a dialog is shown.
 */
#include "lease/LeaseDialogs.h"

#include <QDate>

#include "lease/LeaseConditions.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_9_FindHT);
WY_REGISTER_WINDOW(TFrm_9_findYSZJ);
WY_REGISTER_WINDOW(TFrm_9_FindZLSK);

namespace {
// Item 0 of every status and kind combo; only an index above 0 turns the combo's text into a
// filter value.
const QString kAllKinds = QStringLiteral("所有类别");

// The cascade reports 0 when nothing is picked, and that becomes no filter rather than a match on
// key 0.
std::optional<qint64> chosen(qint64 key) {
    if (key == 0) return std::nullopt;
    return key;
}

}  // namespace

// The keys are the input names that the statistics windows read in their constructors.
Params conditionParams(const SqlCondition& c) {
    return {{"Condition", c.text}, {"ConditionValues", c.values}};
}

// ---- contracts

TFrm_9_FindHT::TFrm_9_FindHT(Context& ctx)
    : Window(ctx, "TFrm_9_FindHT", QStringLiteral("查询范围")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("设置查询范围"))),
      Edt_CZR(add(ControlKind::Edit, "Edt_CZR", QStringLiteral("承 租 人:"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区楼盘:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼栋名称:"))),
      Cmb_HTLB(add(ControlKind::Combo, "Cmb_HTLB", QStringLiteral("合同状态:"))),
      Edt_HTBH(add(ControlKind::Edit, "Edt_HTBH", QStringLiteral("合同编号:"))),
      chkQDRQ(add(ControlKind::Check, "chkQDRQ", QStringLiteral("签订日期:"))),
      Dat_QDRQ1(add(ControlKind::Date, "Dat_QDRQ1", QStringLiteral("从"))),
      Dat_QDRQ2(add(ControlKind::Date, "Dat_QDRQ2", QStringLiteral("至"))),
      Edt_ZLFH(add(ControlKind::Edit, "Edt_ZLFH", QStringLiteral("租赁房号:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))),
      places_(dm(), Cmb_XQMC, &Cmb_LDMC, nullptr, nullptr) {
    style.fixedSize = true;
    // The opener may pass a Mode, but Btn_OKClick sets it to 3 before handing it on.
    input("Mode", Mode);
    Edt_CZR.setUpperCase(true);
    Cmb_HTLB.setItems({kAllKinds, QStringLiteral("有效"), QStringLiteral("终止")});
    // Routes the Change events of the cascade's combos through this window's event hookup so the
    // cascade can react to them.
    places_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, h); }, {});
    // Editing either date ticks the range box, so a changed range is applied without a separate
    // click.
    for (Control* d : {&Dat_QDRQ1, &Dat_QDRQ2})
        on(*d, Event::Change, [this] { chkQDRQ.setChecked(true); });
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

// Runs at each showing: the range defaults to the 30 days up to today but stays unticked, so by
// default no signing-date filter applies.
void TFrm_9_FindHT::FormShow() {
    places_.fillEstates();
    Cmb_HTLB.setItemIndex(0);
    // ctx().today() is parsed as yyyy-MM-dd text, and the range start is that date minus 30 days,
    // written in the same format.
    const QDate today = QDate::fromString(ctx().today(), QStringLiteral("yyyy-MM-dd"));
    Dat_QDRQ1.setText(today.addDays(-30).toString(QStringLiteral("yyyy-MM-dd")));
    Dat_QDRQ2.setText(ctx().today());
    chkQDRQ.setChecked(false);
}

void TFrm_9_FindHT::Btn_OKClick() {
    ContractFilter f;
    f.estate = chosen(places_.estateKey());
    f.building = chosen(places_.buildingKey());
    f.tenant = Edt_CZR.text();
    f.number = Edt_HTBH.text();
    // The chosen text itself is bound as the HTZT value.
    if (Cmb_HTLB.itemIndex() > 0) f.state = Cmb_HTLB.text();
    if (chkQDRQ.checked()) f.signedBetween = std::make_pair(Dat_QDRQ1.text(), Dat_QDRQ2.text());
    Condition = contractCondition(f);
    Mode = 3;
    // With Tag 2 the dialog opens the contract statistics itself before closing; with other tags
    // the opener reads Condition after the mrOk result.
    if (Tag == 2) {
        Params p = conditionParams(Condition);
        p.insert("Mode", Mode);
        openWindow("TFrm_11_ZLReport", p);
    }
    Close(mrOk);
}

// ---- outstanding rent

TFrm_9_findYSZJ::TFrm_9_findYSZJ(Context& ctx)
    : Window(ctx, "TFrm_9_findYSZJ", QStringLiteral("设置查询范围")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("设置查询范围"))),
      Edt_CZR(add(ControlKind::Edit, "Edt_CZR", QStringLiteral("承 租 人:"))),
      Edt_HTBH(add(ControlKind::Edit, "Edt_HTBH", QStringLiteral("合同编号:"))),
      Edt_ZLFH(add(ControlKind::Edit, "Edt_ZLFH", QStringLiteral("租赁房号:"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区名称:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼    栋:"))),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("下一步&S"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取消&C"))),
      places_(dm(), Cmb_XQMC, &Cmb_LDMC, nullptr, nullptr) {
    style.fixedSize = true;
    input("Mode", Mode);
    Edt_CZR.setUpperCase(true);
    Edt_ZLFH.setUpperCase(true);
    places_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, h); }, {});
    setDefaultButton(Btn_Next);
    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_findYSZJ::FormShow() {
    places_.fillEstates();
}

void TFrm_9_findYSZJ::Btn_NextClick() {
    RentDueFilter f;
    f.estate = chosen(places_.estateKey());
    f.building = chosen(places_.buildingKey());
    f.houseNo = Edt_ZLFH.text();
    f.tenant = Edt_CZR.text();
    f.number = Edt_HTBH.text();
    // There is no state choice here because rentDueCondition always limits the rows to valid
    // contracts with rent owed.
    Condition = rentDueCondition(f);
    Mode = 2;
    // Tag 1 comes from the 打  开 button of the lease-money report, which expects this dialog to
    // open the outstanding-rent statistics. Tag 2 comes from that statistics window's own Open,
    // which reads Condition back itself.
    if (Tag == 1) {
        Params p = conditionParams(Condition);
        p.insert("Mode", Mode);
        openWindow("TFrm_11_ZLReport", p);
    }
    Close(mrOk);
}

// ---- lease money

TFrm_9_FindZLSK::TFrm_9_FindZLSK(Context& ctx)
    : Window(ctx, "TFrm_9_FindZLSK", QStringLiteral("查询")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("查询租赁收款"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区名称:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼栋名称:"))),
      Cmb_LCMC(add(ControlKind::Combo, "Cmb_LCMC", QStringLiteral("所在楼层:"))),
      Edt_ZLFH(add(ControlKind::Edit, "Edt_ZLFH", QStringLiteral("租赁房号:"))),
      Edt_CZR(add(ControlKind::Edit, "Edt_CZR", QStringLiteral("承 租 人:"))),
      Edt_HTBH(add(ControlKind::Edit, "Edt_HTBH", QStringLiteral("合同编号:"))),
      Cmb_HTLB(add(ControlKind::Combo, "Cmb_HTLB", QStringLiteral("合同类别:"))),
      Cmb_SKLB(add(ControlKind::Combo, "Cmb_SKLB", QStringLiteral("收支类别:"))),
      Dat_QDRQ1(add(ControlKind::Date, "Dat_QDRQ1", QStringLiteral("签订日期:"))),
      Dat_QDRQ2(add(ControlKind::Date, "Dat_QDRQ2", QStringLiteral("至"))),
      Dat_ZJJZR1(add(ControlKind::Date, "Dat_ZJJZR1", QStringLiteral("租金截止日:"))),
      Dat_ZJJZR2(add(ControlKind::Date, "Dat_ZJJZR2", QStringLiteral("至"))),
      Dat_HTJZR1(add(ControlKind::Date, "Dat_HTJZR1", QStringLiteral("合同截止日:"))),
      Dat_HTJZR2(add(ControlKind::Date, "Dat_HTJZR2", QStringLiteral("至"))),
      Dat_SKRQ1(add(ControlKind::Date, "Dat_SKRQ1", QStringLiteral("收款日期:"))),
      Dat_SKRQ2(add(ControlKind::Date, "Dat_SKRQ2", QStringLiteral("至"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))),
      places_(dm(), Cmb_XQMC, &Cmb_LDMC, nullptr, &Cmb_LCMC) {
    style.fixedSize = true;
    Edt_CZR.setUpperCase(true);
    // These combos hold the contract kinds and the money kinds; item 0 in each means no filter.
    Cmb_HTLB.setItems(
        {kAllKinds, QStringLiteral("新签"), QStringLiteral("终止"), QStringLiteral("违约终止")});
    Cmb_SKLB.setItems(
        {kAllKinds, QStringLiteral("租金"), QStringLiteral("押金"), QStringLiteral("其它")});
    places_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, h); }, {});
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
}

void TFrm_9_FindZLSK::FormShow() {
    places_.fillEstates();
    Cmb_HTLB.setItemIndex(0);
    Cmb_SKLB.setItemIndex(0);
    // The upper end of every range is 15000 days (about 41 years) after today and the lower end is
    // a fixed early date, so the always-applied ranges of leaseReceiptCondition cover practically
    // everything until the operator narrows them.
    const QString last = QDate::fromString(ctx().today(), QStringLiteral("yyyy-MM-dd"))
                             .addDays(15000)
                             .toString(QStringLiteral("yyyy-MM-dd"));
    for (Control* d : {&Dat_QDRQ1, &Dat_ZJJZR1, &Dat_HTJZR1, &Dat_SKRQ1})
        d->setText(QStringLiteral("2004-01-01"));
    for (Control* d : {&Dat_QDRQ2, &Dat_ZJJZR2, &Dat_HTJZR2, &Dat_SKRQ2}) d->setText(last);
}

void TFrm_9_FindZLSK::Btn_OKClick() {
    // The click acts only with Tag 2, the case in which this dialog opens TFrm_5_ZLReport; with
    // any other Tag it does nothing and the dialog stays open.
    if (Tag != 2) return;
    LeaseReceiptFilter f;
    f.estate = chosen(places_.estateKey());
    f.floor = chosen(places_.floorKey());
    f.houseNo = Edt_ZLFH.text();
    f.tenant = Edt_CZR.text();
    f.number = Edt_HTBH.text();
    if (Cmb_HTLB.itemIndex() > 0) f.state = Cmb_HTLB.text();
    if (Cmb_SKLB.itemIndex() > 0) f.kind = Cmb_SKLB.text();
    // The four ranges are taken as they stand, with no tick box; the FormShow defaults keep them
    // wide.
    f.signedBetween = {Dat_QDRQ1.text(), Dat_QDRQ2.text()};
    f.paidUpToBetween = {Dat_ZJJZR1.text(), Dat_ZJJZR2.text()};
    f.endBetween = {Dat_HTJZR1.text(), Dat_HTJZR2.text()};
    f.receivedBetween = {Dat_SKRQ1.text(), Dat_SKRQ2.text()};
    Condition = leaseReceiptCondition(f);
    // The report receives the condition and a caption, but no Mode.
    Params p = conditionParams(Condition);
    p.insert("Caption", QStringLiteral("查询租赁收支款"));
    openWindow("TFrm_5_ZLReport", p);
    Close(mrOk);
}

}  // namespace wy
