/*
 * Three dialogs work on complaint records in Tb_2_TouSu: one inserts a new open complaint, one
 * records how an open complaint was handled, and one builds a search condition without touching
 * the database. The two editing dialogs follow the same path: FormShow fills the fields,
 * Btn_OKClick validates, confirms and writes inside a Transaction, then closes with mrOk. Their
 * saveChanges runs that same path and reports the outcome through saved_. The open or handled
 * state is the TSBZ1 flag: 0 is written on insert, set to 1 on handling, and read by the search's
 * category filter.
 */
#include "auxiliary/ComplaintDialogs.h"

#include <QDate>

#include "db/ColumnLengths.h"
#include "db/KeyMark.h"
#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_6_NewTS);
WY_REGISTER_WINDOW(TFrm_6_EndTS);
WY_REGISTER_WINDOW(TFrm_9_TouSu);

namespace {

// Only a trimmed yyyy-MM-dd text passes, and a day that does not exist in its month fails too.
bool isDate(const QString& text) {
    return QDate::fromString(text.trimmed(), "yyyy-MM-dd").isValid();
}

// The first of the controls left empty, or nullptr.
Control* firstEmpty(std::initializer_list<Control*> controls) {
    // Controls are checked in the order given, so the caller's list decides which field gets
    // focus. Text of only spaces counts as empty.
    for (Control* c : controls)
        if (c->text().trimmed().isEmpty()) return c;
    return nullptr;
}

void limitTo(Control& c, const char* column) {
    // The length limit comes from the column in Tb_2_TouSu, so typed text cannot exceed what the
    // column stores.
    c.setMaxLength(columnLength("Tb_2_TouSu", QString::fromLatin1(column)));
}

}  // namespace

// ---- a new complaint

