/*
 * Edits one Tb_2_ZKJL row, keyed by XH, for the house FYH and owner YZBH given as inputs. Some
 * columns come from controls; others are computed in fieldValue at save time: the keys, a by-hand
 * mark, the balance, the summary key, a description and the year. beforeWrite reads the stored
 * amount and paid amount under the write lock so the balance and the log use current values.
 * afterWrite logs the same description stored in ZKBZ6, and afterSaved starts a new row.
 */
#include "fees/TFrm_4_ZKBJ.h"

#include "db/Lists.h"
#include "db/OperationLog.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_ZKBJ);

TFrm_4_ZKBJ::TFrm_4_ZKBJ(Context& ctx)
    : RecordEditor(ctx, "TFrm_4_ZKBJ", QStringLiteral("§单笔应收费用§"), "Tb_2_ZKJL"),
      Edt_XH(add(ControlKind::Edit, "Edt_XH", QStringLiteral("系统编号:"))),
      Edt_ZKBH(add(ControlKind::Edit, "Edt_ZKBH", QStringLiteral("登记日期:"))),
      Edt_ZKMC(add(ControlKind::Combo, "Edt_ZKMC", QStringLiteral("项目摘要:"))),
      Edt_YSJE(add(ControlKind::Edit, "Edt_YSJE", QStringLiteral("应收金额:"))),
      Cmb_SFFX(add(ControlKind::Combo, "Cmb_SFFX", QStringLiteral("费项类别:"))),
      Cmb_ZXLB(add(ControlKind::Combo, "Cmb_ZXLB", QStringLiteral("收费名称:"))),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("起始日期:"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("截至日期:"))),
      Dat_Year(add(ControlKind::Date, "Dat_Year", QStringLiteral("所属年度:"))),
      Cmb_ZKZT(add(ControlKind::Combo, "Cmb_ZKZT", QStringLiteral("有效状态:"))) {
    input("FYH", FYH);
    input("YZBH", YZBH);
    // XH is the key; Edt_XH is hidden but still shows currentKey.
    KeyColumn = "XH";
    Edt_XH.setVisible(false);
    Cmb_ZKZT.setVisible(false);
    Edt_ZKMC.setEditable(true);
    addField("ZKBH", Edt_ZKBH);
    addField("ZKMC", Edt_ZKMC);
    addMappedColumn("FYH");
    addMappedColumn("YZBH");
    addMappedColumn("ZKXH");
    addField("YSRQ1", Dat_From, FieldKind::Date);
    addField("YSRQ2", Dat_To, FieldKind::Date);
    addField("ZKJE", Edt_YSJE, FieldKind::Money);
    addFixedColumn("YFJE", 0);
    addMappedColumn("ZKYE");
    addMappedColumn("SZBZ");
    addField("ZKZT", Cmb_ZKZT);
    addMappedColumn("RWBH");
    addField("ZKLB", Cmb_SFFX);
    addMappedColumn("ZKBZ6");
    addMappedColumn("ZKBZ8");
    // The save updates only these columns: what generation and the counter wrote (readings,
    // price, coefficient, base and apportioned parts, batch, posting mark) stays.
    requireField(Edt_ZKBH);
    setNumberField(Edt_XH);
    on(Edt_ZKMC, Event::Change, [this] { Edt_ZKMCChange(); });
}

// summaries_ and Cmb_ZXLB are filled in the same order with "无" ahead at index 0, so combo index i
// maps to summaries_[i-1].
void TFrm_4_ZKBJ::fillLookups() {
    const QStringList items = lookupList(dm(), QStringLiteral("费项"));
    Edt_ZKMC.setItems(items);
    Cmb_SFFX.setItems(items);
    QStringList names{QStringLiteral("无")};
    summaries_.clear();
    for (const Row& r : dm().rows("Select BH,RWMC From Tb_2_SFRW Order BY BH")) {
        summaries_ << r.integer(0);
        names << r.text(1);
    }
    Cmb_ZXLB.setItems(names);
    Cmb_ZKZT.setItems({QStringLiteral("有效"), QStringLiteral("作废")});
}

void TFrm_4_ZKBJ::Edt_ZKMCChange() {
    // Choosing a fee item name chooses the same fee item; free text leaves it to be chosen.
    Cmb_SFFX.setItemIndex(Cmb_SFFX.items().indexOf(Edt_ZKMC.text()));
    setDirty(true);
}

void TFrm_4_ZKBJ::fieldsCleared() {
    Edt_XH.setText(QString::number(currentKey()));
    Edt_ZKBH.setText(ctx().today());
    Edt_ZKMC.setText({});
    Cmb_SFFX.setItemIndex(-1);
    Cmb_ZXLB.setItemIndex(0);
    Cmb_ZKZT.setItemIndex(0);
    // A new row starts with all three dates at today.
    for (Control* d : {&Dat_From, &Dat_To, &Dat_Year}) d->setText(ctx().today());
}

