/*
 * Runs the counter's charging window. A house is found by house number, owner name, mnemonic or
 * payment number, and its open receivables fill the grid. Amounts typed into the 本次缴纳 column
 * become the lines of a payment. The window has three states: New allows typing and saving, while
 * Saved and Voided show a stored payment read back by reopen. Saving, voiding, deleting an unpaid
 * receivable and adding a receivable are handed to the collection functions, which may refuse with
 * a CounterError. Printing fills the receipt scratch tables and then runs the chosen report
 * format.
 */
#include "collection/TFrm_5_SFKP.h"

#include "collection/Receipts.h"
#include "collection/TFrm_9_FindDj.h"
#include "db/Cursor.h"
#include "db/Lists.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "forms/HousePick.h"
#include "metering/Quantity.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_SFKP);

namespace {

const QString kByNumber = QStringLiteral("指定房号:");
const QString kByOwner = QStringLiteral("指定业主:");
const QString kByMnemonic = QStringLiteral("助 记 符:");
const QString kByPayment = QStringLiteral("指定单号:");
const QString kNewSummary = QStringLiteral("新...");
const QString kNothingToSave = QStringLiteral("没有交款或存在非法数据，不能保存！");

// Returns nullopt for any text that parseTypedNumber rejects, empty text included. Callers that
// treat empty text differently test for it first.
std::optional<Money> typedAmount(const QString& text) {
    const TypedNumber n = parseTypedNumber(text, kAmountNumber);
    if (!n.ok()) return std::nullopt;
    return Money::fromUnits(n.units);
}

// Reads amounts the window wrote itself. Empty or unparsable text counts as 0.
Money shown(const QString& text) {
    return Money::parse(text).value_or(Money());
}

}  // namespace

TFrm_5_SFKP::TFrm_5_SFKP(Context& ctx)
    : TFrm_5_SFKP(ctx, "TFrm_5_SFKP", QStringLiteral("收  费  票  据")) {}

