/*
 * Runs the offset window. Entering a house number loads that house's prepayments and its valid
 * receivables with an outstanding amount into two vectors that parallel the combo items. Choosing
 * an item fills the read-only amount fields, and the typed amount drives the balance after. Post
 * sends the chosen keys and the amount to postOffset, which checks them again in its own
 * transaction. After a post, the window starts a new record and reloads the same house. While code
 * fills the fields itself, the showing_ flag keeps the change handlers from running.
 */
#include "collection/TFrm_4_TZYY.h"

#include "collection/Prepayments.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_TZYY);

// The editor is bound to Tb_2_YSKCD. The save button is relabelled 冲抵, and both its click and
// Enter in the amount field call Post.
TFrm_4_TZYY::TFrm_4_TZYY(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_TZYY", QStringLiteral("§冲抵预收款§"), "Tb_2_YSKCD"),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("冲抵编号:"))),
      Edt_FYBH(add(ControlKind::Edit, "Edt_FYBH", QStringLiteral("预收房号:"))),
      Edt_XM(add(ControlKind::Edit, "Edt_XM", QStringLiteral("业主姓名:"))),
      Cmb_YSXM(add(ControlKind::Combo, "Cmb_YSXM", QStringLiteral("预收项目:"))),
      Edt_YSJE(add(ControlKind::Edit, "Edt_YSJE", QStringLiteral("预收金额:"))),
      Edt_CQYSJE(add(ControlKind::Edit, "Edt_CQYSJE", QStringLiteral("冲抵前余额:"))),
      Edt_CHYSJE(add(ControlKind::Edit, "Edt_CHYSJE", QStringLiteral("冲抵后余额:"))),
      Cmb_CDXM(add(ControlKind::Combo, "Cmb_CDXM", QStringLiteral("冲抵项目:"))),
      Edt_ZKJE(add(ControlKind::Edit, "Edt_ZKJE", QStringLiteral("项目金额:"))),
      Edt_CQZKJE(add(ControlKind::Edit, "Edt_CQZKJE", QStringLiteral("项目余额:"))),
      Edt_CDJE(add(ControlKind::Edit, "Edt_CDJE", QStringLiteral("冲抵金额:"))) {
    Btn_ADD.setCaption(QStringLiteral("新建&X"));
    Btn_Save.setCaption(QStringLiteral("冲抵&S"));
    Btn_Close.setCaption(QStringLiteral("关闭&C"));
    Edt_FYBH.setUpperCase(true);
    Edt_FYBH.setMaxLength(50);
    Edt_CDJE.setMaxLength(18);
    for (Control* c : {&Edt_XM, &Edt_YSJE, &Edt_CQYSJE, &Edt_CHYSJE, &Edt_ZKJE, &Edt_CQZKJE})
        c->setReadOnly(true);
    setNumberField(Edt_BH);
    on(Btn_Save, Event::Click, [this] { Post(); });
    on(Edt_FYBH, Event::Enter, [this] { LookUpHouse(); });
    // Any edit of the number drops the loaded house and its lists, so a post can never use the
    // lists of the previous house. A new lookup runs only on Enter.
    on(Edt_FYBH, Event::Change, [this] {
        if (showing_) return;
        clearHouse();
        evaluate();
    });
    on(Cmb_YSXM, Event::Change, [this] { prepaymentChosen(); });
    on(Cmb_CDXM, Event::Change, [this] { receivableChosen(); });
    on(Edt_CDJE, Event::Change, [this] { amountTyped(); });
    on(Edt_CDJE, Event::Enter, [this] { Post(); });
}

// With both vectors emptied, chosen() returns null for either combo, so evaluate cannot mark the
// form dirty and Post refuses.
void TFrm_4_TZYY::clearHouse() {
    house_ = 0;
    prepayments_.clear();
    receivables_.clear();
    Edt_XM.setText({});
    Cmb_YSXM.clearItems();
    Cmb_CDXM.clearItems();
    for (Control* c : {&Edt_YSJE, &Edt_CQYSJE, &Edt_CHYSJE, &Edt_ZKJE, &Edt_CQZKJE})
        c->setText(QStringLiteral("0"));
}

// showing_ stops the handlers during the resets. The editable fields are enabled again because
// rowShown disables them.
void TFrm_4_TZYY::fieldsCleared() {
    showing_ = true;
    Edt_BH.setText(QString::number(currentKey()));
    Edt_FYBH.setText({});
    Edt_CDJE.setText(QStringLiteral("0"));
    clearHouse();
    for (Control* c : {&Edt_FYBH, &Cmb_YSXM, &Cmb_CDXM, &Edt_CDJE}) c->setEnabled(true);
    showing_ = false;
    setFocus(Edt_FYBH);
}

void TFrm_4_TZYY::rowShown(const Row&) {
    // A posting as it was written, from the view that carries its house and owner.
    const Row r = dm().first("Select * From Uvw_2_YSKCD Where BH=?", {currentKey()});
    // clearHouse empties both vectors, and each combo then holds only the posting's own text.
    // chosen() therefore stays null, and a shown posting cannot be posted again.
    showing_ = true;
    clearHouse();
    Edt_BH.setText(QString::number(currentKey()));
    Edt_FYBH.setText(r.text("FYBH"));
    Edt_XM.setText(r.text("XM"));
    Cmb_YSXM.setItems({r.text("YSXM")});
    Cmb_YSXM.setItemIndex(0);
    Cmb_CDXM.setItems({r.text("CDXM")});
    Cmb_CDXM.setItemIndex(0);
    Edt_YSJE.setText(r.money("YSJE").toString());
    Edt_CQYSJE.setText(r.money("CQYSJE").toString());
    Edt_CHYSJE.setText(r.money("CHYSJE").toString());
    Edt_ZKJE.setText(r.money("ZKJE").toString());
    Edt_CQZKJE.setText(r.money("CQZKJE").toString());
    Edt_CDJE.setText(r.money("CDJE").toString());
    // A posting is never changed: a new offset starts with 新建.
    for (Control* c : {&Edt_FYBH, &Cmb_YSXM, &Cmb_CDXM, &Edt_CDJE}) c->setEnabled(false);
    showing_ = false;
    // Stepping through postings must never look like an unsaved edit.
    setDirty(false);
}

void TFrm_4_TZYY::LookUpHouse() {
    const QString number = Edt_FYBH.text().trimmed();
    if (number.isEmpty()) return;
    const Rows houses = dm().rows("Select KHXM,BH From Uvw_FY_KH Where (FYBH=?)", {number});
    clearHouse();
    if (houses.isEmpty()) {
        evaluate();
        return;
    }
    // When several houses match the number, only the first row is used.
    house_ = houses.first().integer("BH");
    Edt_XM.setText(houses.first().text("KHXM"));
    QStringList items;
    for (const Row& r : dm().rows("Select BH,TKLB,TKRQ,JE,CDJE From Tb_2_YSK Where (FYH=?) "
                                  "Order By BH",
                                  {house_})) {
        // The balance is JE minus what has been offset, CDJE: 500 with 120 offset gives 380. The
        // vector index matches the combo item pushed in the same pass.
        prepayments_.push_back({r.integer("BH"), r.money("JE"), r.money("JE") - r.money("CDJE")});
        items << r.text("TKRQ") + ":" + r.text("TKLB");
    }
    Cmb_YSXM.setItems(items);
    items.clear();
    // Only what is still owed and valid can be settled: a void receivable is not offered.
    for (const Row& r : dm().rows("Select XH,ZKMC,ZKJE,ZKYE From Tb_2_ZKJL Where (FYH=?) And "
                                  "(ZKYE>0) And (ZKZT=?) Order By XH",
                                  {house_, QStringLiteral("有效")})) {
        receivables_.push_back({r.integer("XH"), r.money("ZKJE"), r.money("ZKYE")});
        items << r.text("ZKMC");
    }
    Cmb_CDXM.setItems(items);
    evaluate();
    setFocus(Cmb_YSXM);
}

// A combo index of -1, or one past the vector (as after rowShown fills a combo with no choices),
// gives null.
const TFrm_4_TZYY::Choice* TFrm_4_TZYY::chosen(const Control& combo,
                                               const QVector<Choice>& choices) const {
    const int i = combo.itemIndex();
    return i >= 0 && i < choices.size() ? &choices[i] : nullptr;
}

void TFrm_4_TZYY::prepaymentChosen() {
    if (showing_) return;
    const Choice* c = chosen(Cmb_YSXM, prepayments_);
    Edt_YSJE.setText(c ? c->amount.toString() : QStringLiteral("0"));
    Edt_CQYSJE.setText(c ? c->balance.toString() : QStringLiteral("0"));
    amountTyped();
}

void TFrm_4_TZYY::receivableChosen() {
    if (showing_) return;
    const Choice* c = chosen(Cmb_CDXM, receivables_);
    Edt_ZKJE.setText(c ? c->amount.toString() : QStringLiteral("0"));
    Edt_CQZKJE.setText(c ? c->balance.toString() : QStringLiteral("0"));
    evaluate();
}

// The balance after is the balance before minus the amount: 380 - 100 gives 280. An amount of 0
// copies the before text, so evaluate sees no change.
void TFrm_4_TZYY::amountTyped() {
    if (showing_) return;
    const TypedNumber amount = parseTypedNumber(Edt_CDJE.text(), kAmountNumber);
    const TypedNumber before = parseTypedNumber(Edt_CQYSJE.text(), kAmountNumber);
    // Text that is not an amount leaves the balance after as it was.
    if (amount.ok() && before.ok())
        Edt_CHYSJE.setText(
            amount.units == 0
                ? Edt_CQYSJE.text()
                : (Money::fromUnits(before.units) - Money::fromUnits(amount.units)).toString());
    else if (amount.error == NumberError::Empty)
        Edt_CHYSJE.setText(Edt_CQYSJE.text());
    evaluate();
}

// A negative balance after still counts as a change here. The limits on the amount are enforced
// only by postOffset.
void TFrm_4_TZYY::evaluate() {
    if (showing_) return;
    setDirty(chosen(Cmb_YSXM, prepayments_) && chosen(Cmb_CDXM, receivables_) &&
             !Edt_CDJE.text().trimmed().isEmpty() && Edt_CQYSJE.text() != Edt_CHYSJE.text() &&
             house_ != 0 && !Edt_FYBH.text().trimmed().isEmpty());
}

// A cancel, a refusal or a failure in Post leaves posted_ false, so the editor treats the save as
// not done.
bool TFrm_4_TZYY::saveChanges() {
    Post();
    return posted_;
}

void TFrm_4_TZYY::Post() {
    // posted_ is reset first, so every early return reports failure to saveChanges.
    posted_ = false;
    const Choice* prepayment = chosen(Cmb_YSXM, prepayments_);
    const Choice* receivable = chosen(Cmb_CDXM, receivables_);
    if (!Btn_Save.enabled() || !prepayment || !receivable) {
        message(QStringLiteral("数据可能不完整或违反规则，不能保存，请重新检查！"),
                QStringLiteral("提示"), Icon::Warning);
        setDirty(false);
        return;
    }
    // The amount is parsed again rather than taken from amountTyped. A bad amount keeps the form
    // dirty and returns focus to the field.
    const TypedNumber amount = parseTypedNumber(Edt_CDJE.text(), kPriceNumber);
    if (!amount.ok()) {
        message(QStringLiteral("冲抵金额") + numberErrorText(amount.error, kPriceNumber),
                QStringLiteral("提示"), Icon::Warning);
        setFocus(Edt_CDJE);
        return;
    }
    if (!askYesNo(QStringLiteral("确认本次冲抵吗？"), QStringLiteral("提示"), Icon::Warning))
        return;
    OffsetRequest req;
    req.house = house_;
    req.prepayment = prepayment->key;
    req.receivable = receivable->key;
    req.amount = Money::fromUnits(amount.units);
    // The posting is dated with the context's today, not with a typed date.
    req.day = ctx().today();
    try {
        postOffset(dm(), req);
    } catch (const CounterError& e) {
        message(e.message(), QStringLiteral("提示"), Icon::Warning);
        // A refusal names its field, and focus goes there when this window has a control of that
        // name.
        if (Control* c = find(e.field)) setFocus(*c);
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    posted_ = true;
    // The next offset of the same house starts from the balances as they are now.
    const QString house = Edt_FYBH.text();
    Add();
    showing_ = true;
    Edt_FYBH.setText(house);
    showing_ = false;
    LookUpHouse();
}

}  // namespace wy
