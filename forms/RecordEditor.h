#pragma once
// The record editor: one row of a table at a time, with Add, first/previous/next/last by the
// serial key BH, and Save in one transaction: an UPDATE of the window's own columns for a row
// that exists (every other column, written by other windows, stays as it is), an INSERT for a
// new row.
// A member declares its table, its fields (column, control, kind, lookup list, required) and
// its own rules by overriding the hooks below; the mechanics live here once.
#include <vector>

#include "core/Window.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"

namespace wy {

class RecordEditor : public Window {
    Q_OBJECT
public:
    // Number: a whole number. Money and Decimal keep `format.places` decimals (amounts two,
    // quantities four unless the member says otherwise, e.g. kAreaNumber for an area).
    enum class FieldKind { Text, Number, Date, Money, Decimal };

    struct Field {
        QString column;
        Control* control = nullptr;  // nullptr: a column written from a fixed value
        FieldKind kind = FieldKind::Text;
        QString list;  // lookup list that fills a drop-down
        bool required = false;
        QVariant fixed;           // value written when there is no control
        bool keyCopy = false;     // written equal to the key (a copy column such as LDBH)
        NumberFormat format;      // Number, Money, Decimal: what the typed text may be
        bool newRowOnly = false;  // written only when the row is added (a fixed starting value)
    };

    RecordEditor(Context& ctx, const QString& className, const QString& title,
                 const QString& table);

    // Inputs from the opener.
    QString Mode;  // "ADD" for a new row, anything else an existing row
    QString KeyColumn = "BH";
    QString KeyValue;
    int KeyLength = 9;
    bool KeyReadOnly = true;

    Control& Lb_Title;
    Control& Btn_First;
    Control& Btn_Front;
    Control& Btn_Back;
    Control& Btn_Last;
    Control& Btn_ADD;
    Control& Btn_Save;
    Control& Btn_Close;

    qint64 currentKey() const { return currentKey_; }
    const QString& table() const { return table_; }
    const std::vector<Field>& fields() const { return fields_; }

    void FormShow() override;
    // Shows the row with key n; nothing changes when there is none. Returns whether it was found.
    bool ShowRow(qint64 n);
    void Add();
    void First();
    void Front();
    void Back();
    void Last();
    void Save();

protected:
    // A data field bound to a column; changing it enables Btn_Save.
    Field& addField(const QString& column, Control& control, FieldKind kind = FieldKind::Text);
    // A column a new row starts with a fixed value (a mark such as BJ=2); saving an existing row
    // leaves it as it is.
    void addFixedColumn(const QString& column, const QVariant& value);
    // A column without a control of its own whose value fieldValue gives (a name chosen in a
    // list, written as its key); written on every save.
    void addMappedColumn(const QString& column);
    Field& requireField(Control& control);
    // The field that takes the key length and read-only flag from the opener.
    void setNumberField(Control& c) { numberField_ = &c; }

    // Hooks for a member's own rules.
    virtual bool validate();                     // default: required fields are not empty
    virtual bool confirmSave() { return true; }  // asked before the transaction
    // Inside the save's transaction, before and after the row is written (key: the row's key,
    // a new row's taken under the write lock).
    virtual void beforeWrite(qint64 key) {}
    virtual void afterWrite(qint64 key) {}
    virtual void rowShown(const Row& row) {}  // after a row was shown
    virtual void fieldsCleared() {}           // after Add emptied the fields
    virtual void afterSaved() {}              // after the commit
    // Extra condition that limits navigation to the member's rows ("FBXZ<>'户表'"); a new key is
    // still taken over the whole table.
    virtual QString scope() const { return {}; }
    // Fills the drop-downs (default: every field with a lookup list).
    virtual void fillLookups();
    // The value of a field as it is written.
    virtual QVariant fieldValue(const Field& f) const;
    // Shows a stored value in a drop-down. A value its list lacks (no longer, or never: a
    // contract key in a class column, a state another window wrote) is added to the list and
    // shown, so that saving another change of the row writes it back unchanged.
    static void showInList(Control& combo, const QString& value);

    bool isNewRow() const { return newRow_; }
    void setDirty(bool dirty) { Btn_Save.setEnabled(dirty); }
    // For validate: the field that refuses the save, shown to the person with the focus on it.
    bool refuseAt(Control& field) {
        refusedField_ = &field;
        return false;
    }

    bool hasUnsavedChanges() const override { return Btn_Save.enabled(); }
    bool saveChanges() override;

private:
    // The refusal of the first number field whose text does not fit it ("设计面积不是正确的
    // 数字"), and that field; empty when all fit.
    QString numberRefusal(Control** field = nullptr) const;
    qint64 keyQuery(const QString& aggregate, const QString& condition);
    void navigateTo(qint64 key);

    QString table_;
    std::vector<Field> fields_;
    Control* numberField_ = nullptr;
    qint64 currentKey_ = 0;
    bool newRow_ = false;
    bool loading_ = false;
    Control* refusedField_ = nullptr;
    bool refused_ = false;  // the last save was refused or failed
};

}  // namespace wy