// The class name and caption come in as parameters; the registered window passes its own.
TFrm_5_SFKP::TFrm_5_SFKP(Context& ctx, const QString& className, const QString& caption)
    : Window(ctx, className, caption),
      Btn_New(add(ControlKind::Button, "Btn_New", QStringLiteral("新建[&N]"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("  保存[&S]  "))),
      Btn_Void(add(ControlKind::Button, "Btn_Void", QStringLiteral("作废[&D]"))),
      Btn_Print(add(ControlKind::Button, "Btn_Print", QStringLiteral("打印[&P]"))),
      Btn_Query(add(ControlKind::Button, "Btn_Query", QStringLiteral("查询[Z]"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("    关闭    "))),
      Cmb_LB(add(ControlKind::Combo, "Cmb_LB")),
      Edt_FH(add(ControlKind::Edit, "Edt_FH")),
      Edt_YZXM(add(ControlKind::Edit, "Edt_YZXM", QStringLiteral("业主姓名:"))),
      Edt_MJ(add(ControlKind::Edit, "Edt_MJ", QStringLiteral("建筑面积:"))),
      Edt_SFMJ(add(ControlKind::Edit, "Edt_SFMJ", QStringLiteral("收费面积:"))),
      Dat_RZRQ(add(ControlKind::Edit, "Dat_RZRQ", QStringLiteral("入住日期:"))),
      Edt_RZRS(add(ControlKind::Edit, "Edt_RZRS", QStringLiteral("常住人口:"))),
      Dat_DJRQ(add(ControlKind::Date, "Dat_DJRQ", QStringLiteral("收费日期:"))),
      Edt_YF(add(ControlKind::Edit, "Edt_YF", QStringLiteral("收据号码:"))),
      Edt_DJH(add(ControlKind::Edit, "Edt_DJH", QStringLiteral("收费序号:"))),
      cmbFKFS(add(ControlKind::Combo, "cmbFKFS", QStringLiteral("付费方式:"))),
      Edt_JSR(add(ControlKind::Edit, "Edt_JSR", QStringLiteral("制单:"))),
      Cmb_SKR(add(ControlKind::Edit, "Cmb_SKR", QStringLiteral("出纳:"))),
      Edt_SSHJ(add(ControlKind::Edit, "Edt_SSHJ", QStringLiteral("实收合计:"))),
      Edt_SK(add(ControlKind::Edit, "Edt_SK", QStringLiteral("实收现金:"))),
      Edt_ZL(add(ControlKind::Edit, "Edt_ZL", QStringLiteral("找零:"))),
      StrGrd_PJ(add(ControlKind::Grid, "StrGrd_PJ")),
      Cmb_SFFX(add(ControlKind::Combo, "Cmb_SFFX", QStringLiteral("应收费项:"))),
      Cmb_ZXLB(add(ControlKind::Combo, "Cmb_ZXLB", QStringLiteral("应收摘要:"))),
      Edt_YSJE(add(ControlKind::Edit, "Edt_YSJE", QStringLiteral("应收金额:"))),
      Cmb_CBLB(add(ControlKind::Combo, "Cmb_CBLB", QStringLiteral("抄表类别:"))),
      Edt_SCDS(add(ControlKind::Edit, "Edt_SCDS", QStringLiteral("上次读数:"))),
      Edt_ZXDS(add(ControlKind::Edit, "Edt_ZXDS", QStringLiteral("最新读数:"))),
      Edt_Year(add(ControlKind::Edit, "Edt_Year", QStringLiteral("所属年度:"))),
      Btn_AddSF(add(ControlKind::Button, "Btn_AddSF", QStringLiteral("补充登账&X"))) {
    style.maximized = true;
    Cmb_LB.setItems({kByNumber, kByOwner, kByMnemonic, kByPayment});
    Cmb_LB.setItemIndex(0);
    Edt_FH.setUpperCase(true);
    Edt_FH.setHint(QStringLiteral("输入房号后按回车"));
    for (Control* c : {&Edt_YZXM, &Edt_MJ, &Edt_SFMJ, &Dat_RZRQ, &Edt_RZRS, &Edt_YF, &Edt_DJH,
                       &Edt_SSHJ, &Edt_ZL})
        c->setReadOnly(true);
    cmbFKFS.setEditable(true);
    cmbFKFS.setItems({"现金", "转账", "刷卡", "承兑", "汇款", "其它"});
    cmbFKFS.setItemIndex(0);

    StrGrd_PJ.setColCount(kColumns);
    StrGrd_PJ.setFixedRows(1);
    // Every column left of the amount column is fixed, so only 本次缴纳 and the columns after it can
    // be edited.
    StrGrd_PJ.setFixedCols(kAmount);
    StrGrd_PJ.setEditableCells(true);
    // A width of 0 hides a column. Hidden are the house and receivable keys, the fee item, one of
    // the two due, paid and outstanding triples, and the apportioned amount.
    const int widths[kColumns] = {0, 0, 70, 40, 0,   200, 80, 80, 80, 90,
                                  0, 0, 0,  80, 120, 70,  70, 0,  50};
    for (int c = 0; c < kColumns; ++c) StrGrd_PJ.setColWidth(c, widths[c]);
    resetGrid();

    on(Btn_New, Event::Click, [this] { Btn_NewClick(); });
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Void, Event::Click, [this] { Btn_VoidClick(); });
    on(Btn_Print, Event::Click, [this] { Btn_PrintClick(); });
    on(Btn_Query, Event::Click, [this] { Btn_QueryClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    on(Btn_AddSF, Event::Click, [this] { Btn_AddSFClick(); });
    on(Edt_FH, Event::Enter, [this] { Edt_FHEnter(); });
    on(Edt_JSR, Event::Change, [this] { Cmb_SKR.setText(Edt_JSR.text()); });
    on(Edt_SK, Event::Change, [this] { showChange(); });
    // Each edit first normalises the typed cell, then recomputes the total, the paid and
    // outstanding columns and the change.
    on(StrGrd_PJ, Event::Change, [this](const EventArgs& a) {
        amountTyped(a.row, a.col);
        recalculate();
    });
    on(StrGrd_PJ, Event::DblClick, [this] { deleteReceivable(StrGrd_PJ.row()); });
    on(Cmb_SFFX, Event::Change, [this] { updateAddButton(); });
    on(Cmb_ZXLB, Event::Change, [this] { summaryChosen(); });
    on(Edt_YSJE, Event::Change, [this] { updateAddButton(); });
    on(Cmb_CBLB, Event::Change, [this] { categoryChosen(); });
}

void TFrm_5_SFKP::FormShow() {
    Cmb_SFFX.setItems(lookupList(dm(), QStringLiteral("费项")));
    Cmb_SFFX.setItemIndex(-1);
    fillSummaries();
    Edt_Year.setText(QString::number(ctx().now().date().year()));
    Dat_DJRQ.setText(ctx().today());
    categoryChosen();
    setState(New);
    Btn_Void.setEnabled(false);
    updateAddButton();
    setFocus(Edt_FH);
}

// Only New can save and only Saved can void. Voided turns both buttons off.
void TFrm_5_SFKP::setState(State s) {
    state_ = s;
    Btn_Save.setEnabled(s == New);
    Btn_Void.setEnabled(s == Saved);
}

void TFrm_5_SFKP::resetGrid() {
    StrGrd_PJ.beginUpdate();
    // This leaves the header and one blank row. listReceivables and reopen cut back to the header
    // before they add rows.
    StrGrd_PJ.setRowCount(2);
    StrGrd_PJ.setRow(0, {"房编号", "帐款号", "房号", "序号", "费项名称", "摘  要", "应收金额",
                         "实交金额", "欠缴金额", "登账日期", "应收金额", "实交金额", "欠款金额",
                         "本次缴纳", "备注", "上次读数", "本次读数", "分摊额", "缴费"});
    StrGrd_PJ.setRow(1, {});
    StrGrd_PJ.endUpdate();
}

// Returns false when canModify refuses, which stops Edt_FHEnter before it searches.
bool TFrm_5_SFKP::Btn_NewClick() {
    if (!canModify()) return false;
    resetGrid();
    setState(New);
    house_ = owner_ = 0;
    houseNo_.clear();
    for (Control* c : {&Edt_FH, &Edt_YZXM, &Edt_MJ, &Dat_RZRQ, &Edt_SK, &Edt_ZL})
        c->setText(QString());
    Edt_SSHJ.setText("0.00");
    Edt_RZRS.setText("0");
    Edt_SFMJ.setText("0");
    latest_.clear();
    Cmb_CBLB.setItems({});
    categoryChosen();
    const QString today = ctx().today();  // the clock read once: it costs as much as a lookup
    try {
        // Shown as a guide only: the numbers a payment gets are taken when it is saved.
        const PaymentNumbers next = NextPaymentNumbers(dm(), QDate::fromString(today, Qt::ISODate));
        Edt_YF.setText(QString::number(next.receipt));
        Edt_DJH.setText(paymentNumberText(next.payment));
    } catch (const std::exception& e) {
        message(errorMessage(e));
    }
    Dat_DJRQ.setText(today);
    updateAddButton();
    setFocus(Edt_FH);
    return true;
}

void TFrm_5_SFKP::Edt_FHEnter() {
    const QString value = Edt_FH.text().trimmed();
    if (value.isEmpty()) return;
    const QString kind = Cmb_LB.text();
    // Starting a new payment empties Edt_FH, so the typed value is kept beforehand and written
    // back afterwards.
    if (!Btn_NewClick()) return;
    Edt_FH.setText(value);
    if (kind == kByPayment) {
        const TypedNumber n = parseTypedNumber(value, kWholeNumber);
        if (!n.ok()) {
            message(QStringLiteral("收费序号") + numberErrorText(n.error, kWholeNumber));
            return;
        }
        // The units come back at Money scale even for a whole number, so dividing by Money::kScale
        // gives back the typed payment number.
        reopen(n.units / Money::kScale);
        return;
    }
    // The column is picked from three fixed strings before it is spliced into the SQL. The typed
    // value itself is bound as a parameter.
    const QString column = kind == kByOwner ? "K.KHXM" : kind == kByMnemonic ? "F.ZJM" : "F.FYBH";
    if (HouseLookup(column, value)) {
        houseFound();
        listReceivables();
        StrGrd_PJ.setCurrent(1, kAmount);
        setFocus(StrGrd_PJ);
    }
}

bool TFrm_5_SFKP::HouseLookup(const QString& column, const QString& value) {
    // The tables themselves rather than the house view: this runs for every person served.
    const Rows rows = dm().rows(
        "Select F.BH,F.FYBH,F.YZBH,K.KHXM,F.ZJM,L.LDMC,F.JZMJ,F.RZRQ,F.SYMJ,F.RZRS,F.FYFX "
        "From Tb_FYXX F Left Join Tb_SYS_KHXX K On K.BH=F.YZBH And F.YZBH>0 "
        "Left Join Tb_SYS_XQLD L On L.BH=F.LDBH WHERE (" +
            column + "=?) Order By L.LDMC,F.FYBH",
        {value});
    // More than 20 matches are refused with a message instead of being offered in the picker.
    if (rows.size() > 20) {
        message(QStringLiteral("符合条件的业主太多了！在下面找找！:)"));
        return false;
    }
    if (rows.isEmpty()) {
        message(QStringLiteral("没有找到符合条件的房源！"));
        return false;
    }
    const std::optional<int> chosen = pickHouse(shell(), rows);
    if (!chosen) return false;
    // Read by position, in the order selected above.
    const Row& r = rows[*chosen];
    Edt_FH.setText(r.text(1));
    Edt_YZXM.setText(r.text(3));
    Edt_MJ.setText(r.decimal(6).toString(2));
    Dat_RZRQ.setText(r.text(7));
    Edt_JSR.setText(login().OperatorName);
    Cmb_SKR.setText(login().OperatorName);
    Edt_SFMJ.setText(r.decimal(8).toString(2));
    Edt_RZRS.setText(QString::number(r.integer(9)));
    house_ = r.integer(0);
    houseNo_ = r.text(1);
    owner_ = r.integer(2);
    latest_.clear();
    // The list starts with an empty entry, which means no meter. categoryChosen then lets both
    // readings be typed by hand.
    QStringList categories{QString()};
    dm().forEachRecord("Select FBLB,SCDS,ZXDS From Tb_2_FBXX Where FYBH=? Order By BH", {house_},
                       [&](const Cursor& m) {
                           // The latest reading is ZXDS when it is above 0, otherwise SCDS: SCDS
                           // 350 with ZXDS 0 gives 350.
                           const Quantity latest =
                               m.decimal(2) > Quantity() ? m.decimal(2) : m.decimal(1);
                           categories << m.text(0);
                           // The readings are keyed by category. Rows arrive in BH order, so a
                           // repeated category keeps the later row's reading.
                           latest_.insert(m.text(0), quantityText(latest));
                           return true;
                       });
    Cmb_CBLB.setItems(categories);
    Cmb_CBLB.setItemIndex(0);
    categoryChosen();
    updateAddButton();
    return true;
}

void TFrm_5_SFKP::listReceivables() {
    StrGrd_PJ.beginUpdate();
    resetGrid();
    const QVector<OpenReceivable> open = listOpenReceivables(dm(), house_);
    // When there are receivables, the grid is cut back to the header so the blank row of resetGrid
    // goes. With none, the blank row stays.
    if (!open.isEmpty()) StrGrd_PJ.setRowCount(1);
    const QString house = QString::number(house_);
    int n = 0;
    for (const OpenReceivable& o : open) {
        const QString due = o.due.toString(), paid = o.paid.toString(),
                      out = o.outstanding.toString();
        // Both triples start with the same due, paid and outstanding values. recalculate later
        // rewrites one of them from the other plus the typed amount. 本次缴纳 and the remark start
        // empty.
        StrGrd_PJ.addRow({house, QString::number(o.key), houseNo_, QString::number(++n), o.item,
                          o.summary, due, paid, out, o.periodEnd, due, paid, out, QString(),
                          QString(), quantityText(o.previous), quantityText(o.current),
                          o.apportioned.toString(), QStringLiteral("有效")});
    }
    StrGrd_PJ.endUpdate();
    Edt_SSHJ.setText("0.00");
    showChange();
}

// Only cells of the amount column in data rows are handled, and empty text is left alone. A valid
// amount is written back in the grid's two-decimal form. Invalid text is cleared and reported.
void TFrm_5_SFKP::amountTyped(int row, int col) {
    if (col != kAmount || row < 1 || row >= StrGrd_PJ.rowCount()) return;
    const QString text = StrGrd_PJ.cell(kAmount, row).trimmed();
    if (text.isEmpty()) return;
    const TypedNumber n = parseTypedNumber(text, kAmountNumber);
    if (n.ok()) {
        // Shown as every amount of the grid is: two decimals.
        StrGrd_PJ.setCell(kAmount, row, Money::fromUnits(n.units).toString());
        return;
    }
    StrGrd_PJ.setCell(kAmount, row, QString());
    message(QStringLiteral("本次缴纳") + numberErrorText(n.error, kAmountNumber));
}

void TFrm_5_SFKP::recalculate() {
    // Runs only for an unsaved payment with a house. The total is receiptTotal over the lines that
    // parse.
    if (state_ != New || house_ == 0) return;
    bool valid = true;
    const QVector<PaymentLine> lines = typedLines(&valid);
    Edt_SSHJ.setText(receiptTotal(lines).toString());
    // Shown paid is the listed paid plus the typed amount, and shown outstanding is the listed
    // outstanding minus it: 20 and 80 with 30 typed give 50 and 50. Untyped or invalid amounts
    // count as 0.
    for (int row = 1; row < StrGrd_PJ.rowCount(); ++row) {
        const Money paid = shown(StrGrd_PJ.cell(kListedPaid, row));
        const Money out = shown(StrGrd_PJ.cell(kListedOutstanding, row));
        const auto amount = typedAmount(StrGrd_PJ.cell(kAmount, row));
        const Money a = amount.value_or(Money());
        StrGrd_PJ.setCell(kPaid, row, (paid + a).toString());
        StrGrd_PJ.setCell(kOutstanding, row, (out - a).toString());
    }
    showChange();
}

QVector<PaymentLine> TFrm_5_SFKP::typedLines(bool* valid) const {
    QVector<PaymentLine> lines;
    *valid = true;
    for (int row = 1; row < StrGrd_PJ.rowCount(); ++row) {
        const QString text = StrGrd_PJ.cell(kAmount, row).trimmed();
        // Rows without a receivable key, such as the blank row, are skipped.
        if (text.isEmpty() || StrGrd_PJ.cell(kKey, row).isEmpty()) continue;
        const auto amount = typedAmount(text);
        // An unparsable amount sets *valid false, but the remaining rows are still collected. Zero
        // amounts are dropped, while negative ones pass.
        if (!amount) {
            *valid = false;
            continue;
        }
        if (amount->isZero()) continue;
        PaymentLine l;
        l.row = row;
        l.receivable = StrGrd_PJ.cell(kKey, row).toLongLong();
        l.amount = *amount;
        l.remark = StrGrd_PJ.cell(kRemark, row).trimmed();
        l.listedDue = shown(StrGrd_PJ.cell(kListedDue, row));
        l.listedOutstanding = shown(StrGrd_PJ.cell(kListedOutstanding, row));
        lines.append(l);
    }
    return lines;
}

void TFrm_5_SFKP::showChange() {
    const QString typed = Edt_SK.text().trimmed();
    const auto tendered = typedAmount(typed);
    // The change is the tendered cash minus the total: 100 - 86.50 gives 13.50. Empty or invalid
    // cash clears the field.
    Edt_ZL.setText(typed.isEmpty() || !tendered ? QString()
                                                : (*tendered - shown(Edt_SSHJ.text())).toString());
}

bool TFrm_5_SFKP::hasUnsavedChanges() const {
    bool valid = true;
    // Only a non-zero typed line counts. An invalid amount on its own does not.
    return state_ == New && house_ != 0 && !typedLines(&valid).isEmpty();
}

bool TFrm_5_SFKP::Btn_SaveClick() {
    if (!canModify()) return false;
    bool valid = true;
    const QVector<PaymentLine> lines = typedLines(&valid);
    const bool anyPaid = std::any_of(lines.begin(), lines.end(),
                                     [](const PaymentLine& l) { return l.amount > Money(); });
    const QDate day = QDate::fromString(Dat_DJRQ.text().trimmed(), "yyyy-MM-dd");
    // Saving needs New with a house, every typed amount valid, at least one amount above 0, and a
    // date in yyyy-MM-dd form.
    if (state_ != New || house_ == 0 || !valid || !anyPaid || !day.isValid()) {
        message(kNothingToSave);
        return false;
    }
    if (!askYesNo(QStringLiteral("确认保存吗？"))) return false;
    PaymentRequest req;
    req.house = house_;
    req.day = day;
    req.preparedBy = Edt_JSR.text().trimmed();
    req.cashier = Cmb_SKR.text().trimmed();
    req.method = cmbFKFS.text().trimmed();
    req.residents = Edt_RZRS.text().trimmed().toLongLong();
    req.lines = lines;
    SavedPayment saved;
    try {
        saved = SavePayment(dm(), req);
    } catch (const CounterError& e) {
        message(e.message());
        // The grid is listed again, so the balances shown are the stored ones.
        listReceivables();
        return false;
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return false;
    }
    // The saved payment is read back from the database by its number, which switches the window to
    // Saved.
    reopen(saved.number);
    setFocus(Edt_FH);
    return true;
}

// Reads one row per payment line, joined to its receivable link, house and owner. The header
// fields come from the first row.
void TFrm_5_SFKP::reopen(qint64 number) {
    const Rows rows = dm().rows(
        "Select C.*,M.ZKH,F.FYBH,F.YZBH,F.JZMJ,K.KHXM From Tb_2_CNJL C "
        "Left Join Tb_2_CNMX M On M.JLH=C.JLH Left Join Tb_FYXX F On F.BH=C.FYH "
        "Left Join Tb_SYS_KHXX K On K.BH=F.YZBH And F.YZBH>0 Where C.CNXH=? Order By C.JLH",
        {number});
    if (rows.isEmpty()) {
        message(QStringLiteral("没有找到收费序号为%1的单据！").arg(paymentNumberText(number)));
        return;
    }
    const Row& h = rows.first();
    Edt_DJH.setText(h.text("DJH"));
    Edt_SSHJ.setText(h.money("HJJN").toString());
    Edt_JSR.setText(h.text("JSR"));
    Edt_MJ.setText(h.decimal("JZMJ").toString(2));
    cmbFKFS.selectText(h.text("FKFS"));
    Edt_YZXM.setText(h.text("KHXM"));
    Edt_FH.setText(h.text("FYBH"));
    Edt_YF.setText(h.text("YFK"));
    Cmb_SKR.setText(h.text("SKR"));
    Edt_RZRS.setText(h.text("RZRS"));
    // Only the date part of SKRQ is shown.
    Dat_DJRQ.setText(h.text("SKRQ").left(10));
    house_ = h.integer("FYH");
    houseNo_ = h.text("FYBH");
    owner_ = h.integer("YZBH");
    StrGrd_PJ.beginUpdate();
    resetGrid();
    StrGrd_PJ.setRowCount(1);
    int n = 0;
    // Each line shows its stored due, paid and outstanding in both triples, with the amount paid
    // in 本次缴纳 and its status in 缴费.
    for (const Row& r : rows) {
        const QString due = r.money("YSJE").toString(), paid = r.money("YFJE").toString(),
                      out = r.money("QSJE").toString();
        StrGrd_PJ.addRow({QString::number(house_), r.text("ZKH"), r.text("FYBH"),
                          QString::number(++n), r.text("KXMC"), r.text("ZY"), due, paid, out,
                          r.text("YSQJ"), due, paid, out, r.money("JNJE").toString(),
                          r.text("CNBZ2"), r.text("CNBZ3"), r.text("CNBZ4"), r.text("CNBZ5"),
                          r.text("JLZT")});
    }
    StrGrd_PJ.endUpdate();
    setState(Saved);
    showChange();
}

// Requires a shown payment that is not New. The payment is read back after voiding, then the state
// becomes Voided, which turns Save and Void off.
void TFrm_5_SFKP::Btn_VoidClick() {
    if (!canDelete()) return;
    const QString number = Edt_DJH.text().trimmed();
    if (number.isEmpty() || state_ == New) {
        message(QStringLiteral("没有指定作废单据！"));
        return;
    }
    if (!askYesNo(QStringLiteral("确实要作废当前单据吗？"))) return;
    try {
        VoidPayment(dm(), number.toLongLong());
    } catch (const CounterError& e) {
        message(e.message());
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return;
    }
    reopen(number.toLongLong());
    setState(Voided);
    setFocus(Edt_FH);
}

void TFrm_5_SFKP::Btn_PrintClick() {
    project_.chooseFormat(ctx());
    if (project_.ProjectFile.isEmpty()) return;
    const bool reminder = project_.isReminder();
    // A reminder format prints the house's receivables and may run before saving. Any other format
    // needs a saved payment.
    if (!reminder && state_ == New) {
        message(QStringLiteral("请先保存收费单据，再打印收据！"));
        return;
    }
    QString items;
    for (int row = 1; row < StrGrd_PJ.rowCount(); ++row) {
        const QString a = StrGrd_PJ.cell(kAmount, row).trimmed();
        // Each row with a typed amount that is neither empty nor "0" adds its summary and amount:
        // 物业费 and 120.00 give "    物业费120.00元".
        if (!a.isEmpty() && a != "0")
            items += "    " + StrGrd_PJ.cell(kSummary, row) + a + QStringLiteral("元");
    }
    try {
        // The lines go first and the header second, because the header's totals are read from
        // TB_BILL.
        FillReceiptLines(dm(), reminder, Edt_DJH.text(), house_);
        storeCounterReceiptHeader(dm(), house_,
                                  {Dat_DJRQ.text(), Edt_YF.text(), Edt_SFMJ.text(), Edt_JSR.text(),
                                   Cmb_SKR.text(), cmbFKFS.text(), items});
        PrintReceipt(ctx(), project_);
    } catch (const std::exception& e) {
        message(errorMessage(e));
    }
    setFocus(Edt_FH);
}

void TFrm_5_SFKP::Btn_QueryClick() {
    const auto finder = openWindow("TFrm_9_FindDj");
    const auto* f = dynamic_cast<const TFrm_9_FindDj*>(finder.get());
    // Only a confirmed search with a non-zero CNXH is reopened.
    if (f && f->modalResult() == mrOk && f->CNXH != 0) reopen(f->CNXH);
}

void TFrm_5_SFKP::deleteReceivable(int row) {
    // Only an unsaved payment's rows that carry a receivable key can be deleted.
    if (state_ != New || row < 1 || row >= StrGrd_PJ.rowCount() ||
        StrGrd_PJ.cell(kKey, row).isEmpty())
        return;
    if (!canDelete()) return;
    // The row must be untouched: outstanding still equal to due, and nothing typed.
    if (StrGrd_PJ.cell(kOutstanding, row) != StrGrd_PJ.cell(kDue, row) ||
        !StrGrd_PJ.cell(kAmount, row).trimmed().isEmpty()) {
        message(QStringLiteral("已有缴款或已输入本次缴纳的应收费用不能删除！"));
        return;
    }
    if (!askYesNo(QStringLiteral("确认删除吗？"))) return;
    try {
        // DeleteUnpaidReceivable returns false when the receivable is paid or already gone. The
        // grid is listed again either way.
        if (!DeleteUnpaidReceivable(ctx(), StrGrd_PJ.cell(kKey, row).toLongLong()))
            message(QStringLiteral("该应收费用已有缴款或已被删除，不能删除！"));
    } catch (const std::exception& e) {
        message(errorMessage(e));
    }
    listReceivables();
}

// --- adding a receivable at the counter

void TFrm_5_SFKP::fillSummaries() {
    // summaryKeys_ and summaryItems_ run parallel to the combo items, newest first. The trailing
    // 新... item has no entry in them, so its index fails every bounds check.
    summaryKeys_.clear();
    summaryItems_.clear();
    QStringList names;
    for (const Row& r : dm().rows("Select RWMC,BH,ZKLB From Tb_2_SFRW Order By BH Desc")) {
        names << r.text("RWMC");
        summaryKeys_ << r.integer("BH");
        summaryItems_ << r.text("ZKLB");
    }
    names << kNewSummary;
    Cmb_ZXLB.setItems(names);
    Cmb_ZXLB.setItemIndex(-1);
}

void TFrm_5_SFKP::summaryChosen() {
    const int i = Cmb_ZXLB.itemIndex();
    // 新... opens the summary editor in add mode. The fee items and summaries are then reloaded and
    // the same index is chosen again.
    if (Cmb_ZXLB.text() == kNewSummary) {
        openWindow("TFrm_4_SFRW",
                   {{"Mode", "ADD"}, {"KeyColumn", "BH"}, {"AccessLevel", AccessLevel}});
        Cmb_SFFX.setItems(lookupList(dm(), QStringLiteral("费项")));
        fillSummaries();
        Cmb_ZXLB.setItemIndex(i);
    } else if (i >= 0 && i < summaryItems_.size()) {
        // A known summary selects its own fee item.
        Cmb_SFFX.selectText(summaryItems_[i]);
    }
    updateAddButton();
}

void TFrm_5_SFKP::categoryChosen() {
    const QString category = Cmb_CBLB.text();
    // Without a category, the previous reading can be typed and the new one is locked. With a
    // category, the previous reading comes from latest_ (0 when it has none) and only the new
    // reading is typed.
    Edt_SCDS.setReadOnly(!category.isEmpty());
    Edt_ZXDS.setReadOnly(category.isEmpty());
    Edt_SCDS.setText(category.isEmpty() ? QString() : latest_.value(category, "0"));
    Edt_ZXDS.setText(QString());
}

void TFrm_5_SFKP::updateAddButton() {
    const int i = Cmb_ZXLB.itemIndex();
    // Adding needs a house, a fee item, a real summary (not 新...) and amount text that is not
    // empty.
    Btn_AddSF.setEnabled(house_ != 0 && Cmb_SFFX.itemIndex() >= 0 && i >= 0 &&
                         i < summaryKeys_.size() && !Edt_YSJE.text().trimmed().isEmpty());
}

void TFrm_5_SFKP::Btn_AddSFClick() {
    if (!canModify()) return;
    const int i = Cmb_ZXLB.itemIndex();
    if (house_ == 0 || i < 0 || i >= summaryKeys_.size()) return;
    CounterReceivable r;
    r.house = house_;
    r.owner = owner_;
    r.item = Cmb_SFFX.text();
    r.summary = summaryKeys_[i];
    r.summaryText = Cmb_ZXLB.text();
    // The amount and the readings go as text. AddReceivableAtCounter parses them and names the
    // field it refuses.
    r.amount = Edt_YSJE.text();
    r.meterCategory = Cmb_CBLB.text();
    r.previous = Edt_SCDS.text();
    r.current = Edt_ZXDS.text();
    r.year = Edt_Year.text();
    try {
        AddReceivableAtCounter(ctx(), r);
    } catch (const CounterError& e) {
        message(e.message());
        if (Control* c = find(e.field)) setFocus(*c);
        return;
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return;
    }
    // After a success the typed reading becomes the category's latest, so the next receivable of
    // that meter starts from it.
    if (!r.meterCategory.isEmpty() && !r.current.trimmed().isEmpty())
        latest_.insert(r.meterCategory, quantityText(*parseQuantity(r.current)));
    // The grid is listed again and the entry fields reset for the next receivable.
    listReceivables();
    Cmb_SFFX.setItemIndex(-1);
    Cmb_ZXLB.setItemIndex(-1);
    Edt_YSJE.setText("0");
    categoryChosen();
    updateAddButton();
    setFocus(Cmb_SFFX);
}

}  // namespace wy
