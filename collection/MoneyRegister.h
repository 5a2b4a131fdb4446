#pragma once
// The shared register of money taken or paid back against a house: prepayments (TFrm_5_YSK)
// and refunds (TFrm_5_TK). Page 0 lists the records of a date range, category and payee; page 1
// registers one. A record is saved only against a house looked up by its number: typing
// another number forgets the shown house until Enter finds one.
#include "collection/Prepayments.h"
#include "core/Window.h"

namespace wy {

class MoneyRegister : public Window {
    Q_OBJECT
public:
    // `dateName`/`dateKind`: the registration date (a typed edit or a date picker).
    MoneyRegister(Context& ctx, const QString& className, const QString& caption,
                  const QString& dateName, ControlKind dateKind, const QString& dateCaption);

    Control& Pg_Control;
    Control& Btn_Add;
    Control& Btn_Delete;
    Control& Btn_Save;
    Control& Btn_Refresh;
    Control& Btn_Close;
    Control& Dat_From;
    Control& Dat_To;
    Control& Cmb_FindTKLB;
    Control& Cmb_FindSKR;
    Control& Edt_YZFH;
    Control& Edt_TKDH;
    Control& Edt_YZXM;
    Control& Cmb_TKLB;
    Control& DateField;  // Edt_TKRQ or Dat_TKRQ
    Control& Edt_FWMJ;
    Control& Edt_PZH;
    Control& Cmb_SKR;
    Control& Edt_JE;
    Control& Edt_BZ;
    Control& StrGrd_Data;

    void FormShow() override;
    void New();
    void LookUpHouse();
    void Save();
    void Delete();
    void Refresh();
    void OpenRecord(qint64 key);

    qint64 currentKey() const { return key_; }
    qint64 houseKey() const { return house_; }

protected:
    enum { kListPage = 0, kEntryPage = 1 };

    // What differs between the registers.
    virtual QString table() const = 0;
    virtual QStringList categories() = 0;
    virtual QString listOrder() const = 0;
    // The list's columns (statement columns, the last one BH) and headers.
    virtual QString listColumns() const = 0;
    virtual QStringList listHeaders() const = 0;
    virtual QList<int> listWidths() const = 0;  // the hidden key column last, 0 wide
    // The record is complete enough to save (else the register's message); `record` holds it.
    virtual bool complete(const HouseMoneyRecord& record) const = 0;
    virtual QString incompleteText() const = 0;
    virtual qint64 write(const HouseMoneyRecord& record) = 0;
    virtual void afterWrite() {}
    virtual bool remove(qint64 key) = 0;
    virtual QString deleteQuestion() const = 0;
    // The house columns a lookup fills beyond name, area and key, and the fields a record fills.
    virtual void houseFound(const Row& house) {}
    virtual void clearHouse() {}
    virtual void fillRecord(HouseMoneyRecord& record) const {}
    virtual void recordShown(const Row& row) {}
    virtual void listed(const Rows& rows) {}
    virtual void entryCleared() {}
    // The key Delete acts on: the current record on the entry page.
    virtual qint64 keyToDelete();
    virtual void pageChanged();

    int listRow() const;  // the selected list row holding a record, or -1
    qint64 listKey(int row) const;
    // Fields whose change marks the record as changed.
    void watch(Control& c);
    void setDirty(bool dirty) {
        Btn_Save.setEnabled(dirty && Pg_Control.itemIndex() == kEntryPage);
    }
    bool loading_ = false;

    bool hasUnsavedChanges() const override { return Btn_Save.enabled(); }
    bool saveChanges() override;

private:
    void fillLists();
    bool readRecord(HouseMoneyRecord& record);
    void forgetHouse();

    qint64 key_ = 0;  // 0: a new record
    qint64 house_ = 0;
    bool saved_ = false;
};

}  // namespace wy
