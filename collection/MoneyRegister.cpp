#include "collection/MoneyRegister.h"

#include <QDate>

#include "db/ColumnLengths.h"
#include "db/KeyMark.h"
#include "db/SqlCondition.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"

namespace wy {

namespace {
const QString kAll = QStringLiteral("--全部--");
}

MoneyRegister::MoneyRegister(Context& ctx, const QString& className, const QString& caption,
                             const QString& dateName, ControlKind dateKind,
                             const QString& dateCaption)
    : Window(ctx, className, caption),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("添 加"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("删 除"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("   关  闭   "))),
      Dat_From(add(ControlKind::Date, "Dat_From")),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("到"))),
      Cmb_FindTKLB(add(ControlKind::Combo, "Cmb_FindTKLB")),
      Cmb_FindSKR(add(ControlKind::Combo, "Cmb_FindSKR", QStringLiteral("收 款 人:"))),
      Edt_YZFH(add(ControlKind::Edit, "Edt_YZFH", QStringLiteral("业主房号:"))),
      Edt_TKDH(add(ControlKind::Edit, "Edt_TKDH")),
      Edt_YZXM(add(ControlKind::Edit, "Edt_YZXM", QStringLiteral("业主姓名:"))),
      Cmb_TKLB(add(ControlKind::Combo, "Cmb_TKLB")),
      DateField(add(dateKind, dateName, dateCaption)),
      Edt_FWMJ(add(ControlKind::Edit, "Edt_FWMJ")),
      Edt_PZH(add(ControlKind::Edit, "Edt_PZH")),
      Cmb_SKR(add(ControlKind::Combo, "Cmb_SKR")),
      Edt_JE(add(ControlKind::Edit, "Edt_JE", QStringLiteral("金    额:"))),
      Edt_BZ(add(ControlKind::Edit, "Edt_BZ", QStringLiteral("备    注:"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")) {
    style.maximized = true;
    Edt_YZFH.setUpperCase(true);
    Edt_TKDH.setUpperCase(true);
    Edt_YZXM.setReadOnly(true);
    Edt_FWMJ.setReadOnly(true);
    Cmb_TKLB.setEditable(true);
    Cmb_SKR.setEditable(true);
    on(Btn_Add, Event::Click, [this] { New(); });
    on(Btn_Save, Event::Click, [this] { Save(); });
    on(Btn_Delete, Event::Click, [this] { Delete(); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    on(Pg_Control, Event::Change, [this] { pageChanged(); });
    on(Cmb_FindTKLB, Event::Change, [this] { Refresh(); });
    on(Cmb_FindSKR, Event::Change, [this] { Refresh(); });
    on(Edt_YZFH, Event::Enter, [this] { LookUpHouse(); });
    // Another number than the one looked up is no house yet.
    on(Edt_YZFH, Event::Change, [this] {
        if (loading_) return;
        forgetHouse();
        setDirty(true);
    });
    on(StrGrd_Data, Event::DblClick, [this] {
        const int row = listRow();
        if (row > 0) OpenRecord(listKey(row));
    });
    for (Control* c : {&Edt_TKDH, &Cmb_TKLB, &DateField, &Edt_PZH, &Cmb_SKR, &Edt_JE, &Edt_BZ})
        watch(*c);
}

void MoneyRegister::watch(Control& c) {
    on(c, Event::Change, [this] {
        if (!loading_) setDirty(true);
    });
}

void MoneyRegister::fillLists() {
    QStringList payees;
    for (const Row& r : dm().rows("Select XM From Tb_SYS_DWYG Order by BH")) payees << r.text(0);
    const QStringList cats = categories();
    loading_ = true;
    Cmb_SKR.setItems(payees);
    Cmb_TKLB.setItems(cats);
    Cmb_FindSKR.setItems(QStringList{kAll} + payees);
    Cmb_FindSKR.setItemIndex(0);
    Cmb_FindTKLB.setItems(QStringList{kAll} + cats);
    Cmb_FindTKLB.setItemIndex(0);
    loading_ = false;
}

void MoneyRegister::FormShow() {
    const QStringList headers = listHeaders();
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setColCount(headers.size());
    StrGrd_Data.setRowCount(2);
    StrGrd_Data.setFixedRows(1);
    for (int c = 0; c < headers.size(); ++c) {
        StrGrd_Data.setCell(c, 0, headers[c]);
        StrGrd_Data.setColWidth(c, listWidths().value(c));
    }
    StrGrd_Data.endUpdate();
    // Nobody types more than the column takes.
    for (auto [c, column] :
         {std::pair{&Edt_YZFH, "YZFH"}, {&Edt_TKDH, "TKDH"}, {&Edt_PZH, "PZH"}, {&Edt_BZ, "BZ"}})
        c->setMaxLength(columnLength(table(), QString::fromLatin1(column)));
    Dat_From.setText(QStringLiteral("2004-10-31"));
    Dat_To.setText(ctx().today());
    fillLists();
    loading_ = true;
    Pg_Control.setItemIndex(kEntryPage);
    loading_ = false;
    pageChanged();
    New();
}

void MoneyRegister::pageChanged() {
    const bool entry = Pg_Control.itemIndex() == kEntryPage;
    Btn_Add.setEnabled(entry);
    Btn_Delete.setEnabled(entry);
    if (!entry) {
        Btn_Save.setEnabled(false);
        if (!loading_) Refresh();
    }
}

void MoneyRegister::forgetHouse() {
    house_ = 0;
    Edt_YZXM.setText({});
    Edt_FWMJ.setText({});
    clearHouse();
}

void MoneyRegister::New() {
    if (Pg_Control.itemIndex() != kEntryPage) return;
    loading_ = true;
    key_ = 0;
    Edt_TKDH.setText(QString::number(keyAfterMark(dm(), table())));
    Cmb_TKLB.setText({});
    Cmb_TKLB.setItemIndex(-1);
    DateField.setText(ctx().today());
    Edt_PZH.setText({});
    Cmb_SKR.setText({});
    Cmb_SKR.setItemIndex(-1);
    Edt_JE.setText(QStringLiteral("0"));
    Edt_BZ.setText({});
    entryCleared();
    loading_ = false;
    setDirty(false);
    setFocus(Edt_YZFH);
}

void MoneyRegister::LookUpHouse() {
    const QString number = Edt_YZFH.text().trimmed();
    if (number.isEmpty()) return;
    const Rows rows =
        dm().rows("Select KHXM,JZMJ,BH,SYMJ,RZRS,FYFX From Uvw_FY_KH Where (FYBH=?)", {number});
    if (rows.isEmpty()) {
        forgetHouse();
        setFocus(Edt_YZFH);
        return;
    }
    const Row& r = rows.first();
    loading_ = true;
    Edt_YZFH.setText(number);
    Edt_YZXM.setText(r.text("KHXM"));
    Edt_FWMJ.setText(r.decimal("JZMJ").toString(3));
    house_ = r.integer("BH");
    houseFound(r);
    loading_ = false;
    New();
    setDirty(true);
    setFocus(Edt_TKDH);
}

bool MoneyRegister::readRecord(HouseMoneyRecord& r) {
    r.key = key_;
    r.number = Edt_TKDH.text().trimmed();
    r.category = Cmb_TKLB.text().trimmed();
    r.day = DateField.text().trimmed();
    r.voucher = Edt_PZH.text().trimmed();
    r.payee = Cmb_SKR.text().trimmed();
    r.remark = Edt_BZ.text().trimmed();
    r.houseNo = Edt_YZFH.text().trimmed();
    r.ownerName = Edt_YZXM.text().trimmed();
    r.area = Decimal::fromUnits(parseTypedNumber(Edt_FWMJ.text(), kAreaNumber).units);
    r.house = house_;
    const TypedNumber amount = parseTypedNumber(Edt_JE.text(), kPriceNumber);
    if (!amount.ok() && amount.error != NumberError::Empty) {
        message(QStringLiteral("金额") + numberErrorText(amount.error, kPriceNumber),
                QStringLiteral("提示"), Icon::Warning);
        setFocus(Edt_JE);
        return false;
    }
    r.amount = Money::fromUnits(amount.units);
    if (!QDate::fromString(r.day, "yyyy-MM-dd").isValid()) {
        message(QStringLiteral("日期不正确！"), QStringLiteral("提示"), Icon::Warning);
        setFocus(DateField);
        return false;
    }
    fillRecord(r);
    return true;
}

void MoneyRegister::Save() {
    saved_ = false;
    if (Pg_Control.itemIndex() != kEntryPage || !canModify()) return;
    HouseMoneyRecord r;
    if (!readRecord(r)) return;
    if (r.house == 0 || r.amount.isZero() || !complete(r)) {
        message(incompleteText(), QStringLiteral("提示"), Icon::Warning);
        setFocus(r.house == 0 ? Edt_YZFH : Edt_JE);
        return;
    }
    try {
        key_ = write(r);
    } catch (const CounterError& e) {
        message(e.message(), QStringLiteral("提示"), Icon::Warning);
        if (Control* c = find(e.field)) setFocus(*c);
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    saved_ = true;
    setDirty(false);
    afterWrite();
}

bool MoneyRegister::saveChanges() {
    Save();
    return saved_;
}

int MoneyRegister::listRow() const {
    const int row = StrGrd_Data.row();
    return row >= 1 && listKey(row) != 0 ? row : -1;
}

qint64 MoneyRegister::listKey(int row) const {
    return StrGrd_Data.cell(StrGrd_Data.colCount() - 1, row).trimmed().toLongLong();
}

qint64 MoneyRegister::keyToDelete() {
    return Pg_Control.itemIndex() == kEntryPage ? key_ : 0;
}

void MoneyRegister::Delete() {
    if (!canDelete()) return;
    const qint64 key = keyToDelete();
    if (key == 0) {
        // Nothing saved is shown or chosen: there is no record to delete.
        if (Pg_Control.itemIndex() == kListPage)
            message(QStringLiteral("请在表格中点击选择要删除的行"), QStringLiteral("提示"),
                    Icon::Warning);
        else
            New();
        return;
    }
    if (!askYesNo(deleteQuestion(), QStringLiteral("？？？？？"), Icon::Warning)) return;
    try {
        remove(key);
    } catch (const CounterError& e) {
        message(e.message(), QStringLiteral("提示"), Icon::Warning);
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
        return;
    }
    if (Pg_Control.itemIndex() == kListPage)
        Refresh();
    else
        New();
}

void MoneyRegister::Refresh() {
    if (loading_) return;
    SqlCondition where{" Where (TKRQ Between ? And ?)", {Dat_From.text(), Dat_To.text()}};
    if (Cmb_FindTKLB.itemIndex() > 0) {
        where.text += " And (TKLB=?)";
        where.values << Cmb_FindTKLB.text().trimmed();
    }
    if (Cmb_FindSKR.itemIndex() > 0) {
        where.text += " And (SKR=?)";
        where.values << Cmb_FindSKR.text().trimmed();
    }
    const Rows rows = dm().rows(
        "Select " + listColumns() + " From " + table() + where.text + " Order by " + listOrder(),
        where.values);
    const QStringList columns = listColumns().split(',');
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setRowCount(int(rows.size()) + 2);
    int line = 1;
    for (const Row& r : rows) {
        QStringList cells;
        for (int c = 0; c < columns.size(); ++c) {
            const QString col = columns[c].trimmed().toUpper();
            if (col == "JE" || col == "CDJE")
                cells << r.money(c).toString();
            else if (col == "FWMJ")
                cells << r.decimal(c).toString(3);
            else
                cells << r.text(c);
        }
        StrGrd_Data.setRow(line++, cells);
    }
    StrGrd_Data.setRow(line, QStringList(columns.size(), QString()));
    StrGrd_Data.endUpdate();
    listed(rows);
}

void MoneyRegister::OpenRecord(qint64 key) {
    const Rows rows = dm().rows("Select * From " + table() + " Where BH=?", {key});
    loading_ = true;
    Pg_Control.setItemIndex(kEntryPage);
    loading_ = false;
    pageChanged();
    if (rows.isEmpty()) return;
    const Row& r = rows.first();
    loading_ = true;
    Edt_TKDH.setText(r.text("TKDH"));
    Cmb_TKLB.selectText(r.text("TKLB"));
    DateField.setText(r.text("TKRQ").left(10));
    Edt_PZH.setText(r.text("PZH"));
    Cmb_SKR.selectText(r.text("SKR"));
    Edt_JE.setText(r.money("JE").toString());
    Edt_BZ.setText(r.text("BZ"));
    Edt_YZFH.setText(r.text("YZFH"));
    Edt_YZXM.setText(r.text("YZXM"));
    Edt_FWMJ.setText(r.decimal("FWMJ").toString(3));
    house_ = r.integer("FYH");
    key_ = key;
    recordShown(r);
    loading_ = false;
    setDirty(false);
}

}  // namespace wy