TFrm_6_NewTS::TFrm_6_NewTS(Context& ctx)
    : Window(ctx, "TFrm_6_NewTS", QStringLiteral("新的投诉记录")),
      Edt_TSR(add(ControlKind::Edit, "Edt_TSR", QStringLiteral("投诉人名:"))),
      Edt_TSFH(add(ControlKind::Edit, "Edt_TSFH", QStringLiteral("住址|房号:"))),
      Dat_TSRQ(add(ControlKind::Date, "Dat_TSRQ", QStringLiteral("投诉日期:"))),
      Mm_Title(add(ControlKind::Memo, "Mm_Title", QStringLiteral("投诉主题:"))),
      Edt_LXFS(add(ControlKind::Edit, "Edt_LXFS", QStringLiteral("联系方式:"))),
      Edt_DJR(add(ControlKind::Edit, "Edt_DJR", QStringLiteral("登 记 人:"))),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("投诉编号:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.fixedSize = true;
    // The number is shown, not typed; FormShow and a successful save fill it.
    Edt_BH.setReadOnly(true);
    limitTo(Edt_TSR, "TSR");
    limitTo(Edt_TSFH, "ZZ");
    limitTo(Mm_Title, "TSZT");
    limitTo(Edt_LXFS, "LXFS");
    limitTo(Edt_DJR, "DJR");
    // Enter in a filled field moves on to the next one, and from the last to 确 定.
    const std::pair<Control*, Control*> chain[] = {
        {&Edt_TSR, &Edt_TSFH}, {&Edt_TSFH, &Mm_Title}, {&Edt_LXFS, &Edt_DJR}, {&Edt_DJR, &Btn_OK}};
    // Enter in an empty field does nothing, so focus moves on only once the field is filled.
    for (auto [from, to] : chain)
        on(*from, Event::Enter, [this, from, to] {
            if (!from->text().trimmed().isEmpty()) setFocus(*to);
        });
    for (Control* c : {&Edt_TSR, &Edt_TSFH, &Dat_TSRQ, &Mm_Title, &Edt_LXFS, &Edt_DJR})
        on(*c, Event::Change, [this] { dirty_ = true; });
    // Enter on 确 定, where the last field's Enter leads, records the complaint.
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_6_NewTS::FormShow() {
    Dat_TSRQ.setText(ctx().today());
    Edt_BH.setText(QString::number(keyAfterMark(dm(), "Tb_2_TouSu")));
    // The flag is cleared after the defaults are filled in, so only the user's own edits leave it
    // set.
    dirty_ = false;
    setFocus(Edt_TSR);
}

// This runs the whole OK path, including the confirmation. It returns false on a validation
// failure, a declined confirmation or a database error.
bool TFrm_6_NewTS::saveChanges() {
    Btn_OKClick();
    return saved_;
}

void TFrm_6_NewTS::Btn_OKClick() {
    // The flag is cleared first so every early return reports that nothing was saved.
    saved_ = false;
    // The contact field is optional and is the only text field left out of this check.
    if (Control* empty = firstEmpty({&Edt_TSR, &Edt_TSFH, &Mm_Title, &Edt_DJR})) {
        message(QStringLiteral("投诉人、住址、投诉主题和登记人都必须填写！"),
                QStringLiteral("提示"), Icon::Warning);
        setFocus(*empty);
        return;
    }
    if (!isDate(Dat_TSRQ.text())) {
        message(QStringLiteral("日期不正确！"), QStringLiteral("提示"), Icon::Warning);
        setFocus(Dat_TSRQ);
        return;
    }
    if (!askYesNo(QStringLiteral("确认并记录本次投诉吗？"))) return;
    const QString address = Edt_TSFH.text().trimmed();
    try {
        Transaction t(dm());
        const qint64 key = dm().nextKey("Tb_2_TouSu");
        // A house number typed as the address ties the complaint to that house.
        const qint64 house =
            dm().integer("Select COALESCE(Min(BH),0) From Tb_FYXX Where FYBH=?", {address});
        // TSBZ1=0 marks the complaint as open; the handling dialog later sets it to 1.
        dm().exec(
            "Insert Into Tb_2_TouSu (BH,TSR,ZZ,TSRQ,TSZT,LXFS,DJR,TSBZ1,FYH) "
            "Values(?,?,?,?,?,?,?,0,?)",
            {key, Edt_TSR.text().trimmed(), address, Dat_TSRQ.text().trimmed(),
             Mm_Title.text().trimmed(), Edt_LXFS.text().trimmed(), Edt_DJR.text().trimmed(),
             house});
        t.commit();
        // The key actually used replaces the preview from FormShow, because the two can differ.
        Edt_BH.setText(QString::number(key));
    } catch (const std::exception& e) {
        // No commit is reached, the error is shown, and the dialog stays open with saved_ false.
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    saved_ = true;
    dirty_ = false;
    Close(mrOk);
}

// ---- handling

TFrm_6_EndTS::TFrm_6_EndTS(Context& ctx)
    : Window(ctx, "TFrm_6_EndTS", QStringLiteral("投诉处理记录")),
      Edt_TSR(add(ControlKind::Edit, "Edt_TSR", QStringLiteral("投诉人名:"))),
      Edt_TSFH(add(ControlKind::Edit, "Edt_TSFH", QStringLiteral("住址|房号:"))),
      Dat_TSRQ(add(ControlKind::Date, "Dat_TSRQ", QStringLiteral("投诉日期:"))),
      Edt_BH(add(ControlKind::Edit, "Edt_BH", QStringLiteral("投诉编号:"))),
      Mm_Title(add(ControlKind::Memo, "Mm_Title", QStringLiteral("投诉主题:"))),
      Edt_LXFS(add(ControlKind::Edit, "Edt_LXFS", QStringLiteral("联系方式:"))),
      Edt_DJR(add(ControlKind::Edit, "Edt_DJR", QStringLiteral("登 记 人:"))),
      Dat_CLRQ(add(ControlKind::Date, "Dat_CLRQ", QStringLiteral("处理日期:"))),
      Edt_FZR(add(ControlKind::Edit, "Edt_FZR", QStringLiteral("负 责 人:"))),
      Mm_CLYJ(add(ControlKind::Memo, "Mm_CLYJ", QStringLiteral("处理意见:"))),
      Mm_CLFF(add(ControlKind::Memo, "Mm_CLFF", QStringLiteral("处理方法:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("处理完毕"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.fixedSize = true;
    // KeyValue is the BH of the complaint to handle, supplied by whoever opens the dialog.
    input("KeyValue", KeyValue);
    for (Control* c : {&Edt_TSR, &Edt_TSFH, &Dat_TSRQ, &Edt_BH, &Mm_Title, &Edt_LXFS, &Edt_DJR})
        c->setReadOnly(true);
    limitTo(Edt_FZR, "FZR");
    limitTo(Mm_CLYJ, "CLYJ");
    limitTo(Mm_CLFF, "CLFF");
    for (Control* c : {&Dat_CLRQ, &Edt_FZR, &Mm_CLYJ, &Mm_CLFF})
        on(*c, Event::Change, [this] {
            // loading_ keeps FormShow's own text filling from enabling the button.
            if (!loading_) Btn_OK.setEnabled(true);
        });
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_6_EndTS::FormShow() {
    loading_ = true;
    const Row r = dm().first("Select * From Tb_2_TouSu Where BH=?", {KeyValue.toLongLong()});
    Edt_TSR.setText(r.text("TSR"));
    Edt_TSFH.setText(r.text("ZZ"));
    Dat_TSRQ.setText(r.text("TSRQ"));
    Edt_BH.setText(r.text("BH"));
    Mm_Title.setText(r.text("TSZT"));
    Edt_LXFS.setText(r.text("LXFS"));
    Edt_DJR.setText(r.text("DJR"));
    Dat_CLRQ.setText(ctx().today());
    loading_ = false;
    // The button stays disabled until the user changes a handling field, so the default handling
    // date alone cannot be submitted.
    Btn_OK.setEnabled(false);
    setFocus(Edt_FZR);
}

bool TFrm_6_EndTS::saveChanges() {
    Btn_OKClick();
    return saved_;
}

void TFrm_6_EndTS::Btn_OKClick() {
    saved_ = false;
    // The handling opinion (CLYJ) is optional.
    if (Control* empty = firstEmpty({&Mm_CLFF, &Edt_FZR})) {
        message(QStringLiteral("处理方法和负责人都必须填写！"), QStringLiteral("提示"),
                Icon::Warning);
        setFocus(*empty);
        return;
    }
    if (!isDate(Dat_CLRQ.text())) {
        message(QStringLiteral("日期不正确！"), QStringLiteral("提示"), Icon::Warning);
        setFocus(Dat_CLRQ);
        return;
    }
    if (!askYesNo(QStringLiteral("确认投诉处理？"))) return;
    try {
        Transaction t(dm());
        // Only an open complaint is handled: a second handling, from here or another
        // workstation, finds it handled and changes nothing.
        dm().exec("Update Tb_2_TouSu Set CLRQ=?,CLFF=?,CLYJ=?,FZR=?,TSBZ1=1 Where BH=? And TSBZ1=0",
                  {Dat_CLRQ.text().trimmed(), Mm_CLFF.text().trimmed(), Mm_CLYJ.text().trimmed(),
                   Edt_FZR.text().trimmed(), KeyValue.toLongLong()});
        // Zero rows means the complaint is already marked handled or its BH does not exist. The
        // method returns before commit, leaving saved_ false and the dialog open.
        if (dm().affected() != 1) {
            message(QStringLiteral("选中投诉已经处理！"), QStringLiteral("提示"), Icon::Warning);
            return;
        }
        t.commit();
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    saved_ = true;
    Btn_OK.setEnabled(false);
    Close(mrOk);
}

// ---- search

TFrm_9_TouSu::TFrm_9_TouSu(Context& ctx)
    : Window(ctx, "TFrm_9_TouSu", QStringLiteral("查询投诉记录")),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("日期范围:"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("到"))),
      Cmb_LB(add(ControlKind::Combo, "Cmb_LB", QStringLiteral("查询类别:"))),
      Btn_OK(add(ControlKind::Button, "Btn_OK", QStringLiteral("确 定"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.fixedSize = true;
    Cmb_LB.setItems({QStringLiteral("所有投诉"), QStringLiteral("尚未处理的投诉"),
                     QStringLiteral("已经处理的投诉")});
    setDefaultButton(Btn_OK);
    on(Btn_OK, Event::Click, [this] { Btn_OKClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(); });
}

void TFrm_9_TouSu::FormShow() {
    const QDate today = ctx().now().date();
    // The default range is the last ten days up to today. BETWEEN includes both ends, so it spans
    // eleven days.
    Dat_From.setText(today.addDays(-10).toString("yyyy-MM-dd"));
    Dat_To.setText(today.toString("yyyy-MM-dd"));
    Cmb_LB.setItemIndex(0);
}

void TFrm_9_TouSu::Btn_OKClick() {
    // TSRQ is compared as text against the dialog's date texts, which are not checked here. Text
    // in yyyy-MM-dd form sorts in the same order as the dates.
    condition = {" Where (TSRQ between ? And ?)", {Dat_From.text(), Dat_To.text()}};
    // Item 0 adds no filter, item 1 keeps only open complaints and item 2 only handled ones,
    // matching the TSBZ1 values the two editing dialogs write.
    if (Cmb_LB.itemIndex() == 1) condition.text += " And (TSBZ1=0)";
    if (Cmb_LB.itemIndex() == 2) condition.text += " And (TSBZ1=1)";
    // condition holds a Where clause starting with a space, with its two date parameters in order;
    // accepted marks that the user confirmed the search.
    accepted = true;
    Close(mrOk);
}

}  // namespace wy