void TFrm_4_ZKBJ::rowShown(const Row& row) {
    Edt_XH.setText(QString::number(currentKey()));
    FYH = row.integer("FYH");
    YZBH = row.integer("YZBH");
    // The summary text stays the receivable's own; a receivable without one shows its item.
    if (row.text("ZKMC").isEmpty()) Edt_ZKMC.setText(row.text("ZKLB"));
    Edt_YSJE.setText(row.money("ZKJE").toString());
    // An RWBH not in summaries_ gives -1, so i + 1 selects "无" at index 0.
    const int i = summaries_.indexOf(row.integer("RWBH"));
    Cmb_ZXLB.setItemIndex(i + 1);
    const int year = int(row.integer("ZKBZ8"));
    // ZKBZ8 holds a year: 2019 shows as 2019-01-01, and 0 or less shows today.
    Dat_Year.setText(year > 0 ? QString::number(year) + "-01-01" : ctx().today());
    if (row.text("ZKZT").isEmpty()) Cmb_ZKZT.setItemIndex(0);
}

QString TFrm_4_ZKBJ::scope() const {
    return "FYH=" + QString::number(FYH);
}

// A fee item must be chosen, and it must not be "无".
bool TFrm_4_ZKBJ::validate() {
    return RecordEditor::validate() && Cmb_SFFX.itemIndex() >= 0 &&
           Cmb_SFFX.text() != QStringLiteral("无");
}

void TFrm_4_ZKBJ::beforeWrite(qint64 key) {
    // Under the write lock: a payment taken elsewhere since the row was shown counts.
    const Row r = dm().first("Select ZKJE,YFJE From Tb_2_ZKJL Where XH=?", {key});
    // before_ feeds the description's amount-before; paid_ feeds the stored balance.
    before_ = r.money("ZKJE");
    paid_ = r.money("YFJE");
}

// Goes through the base class's fieldValue for the Edt_YSJE field, so it equals what the save
// writes to ZKJE. With no such field it returns an empty Money.
Money TFrm_4_ZKBJ::amount() const {
    for (const Field& f : fields())
        if (f.control == &Edt_YSJE) return Money::fromVariant(RecordEditor::fieldValue(f));
    return {};
}

QVariant TFrm_4_ZKBJ::fieldValue(const Field& f) const {
    if (f.column == "FYH") return FYH;
    if (f.column == "ZKXH") return 0;
    if (f.column == "SZBZ") return 1;  // a receivable made or changed by hand
    if (f.column == "YZBH") return YZBH;
    if (f.column == "ZKYE") {
        // The balance is the amount minus the paid amount read in beforeWrite: 100 with 30 paid
        // stores 70.
        return (amount() - paid_).toVariant();
    }
    if (f.column == "RWBH") {
        const int i = Cmb_ZXLB.itemIndex();
        // Index 0 ("无") or an index past the list stores 0; index 2 stores summaries_[1].
        return i >= 1 && i <= summaries_.size() ? summaries_[i - 1] : 0;
    }
    if (f.column == "ZKBZ6") return description();
    // Only the first 10 characters are parsed, so "2020-05-03 00:00:00" gives 2020.
    if (f.column == "ZKBZ8") return QDate::fromString(Dat_Year.text().left(10), Qt::ISODate).year();
    return RecordEditor::fieldValue(f);
}

// Used for both ZKBZ6 and the log, so both hold the same text. A new row reports 0 as the amount
// before the change.
QString TFrm_4_ZKBJ::description() const {
    return QStringLiteral("系统编号=") + QString::number(currentKey()) + QStringLiteral("；操作=") +
           (isNewRow() ? "ADD" : "MODIFY") + QStringLiteral("；费项名称=") + Cmb_SFFX.text() +
           QStringLiteral("；；变动前金额=") +
           (isNewRow() ? QStringLiteral("0") : before_.toString()) +
           QStringLiteral("；变动后金额=") + amount().toString() + QStringLiteral("；摘要=") +
           Edt_ZKMC.text().trimmed() + QStringLiteral("；操作员=") + login().OperatorName;
}

void TFrm_4_ZKBJ::afterWrite(qint64) {
    writeLog(ctx(), description(), LogKind::FeeChange);
}

// Starts a fresh row and clears the dirty mark, so the next receivable can be entered at once.
void TFrm_4_ZKBJ::afterSaved() {
    Add();
    setDirty(false);
}

}  // namespace wy
