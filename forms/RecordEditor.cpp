/*
 * Edits one row at a time of a single table keyed by KeyColumn, for subclasses that register their
 * fields with a control, a fixed value or a column only. FormShow fills the lookup lists, then
 * either shows the row given by KeyValue or clears the fields for a new one. The navigation
 * buttons move by Min and Max queries over the key within scope(). While loading_ is set, control
 * changes do not mark the window dirty, and Btn_Save's enabled state stands for unsaved edits.
 * Save checks number and required fields, asks confirmSave, then updates or inserts in one
 * transaction with beforeWrite, afterWrite and, after commit, afterSaved.
 */
#include "forms/RecordEditor.h"

#include <optional>

#include "db/ColumnLengths.h"
#include "db/KeyMark.h"
#include "db/Lists.h"

namespace wy {

namespace {
bool isNumber(RecordEditor::FieldKind kind) {
    using K = RecordEditor::FieldKind;
    // These are the three kinds written as numbers: parsed on save and cleared to "0" by Add.
    return kind == K::Number || kind == K::Money || kind == K::Decimal;
}

}  // namespace

RecordEditor::RecordEditor(Context& ctx, const QString& className, const QString& title,
                           const QString& table)
    : Window(ctx, className, title),
      Lb_Title(add(ControlKind::Label, "Lb_Title", title)),
      Btn_First(add(ControlKind::Button, "Btn_First", QStringLiteral("首条"))),
      Btn_Front(add(ControlKind::Button, "Btn_Front", QStringLiteral("前条"))),
      Btn_Back(add(ControlKind::Button, "Btn_Back", QStringLiteral("后条"))),
      Btn_Last(add(ControlKind::Button, "Btn_Last", QStringLiteral("末条"))),
      Btn_ADD(add(ControlKind::Button, "Btn_ADD", QStringLiteral("添 加"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保 存"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))),
      table_(table) {
    input("Mode", Mode);
    input("KeyColumn", KeyColumn);
    input("KeyValue", KeyValue);
    input("KeyLength", KeyLength);
    input("KeyReadOnly", KeyReadOnly);
    style.fixedSize = true;
    on(Btn_First, Event::Click, [this] { First(); });
    on(Btn_Front, Event::Click, [this] { Front(); });
    on(Btn_Back, Event::Click, [this] { Back(); });
    on(Btn_Last, Event::Click, [this] { Last(); });
    on(Btn_ADD, Event::Click, [this] { Add(); });
    on(Btn_Save, Event::Click, [this] { Save(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

RecordEditor::Field& RecordEditor::addField(const QString& column, Control& control,
                                            FieldKind kind) {
    // Money parses as an amount, Decimal as a quantity, and every other kind as a whole number.
    NumberFormat format = kWholeNumber;
    if (kind == FieldKind::Money) format = kAmountNumber;
    if (kind == FieldKind::Decimal) format = kQuantityNumber;
    fields_.push_back({column, &control, kind, {}, false, {}, false, format, false});
    // Nobody types more than the column takes.
    if (kind == FieldKind::Text && control.maxLength() == 0 &&
        (control.kind() == ControlKind::Edit || control.kind() == ControlKind::Memo))
        control.setMaxLength(columnLength(table_, column));
    // Only changes made by the person mark the window dirty; code that fills controls sets
    // loading_ first.
    on(control, Event::Change, [this] {
        if (!loading_) setDirty(true);
    });
    return fields_.back();
}

void RecordEditor::addFixedColumn(const QString& column, const QVariant& value) {
    // A fixed column has no control, so ShowRow and Add pass it over.
    fields_.push_back({column, nullptr, FieldKind::Text, {}, false, value, false, {}, true});
}

void RecordEditor::addMappedColumn(const QString& column) {
    // Has no control and no value; ShowRow and Add pass it over.
    fields_.push_back({column, nullptr, FieldKind::Text, {}, false, {}, false, {}, false});
}

RecordEditor::Field& RecordEditor::requireField(Control& control) {
    // Only fields with a control can match; any other control throws invalid_argument.
    for (auto& f : fields_)
        if (f.control == &control) {
            f.required = true;
            return f;
        }
    throw std::invalid_argument("not a field: " + control.name().toStdString());
}

void RecordEditor::fillLookups() {
    for (const Field& f : fields_)
        if (f.control && !f.list.isEmpty()) fillFromList(dm(), *f.control, f.list);
}

void RecordEditor::FormShow() {
    // Filling the lookup lists may fire Change events, and these must not mark the window dirty.
    loading_ = true;
    if (numberField_) {
        numberField_->setMaxLength(KeyLength);
        numberField_->setReadOnly(KeyReadOnly);
    }
    fillLookups();
    loading_ = false;
    // Any mode other than "ADD" shows the row of KeyValue; text that is not a number asks for key
    // 0.
    if (Mode != "ADD")
        ShowRow(KeyValue.trimmed().toLongLong());
    else
        Add();
    Btn_ADD.setEnabled(Mode == "ADD");
    // The window opens unchanged, whichever way it was filled.
    setDirty(false);
}

bool RecordEditor::ShowRow(qint64 n) {
    Row r = dm().first("Select * From " + table_ + " Where " + KeyColumn + "=?", {n});
    // When no row has the key, the controls keep what they showed and currentKey_ is unchanged.
    if (r.isNull(r.indexOf(KeyColumn))) return false;
    loading_ = true;
    for (const Field& f : fields_) {
        if (!f.control) continue;
        QString v = r.text(f.column);
        // A date keeps only its first ten characters, dropping whatever follows.
        if (f.kind == FieldKind::Date) v = v.left(10);
        // A check box is ticked for "1" or "是"; anything else clears it.
        if (f.control->kind() == ControlKind::Check)
            f.control->setChecked(v == "1" || v == QStringLiteral("是"));
        else if (f.control->kind() == ControlKind::Combo)
            showInList(*f.control, v);
        else
            f.control->setText(v);
    }
    currentKey_ = n;
    newRow_ = false;
    // The hook runs while loading_ is still set, so its control changes do not mark the window
    // dirty.
    rowShown(r);
    loading_ = false;
    return true;
}

void RecordEditor::showInList(Control& combo, const QString& value) {
    // A fixed-choice combo cannot select a value outside its items, so a stored value missing from
    // the list is added first.
    if (!combo.editable() && !value.isEmpty() && !combo.items().contains(value))
        combo.addItem(value);
    combo.selectText(value);
}

qint64 RecordEditor::keyQuery(const QString& aggregate, const QString& condition) {
    QStringList where;
    if (!condition.isEmpty()) where << condition;
    if (!scope().isEmpty()) where << "(" + scope() + ")";
    // Front, for example, builds "Select Max(K) As Int_Value From T WHERE K<? AND (scope)",
    // binding currentKey_ only when a condition is given.
    QString sql = "Select " + aggregate + "(" + KeyColumn + ") As Int_Value From " + table_;
    if (!where.isEmpty()) sql += " WHERE " + where.join(" AND ");
    return dm().integer(sql, condition.isEmpty() ? Binds{} : Binds{currentKey_});
}

void RecordEditor::Add() {
    // This is a provisional key for the blank record; Save takes the real one from nextKey.
    const qint64 key = keyAfterMark(dm(), table_, KeyColumn);
    loading_ = true;
    for (const Field& f : fields_) {
        if (!f.control) continue;
        if (f.control->kind() == ControlKind::Check)
            f.control->setChecked(false);
        else if (f.control->kind() == ControlKind::Combo && !f.control->editable())
            f.control->setItemIndex(f.control->items().isEmpty() ? -1 : 0);
        else
            f.control->setText(isNumber(f.kind) ? QStringLiteral("0") : QString());
    }
    currentKey_ = key;
    newRow_ = true;
    fieldsCleared();
    loading_ = false;
    // The person types the new record next: the first field he may change takes the keys.
    for (const Field& f : fields_)
        if (f.control && f.control->visible() && f.control->enabled() && !f.control->readOnly()) {
            setFocus(*f.control);
            break;
        }
}

void RecordEditor::navigateTo(qint64 key) {
    // A 0 key leaves the shown row as it is; either way, navigation ends unchanged.
    if (key != 0) ShowRow(key);
    setDirty(false);
}

void RecordEditor::First() {
    navigateTo(keyQuery("Min", {}));
}
void RecordEditor::Last() {
    navigateTo(keyQuery("Max", {}));
}
void RecordEditor::Front() {
    navigateTo(keyQuery("Max", KeyColumn + "<?"));
}
void RecordEditor::Back() {
    navigateTo(keyQuery("Min", KeyColumn + ">?"));
}

bool RecordEditor::validate() {
    for (const Field& f : fields_)
        if (f.required && f.control && f.control->value().trimmed().isEmpty())
            return refuseAt(*f.control);
    return true;
}

namespace {
// A number field's text as the value written: empty is 0.
std::optional<QVariant> numberValue(const RecordEditor::Field& f, QString* refusal = nullptr) {
    const TypedNumber n = parseTypedNumber(f.control->text(), f.format);
    // An empty field counts as 0 rather than as an error.
    if (n.error == NumberError::Empty) return QVariant(0);
    if (!n.ok()) {
        if (refusal) {
            QString caption = f.control->caption().trimmed();
            // One trailing colon, ASCII or full-width, is dropped, so the caption "面积:" leads the
            // message as "面积".
            if (caption.endsWith(':') || caption.endsWith(QChar(0xFF1A))) caption.chop(1);
            *refusal = caption + numberErrorText(n.error, f.format);
        }
        return std::nullopt;
    }
    switch (f.kind) {
        case RecordEditor::FieldKind::Money:
            return Money::fromUnits(n.units).toVariant();
        case RecordEditor::FieldKind::Decimal:
            return Decimal::fromUnits(n.units).toVariant();
        default:
            // A whole number's units are divided by Decimal::kScale to give the plain integer.
            return QVariant(n.units / Decimal::kScale);
    }
}
}  // namespace

QString RecordEditor::numberRefusal(Control** field) const {
    QString refusal;
    for (const Field& f : fields_)
        if (f.control && isNumber(f.kind) && !numberValue(f, &refusal)) {
            if (field) *field = f.control;
            return refusal;
        }
    return {};
}

QVariant RecordEditor::fieldValue(const Field& f) const {
    if (!f.control) return f.fixed;
    if (f.control->kind() == ControlKind::Check) return f.control->checked() ? 1 : 0;
    // Unparsable text falls back to 0, but Save refuses such text before reaching here.
    if (isNumber(f.kind)) return numberValue(f).value_or(QVariant(0));
    QString v = f.control->text().trimmed();
    return f.kind == FieldKind::Date ? v.left(10) : v;
}

bool RecordEditor::saveChanges() {
    Save();
    // True only after this call committed a write and left nothing pending, since refused_ is
    // cleared nowhere else.
    return !Btn_Save.enabled() && !refused_;
}

void RecordEditor::Save() {
    // Every return before the commit leaves the save counted as refused.
    refused_ = true;
    refusedField_ = nullptr;
    // Typed text in a number field that does not fit it is refused with the field's own
    // message, never written as 0 or rounded into another number.
    if (Btn_Save.enabled()) {
        Control* field = nullptr;
        if (const QString refusal = numberRefusal(&field); !refusal.isEmpty()) {
            message(refusal, QStringLiteral("提示"), Icon::Warning);
            if (field) setFocus(*field);
            return;
        }
    }
    if (!Btn_Save.enabled() || !validate()) {
        message(QStringLiteral("数据可能不完整或违反规则，不能保存，请重新检查！"),
                QStringLiteral("提示"), Icon::Warning);
        // The person sees which field to correct.
        if (refusedField_) setFocus(*refusedField_);
        setDirty(false);
        return;
    }
    // The subclass may still decline; refused_ then stays set.
    if (!confirmSave()) return;
    try {
        Transaction t(dm());
        // A new row takes its key under the write lock, so that two workstations adding at the
        // same moment never write the same key.
        const qint64 key = newRow_ ? dm().nextKey(table_, KeyColumn) : currentKey_;
        beforeWrite(key);
        // Only this window's columns: what other windows wrote into the row stays.
        QStringList columns;
        Binds values;
        for (const Field& f : fields_) {
            // The key column is written separately as the key, never from its field.
            if (f.column.compare(KeyColumn, Qt::CaseInsensitive) == 0) continue;
            // Columns meant for new rows only are left out of an update of an existing row.
            if (f.newRowOnly && !newRow_) continue;
            columns << f.column;
            // A key-copy field takes the row's key, new or existing.
            values << (f.keyCopy ? QVariant(key) : fieldValue(f));
        }
        bool written = false;
        if (!newRow_ && !columns.isEmpty()) {
            // With columns A and B this gives "Update T Set A=?,B=? Where K=?", with the key bound
            // last.
            dm().exec(
                "Update " + table_ + " Set " + columns.join("=?,") + "=? Where " + KeyColumn + "=?",
                values + Binds{key});
            // No row updated means the row is gone, so the insert below writes it.
            written = dm().affected() > 0;
        }
        if (!written) {
            // A new row, or one another workstation deleted meanwhile: written whole again.
            if (!newRow_)
                for (const Field& f : fields_)
                    if (f.newRowOnly) {
                        columns << f.column;
                        values << fieldValue(f);
                    }
            // The key column leads: "Insert Into T (K,A,B) Values(?,?,?)" with the key bound
            // first.
            const QStringList all = QStringList{KeyColumn} + columns;
            dm().exec("Insert Into " + table_ + " (" + all.join(',') + ") Values(" +
                          QStringList(all.size(), QStringLiteral("?")).join(',') + ")",
                      Binds{key} + values);
        }
        // Runs inside the transaction, so its writes commit with the row.
        afterWrite(key);
        t.commit();
        currentKey_ = key;
        newRow_ = false;
        refused_ = false;
        setDirty(false);
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    // Runs only after a commit, outside the try.
    afterSaved();
}

}  // namespace wy
