/*
 * The lease contract window, with two pages: a list of contracts from Uvw_2_ZLHT, and one
 * contract's form above its rent schedule grid. Entering a house number loads the house from
 * Tb_FYXX and its valid contract. Area × unit price gives the monthly rent, which with the term
 * gives the total and the end date. The schedule button builds periods from the form and keeps the
 * stored settled ones. Saving checks the form, then the grid, and passes both to saveContract.
 * serial_ holds the stored contract's key (0 for a new one), and filling_ mutes change handlers
 * while code fills fields.
 */
#include "lease/TFrm_11_ZLHT.h"

#include <QDate>

#include "db/EngineErrors.h"
#include "db/KeyMark.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "forms/CellValues.h"
#include "lease/LeaseDialogs.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_11_ZLHT);

namespace {
// The contract state that building and terminating require; typedContract refuses any other state.
const QString kValid = QStringLiteral("有效");
// Shown as the termination date when a contract has none.
const QString kNoDate = QStringLiteral("0000-00-00");
const QString kIncomplete = QStringLiteral("保存失败:没有输入完整或者合同处于终止状态！");
constexpr int kListPage = 0;
constexpr int kContractPage = 1;
// Columns that setScheduleHeader gives no width stay hidden, the house column among them.
constexpr int kScheduleCols = 18;
// The list names 21 columns; column 29 carries the contract key that OpenListed reads.
constexpr int kListCols = 30;

// Schedule grid columns.
enum ScheduleCol {
    cDue = 1,
    cSummary = 2,
    cArea = 3,
    cReceivable = 4,
    cUnused = 5,
    cStart = 6,
    cEnd = 7,
    cPaid = 8,
    cPayable = 9,
    cRemark = 13,
    cHouse = 14
};

QString moneyText(Money m) {
    return m.toString();
}

// Accepts only yyyy-MM-dd after trimming; any other way of writing a date is refused.
bool isDate(const QString& text) {
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd")).isValid();
}
}  // namespace

// Controls made through field mark the contract dirty on any change that code did not make while
// filling_ was set. Controls made with add, such as the house number, serial, state and received
// amounts, never mark it.
Control& TFrm_11_ZLHT::field(ControlKind kind, const char* name, const QString& caption) {
    Control& c = add(kind, QString::fromLatin1(name), caption);
    on(c, Event::Change, [this] {
        if (!filling_) setDirty(true);
    });
    return c;
}

TFrm_11_ZLHT::TFrm_11_ZLHT(Context& ctx)
    : Window(ctx, "TFrm_11_ZLHT", QStringLiteral("租赁合同登记")),
      Btn_Add(add(ControlKind::Button, "Btn_Add", QStringLiteral("新建&X"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存租赁&S"))),
      Btn_Modify(add(ControlKind::Button, "Btn_Modify", QStringLiteral("修改租赁&M"))),
      Btn_Setup(add(ControlKind::Button, "Btn_Setup", QStringLiteral("删除租赁&D"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("查询租赁&A"))),
      Btn_Export(add(ControlKind::Button, "Btn_Export", QStringLiteral("导出Excel"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("   关  闭   "))),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      StrGrd_SB(add(ControlKind::Grid, "StrGrd_SB")),
      Edt_FH(add(ControlKind::Edit, "Edt_FH", QStringLiteral("指定商铺:"))),
      Lb_FHHint(add(ControlKind::Label, "Lb_FHHint", QStringLiteral("输入房号后按回车"))),
      Edt_HTBH(field(ControlKind::Edit, "Edt_HTBH", QStringLiteral("合同编号:"))),
      Edt_HTXH(add(ControlKind::Edit, "Edt_HTXH", QStringLiteral("合同序号:"))),
      Edt_HTZT(add(ControlKind::Edit, "Edt_HTZT", QStringLiteral("合同状态:"))),
      Edt_QDRQ(field(ControlKind::Edit, "Edt_QDRQ", QStringLiteral("签订日期:"))),
      Edt_ZH(field(ControlKind::Edit, "Edt_ZH", QStringLiteral("承 租 人:"))),
      Cmb_ZB(field(ControlKind::Combo, "Cmb_ZB", QStringLiteral("族别:"))),
      Cmb_XB(field(ControlKind::Combo, "Cmb_XB", QStringLiteral("性别:"))),
      Edt_SFZH(field(ControlKind::Edit, "Edt_SFZH", QStringLiteral("身份证号:"))),
      Edt_ZZDH(field(ControlKind::Edit, "Edt_ZZDH", QStringLiteral("联系电话:"))),
      Edt_SJHM(field(ControlKind::Edit, "Edt_SJHM", QStringLiteral("手机号码:"))),
      Edt_GZDW(field(ControlKind::Edit, "Edt_GZDW", QStringLiteral("户籍地址:"))),
      Edt_TFDW(field(ControlKind::Edit, "Edt_TFDW", QStringLiteral("租赁用途:"))),
      Edt_TFR(field(ControlKind::Edit, "Edt_TFR", QStringLiteral("建筑面积:"))),
      Edt_ZNJ1(field(ControlKind::Edit, "Edt_ZNJ1", QStringLiteral("租赁单价:         元/平方"))),
      Edt_MYZJ(field(ControlKind::Edit, "Edt_MYZJ", QStringLiteral("每月租金:"))),
      Edt_YJ(field(ControlKind::Edit, "Edt_YJ", QStringLiteral("押    金:"))),
      Edt_YJYJ(add(ControlKind::Edit, "Edt_YJYJ", QStringLiteral("已交押金:"))),
      Edt_SXRQ(field(ControlKind::Edit, "Edt_SXRQ", QStringLiteral("计租日期:"))),
      Edt_ZNJ2(field(ControlKind::Edit, "Edt_ZNJ2", QStringLiteral("合同租期:         月"))),
      Edt_JZRQ(field(ControlKind::Edit, "Edt_JZRQ", QStringLiteral("截至日期:"))),
      Edt_AJ(field(ControlKind::Edit, "Edt_AJ", QStringLiteral("缴租周期:           月"))),
      Edt_ZJ(field(ControlKind::Edit, "Edt_ZJ", QStringLiteral("合同总额:"))),
      Edt_BNYJZJ(add(ControlKind::Edit, "Edt_BNYJZJ", QStringLiteral("已交租金:"))),
      Edt_YJZJJZRQ(field(ControlKind::Edit, "Edt_YJZJJZRQ", QStringLiteral("已交租金截至日期:"))),
      Edt_SYRQ(field(ControlKind::Edit, "Edt_SYRQ", QStringLiteral("入住日期:"))),
      Edt_DZ(field(ControlKind::Edit, "Edt_DZ", QStringLiteral("备注说明:"))),
      Edt_HTZZRQ(add(ControlKind::Edit, "Edt_HTZZRQ", QStringLiteral("退租日期:"))),
      Edt_ZZR(field(ControlKind::Edit, "Edt_ZZR", QStringLiteral("退租原因:"))),
      Edt_YJQTAJ(add(ControlKind::Edit, "Edt_YJQTAJ", QStringLiteral("房源号ID:"))),
      lbLook(add(ControlKind::Label, "lbLook", QStringLiteral("查看历史:"))),
      cmbHT(add(ControlKind::Combo, "cmbHT", QStringLiteral("本商铺的出租历史"))),
      Lb_Help(add(ControlKind::Label, "Lb_Help",
                  QStringLiteral("登记租赁合同:\n1、点[新建]按钮,输入房号并回车;\n"
                                 "2、录入租赁内容,点击[保存租赁]按钮\n"
                                 "3、点[生成应收租金]，点[保存租赁]。\n"
                                 "提醒:收取租金在收租入账模块中."))),
      btnBuild(add(ControlKind::Button, "btnBuild", QStringLiteral("生成应收租金"))),
      btnExit(add(ControlKind::Button, "btnExit", QStringLiteral("退租"))),
      StrGrd_HT(field(ControlKind::Grid, "StrGrd_HT", QString())) {
    style.maximized = true;
    Pg_Control.setItems({QStringLiteral("查询结果(可双击查看)"), QStringLiteral("租赁合同")});
    // Monthly rent and total are computed, and serial, state and received amounts come from
    // storage, so none of these can be typed.
    for (Control* c : {&Edt_HTXH, &Edt_HTZT, &Edt_BNYJZJ, &Edt_YJYJ, &Edt_MYZJ, &Edt_ZJ})
        c->setReadOnly(true);
    Edt_HTZZRQ.setEnabled(false);
    // Edt_YJQTAJ holds the house key that saving needs; it is never shown.
    Edt_YJQTAJ.setVisible(false);
    Cmb_ZB.setEditable(true);
    Cmb_ZB.setItems({QStringLiteral("汉族"), QStringLiteral("维族"), QStringLiteral("回族"),
                     QStringLiteral("蒙古族"), QStringLiteral("俄罗斯族"),
                     QStringLiteral("哈萨克族"), QStringLiteral("克尔克孜族"),
                     QStringLiteral("锡伯族")});
    Cmb_XB.setItems({QStringLiteral("男"), QStringLiteral("女")});
    StrGrd_SB.setFixedRows(1);
    StrGrd_HT.setFixedRows(1);
    StrGrd_HT.setFixedCols(1);
    // Schedule cells are edited in place and read back by typedSchedule.
    StrGrd_HT.setEditableCells(true);

    // New and modify need modify rights; SaveContract checks those rights again itself.
    on(Btn_Add, Event::Click, [this] {
        if (canModify()) NewContract();
    });
    on(Btn_Save, Event::Click, [this] { SaveContract(); });
    on(Btn_Modify, Event::Click, [this] {
        if (canModify()) OpenListed(StrGrd_SB.row());
    });
    // Double-clicking a listed row opens that contract, as Modify does for the current row.
    on(StrGrd_SB, Event::DblClick, [this](const EventArgs& a) {
        if (canModify()) OpenListed(a.row);
    });
    on(Btn_Setup, Event::Click, [this] { DeleteContract(); });
    on(Btn_Refresh, Event::Click, [this] { OpenSearch(); });
    on(Btn_Export, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_SB); });
    on(Btn_Close, Event::Click, [this] { Close(mrCancel); });
    // Switching to the list page lists again, using a condition left by a finished search only
    // once.
    on(Pg_Control, Event::Change, [this] {
        if (Pg_Control.itemIndex() == kListPage) ListContracts();
        followState();
    });
    // Enter in the house field looks up the house. Enter in the contract number field, or a pick
    // from the history combo, loads a contract by its number.
    on(Edt_FH, Event::Enter, [this] { FindLeaseHouse(); });
    on(Edt_HTBH, Event::Enter, [this] { LoadByNumber(Edt_HTBH.text()); });
    on(cmbHT, Event::Change, [this] { LoadByNumber(cmbHT.text()); });
    on(btnBuild, Event::Click, [this] { BuildRentSchedule(); });
    on(btnExit, Event::Click, [this] { TerminateContract(); });
    // Area or price drive the monthly rent; term or rent start drive the total and end date; the
    // monthly step passes on into the second one.
    for (Control* c : {&Edt_TFR, &Edt_ZNJ1})
        on(*c, Event::Change, [this] { areaOrPriceChanged(); });
    for (Control* c : {&Edt_ZNJ2, &Edt_SXRQ})
        on(*c, Event::Change, [this] { termOrMonthlyChanged(); });
    on(Edt_YJ, Event::Change, [this] { depositChanged(); });
}

void TFrm_11_ZLHT::FormShow() {
    NewContract();
}

void TFrm_11_ZLHT::setDirty(bool d) {
    dirty_ = d;
    followState();
}

void TFrm_11_ZLHT::showPage(int page) {
    Pg_Control.setItemIndex(page);
    followState();
}

// On the list page only the listing buttons work. Save needs the contract page and an unsaved
// change, and delete needs a stored contract. Building needs the valid state, and terminating
// needs both the valid state and a stored contract.
void TFrm_11_ZLHT::followState() {
    const bool list = Pg_Control.itemIndex() == kListPage;
    Btn_Modify.setEnabled(list);
    Btn_Refresh.setEnabled(list);
    Btn_Export.setEnabled(list);
    Btn_Save.setEnabled(!list && dirty_);
    Btn_Setup.setEnabled(!list && serial_ > 0);
    const bool valid = Edt_HTZT.text() == kValid;
    btnBuild.setEnabled(valid);
    btnExit.setEnabled(valid && serial_ > 0);
}

// ---- derived fields

void TFrm_11_ZLHT::areaOrPriceChanged() {
    // Muted while code fills fields, so a loaded contract shows its stored monthly rent and total
    // rather than recomputed ones.
    if (filling_) return;
    const TypedNumber area = parseTypedNumber(Edt_TFR.text(), kAreaNumber);
    const TypedNumber price = parseTypedNumber(Edt_ZNJ1.text(), kPriceNumber);
    // A blank area or price gives a monthly rent of 0. Two good numbers give price × area to the
    // fen, e.g. 25.00 × 40.000 = 1000.00. Any other parse error returns before the total is
    // touched.
    if (area.error == NumberError::Empty || price.error == NumberError::Empty)
        Edt_MYZJ.setText(QStringLiteral("0"));
    else if (area.ok() && price.ok())
        Edt_MYZJ.setText(Money::fromUnits(price.units)
                             .times(Decimal::fromUnits(area.units), Rounding::HalfAwayToFen)
                             .toString());
    else
        return;  // a half-typed number leaves the sums as they are
    termOrMonthlyChanged();
}

void TFrm_11_ZLHT::termOrMonthlyChanged() {
    if (filling_) return;
    const TypedNumber term = parseTypedNumber(Edt_ZNJ2.text(), kWholeNumber);
    const std::optional<Money> monthly = Money::parse(Edt_MYZJ.text());
    // A blank term or unreadable monthly rent gives a total of 0. A good term within
    // kMaxLeaseMonths gives monthly × term, e.g. 1000.00 × 12 = 12000.00. A half-typed or too
    // large term leaves the total as it was.
    if (term.error == NumberError::Empty || !monthly)
        Edt_ZJ.setText(QStringLiteral("0"));
    else if (term.ok() && term.units / Decimal::kScale <= kMaxLeaseMonths)
        Edt_ZJ.setText(
            monthly->times(Decimal::fromUnits(term.units), Rounding::HalfAwayToFen).toString());
    const QDate start = QDate::fromString(Edt_SXRQ.text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    // Without a valid start date, the end date is left alone.
    if (!start.isValid()) return;
    // units / kScale gives whole months. An unusable term counts as 0 months, which makes the end
    // date equal to the start.
    const int months = term.ok() && term.units / Decimal::kScale <= kMaxLeaseMonths
                           ? int(term.units / Decimal::kScale)
                           : 0;
    Edt_JZRQ.setText(contractEnd(start, months).toString(QStringLiteral("yyyy-MM-dd")));
}

void TFrm_11_ZLHT::depositChanged() {
    if (filling_) return;
    const QString deposit = Edt_YJ.text().trimmed();
    // The received deposit follows the typed deposit text, showing "0" when it is blank.
    Edt_YJYJ.setText(deposit.isEmpty() ? QStringLiteral("0") : deposit);
}

// ---- showing

void TFrm_11_ZLHT::NewContract() {
    // filling_ stays set through all the resets, so none of them marks the form dirty or
    // recomputes derived fields.
    filling_ = true;
    showPage(kContractPage);
    cmbHT.clearItems();
    cmbHT.setVisible(false);
    lbLook.setVisible(false);
    // serial_ 0 marks the contract as not stored: delete and terminate stay off, and saving
    // creates a new contract.
    serial_ = 0;
    // The proposed key and the number made from it are only shown here; typedContract later
    // recognises the number if it is left untouched.
    const qint64 proposed = keyAfterMark(dm(), "Tb_2_ZLHT");
    Edt_HTXH.setText(QString::number(proposed));
    Edt_HTBH.setText(contractNumberFor(proposed));
    Edt_HTZT.setText(kValid);
    const QString today = ctx().today();
    // All five dates start as today, so a new contract passes the date checks until one of them is
    // edited.
    for (Control* c : {&Edt_QDRQ, &Edt_SXRQ, &Edt_JZRQ, &Edt_SYRQ, &Edt_YJZJJZRQ})
        c->setText(today);
    for (Control* c : {&Edt_YJ, &Edt_AJ, &Edt_ZNJ1, &Edt_ZNJ2, &Edt_ZJ, &Edt_MYZJ, &Edt_YJYJ,
                       &Edt_BNYJZJ, &Edt_YJQTAJ})
        c->setText(QStringLiteral("0"));
    for (Control* c : {&Edt_TFR, &Edt_FH, &Edt_ZH, &Edt_SFZH, &Edt_ZZDH, &Edt_SJHM, &Edt_GZDW,
                       &Edt_TFDW, &Edt_DZ, &Edt_ZZR})
        c->setText(QString());
    Cmb_ZB.setItemIndex(0);
    Cmb_XB.setItemIndex(0);
    Edt_HTZZRQ.setText(kNoDate);
    StrGrd_HT.beginUpdate();
    // setScheduleHeader(17) makes 19 rows, the header plus 18 lines numbered in column 0.
    // typedSchedule skips them while blank, because column 0 is not among the columns it checks.
    setScheduleHeader(17);
    for (int r = 1; r < StrGrd_HT.rowCount(); ++r) StrGrd_HT.setCell(0, r, QString::number(r));
    StrGrd_HT.endUpdate();
    filling_ = false;
    // Set directly rather than through setDirty, so followState runs only once, below.
    dirty_ = false;
    followState();
    setFocus(Edt_FH);
}

void TFrm_11_ZLHT::setScheduleHeader(int periods) {
    StrGrd_HT.setColCount(kScheduleCols);
    // One header row, one row per period and one spare row; every row is emptied before the header
    // is written.
    StrGrd_HT.setRowCount(periods + 2);
    for (int r = 0; r < StrGrd_HT.rowCount(); ++r) StrGrd_HT.setRow(r, QStringList());
    const QStringList header = {QStringLiteral("序号"),         QStringLiteral("预缴款日期"),
                                QStringLiteral("应收摘要"),     QStringLiteral("建筑面积"),
                                QStringLiteral("应付账ID"),     QStringLiteral("未用租期(月)"),
                                QStringLiteral("开始日期"),     QStringLiteral("截至日期"),
                                QStringLiteral("本期已付租金"), QStringLiteral("本期应付租金"),
                                QStringLiteral("用途"),         QStringLiteral("房型"),
                                QStringLiteral("结构"),         QStringLiteral("备注")};
    StrGrd_HT.setRow(0, header);
    // All columns start hidden; only the row number, due date, summary, start, end, paid, payable
    // and remark get widths.
    for (int c = 0; c < kScheduleCols; ++c) StrGrd_HT.setColWidth(c, 0);
    StrGrd_HT.setColWidth(0, 35);
    for (int c : {cDue, cStart, cEnd, cPaid, cPayable}) StrGrd_HT.setColWidth(c, 100);
    StrGrd_HT.setColWidth(cSummary, 200);
    StrGrd_HT.setColWidth(cRemark, 230);
}

void TFrm_11_ZLHT::showSchedule(const QVector<RentPeriod>& periods) {
    StrGrd_HT.beginUpdate();
    setScheduleHeader(int(periods.size()));
    const QString house = Edt_YJQTAJ.text();
    for (int i = 0; i < periods.size(); ++i) {
        const RentPeriod& p = periods[i];
        // Goes into row i+1 because row 0 is the header. Unused months always show 0, and the
        // house column takes the hidden house key.
        QStringList row(kScheduleCols);
        row[0] = QString::number(i + 1);
        row[cDue] = p.due;
        row[cSummary] = p.summary;
        row[cArea] = p.area;
        row[cReceivable] = QString::number(p.receivable);
        row[cUnused] = QStringLiteral("0");
        row[cStart] = p.start;
        row[cEnd] = p.end;
        row[cPaid] = moneyText(p.paid);
        row[cPayable] = moneyText(p.payable);
        row[cRemark] = p.remark;
        row[cHouse] = house;
        StrGrd_HT.setRow(i + 1, row);
    }
    StrGrd_HT.endUpdate();
}

void TFrm_11_ZLHT::showContract(const Contract& c) {
    // Fields are filled under filling_, so the stored monthly rent, total and end date are shown
    // without being recomputed; dirty_ is left to the caller.
    filling_ = true;
    serial_ = c.key;
    Edt_HTXH.setText(QString::number(c.key));
    Edt_HTBH.setText(c.number);
    Edt_HTZT.setText(c.state);
    Edt_QDRQ.setText(c.signedOn);
    Edt_YJ.setText(moneyText(c.deposit));
    Edt_AJ.setText(QString::number(c.cycle));
    Edt_SXRQ.setText(c.rentStart);
    Edt_JZRQ.setText(c.end);
    Edt_ZNJ1.setText(moneyText(c.unitPrice));
    Edt_ZNJ2.setText(QString::number(c.term));
    Edt_ZH.setText(c.tenant);
    Cmb_ZB.selectText(c.ethnic);
    Cmb_XB.selectText(c.sex);
    Edt_SFZH.setText(c.idNo);
    Edt_DZ.setText(c.remark);
    Edt_GZDW.setText(c.address);
    Edt_ZZDH.setText(c.phone);
    Edt_SJHM.setText(c.mobile);
    Edt_SYRQ.setText(c.moveIn);
    Edt_TFDW.setText(c.purpose);
    Edt_TFR.setText(c.area);
    Edt_FH.setText(c.houseNo);
    Edt_ZJ.setText(moneyText(c.total));
    Edt_MYZJ.setText(moneyText(c.monthly));
    Edt_YJZJJZRQ.setText(c.paidUpTo);
    Edt_BNYJZJ.setText(moneyText(c.received));
    Edt_YJYJ.setText(moneyText(c.depositReceived));
    Edt_YJQTAJ.setText(QString::number(c.house));
    // A contract with no termination date shows the zero placeholder.
    Edt_HTZZRQ.setText(c.terminatedOn.isEmpty() ? kNoDate : c.terminatedOn);
    Edt_ZZR.setText(c.reason);
    filling_ = false;
}

void TFrm_11_ZLHT::FindLeaseHouse() {
    // NewContract clears Edt_FH, so the typed number is kept here and written back where needed.
    const QString number = Edt_FH.text().trimmed();
    if (number.isEmpty()) return;
    NewContract();
    const Rows houses = dm().rows(
        "SELECT BH,FYBH,JZMJ,COALESCE(FYDJ,0) AS FYDJ FROM Tb_FYXX WHERE FYBH=?", {number});
    // More than one house with this number is refused and the form stays blank. No house leaves
    // the number in the field with no house key, which typedContract refuses.
    if (houses.size() > 1) {
        message(QStringLiteral("符合条件的商铺不止一个，请重新修正输入的商铺号"));
        return;
    }
    if (houses.isEmpty()) {
        Edt_FH.setText(number);
        return;
    }
    const Row& h = houses.first();
    // The house data is filled muted; areaOrPriceChanged is then called once to derive the monthly
    // rent, total and end date.
    filling_ = true;
    Edt_FH.setText(h.text("FYBH"));
    Edt_TFR.setText(h.decimal("JZMJ").toString(3));
    Edt_ZNJ1.setText(h.money("FYDJ").toString());
    Edt_YJQTAJ.setText(QString::number(h.integer("BH")));
    filling_ = false;
    areaOrPriceChanged();
    // Shows the house's valid contract if there is one; its stored area and price replace the
    // house's.
    LoadContract(0, h.integer("BH"));
    dirty_ = serial_ == 0;  // a new contract for the house is there to be saved
    followState();
    setFocus(Edt_ZH);
}

// Called either with a contract key and house 0, or with a house key and contract 0. The history
// lists every contract of that house, newest signed first.
void TFrm_11_ZLHT::LoadContract(qint64 contract, qint64 house) {
    showPage(kContractPage);
    const Rows history = dm().rows(
        "SELECT HTBH FROM Tb_2_ZLHT WHERE YSAJ IN (SELECT YSAJ FROM Tb_2_ZLHT WHERE BH=?) "
        "OR YSAJ=? ORDER BY QDRQ DESC,BH DESC",
        {contract, house});
    // Filled under filling_, because changes to cmbHT would otherwise reach LoadByNumber.
    filling_ = true;
    cmbHT.clearItems();
    for (const Row& r : history) cmbHT.addItem(r.text(0));
    filling_ = false;
    cmbHT.setVisible(!history.isEmpty());
    lbLook.setVisible(!history.isEmpty());

    // A contract asked for by its key; else the house's valid contract.
    qint64 key = contract;
    // With no contract key, the house's newest signed valid contract is taken. A key of 0, or a
    // contract that loads with key 0, leaves the form as it was.
    if (key == 0)
        key = dm().integer("SELECT BH FROM Tb_2_ZLHT WHERE YSAJ=? AND HTZT=? ORDER BY QDRQ DESC",
                           {house, kValid});
    if (key != 0) {
        const Contract c = loadContract(dm(), key);
        if (c.key != 0) {
            showContract(c);
            showSchedule(loadSchedule(dm(), c.key));
        }
    }
    // A contract just loaded starts as unchanged.
    dirty_ = false;
    followState();
}

void TFrm_11_ZLHT::LoadByNumber(const QString& number) {
    // Ignored while filling_, as when LoadContract rebuilds cmbHT.
    if (filling_) return;
    // Matches the trimmed number exactly; a key of 0 means no contract has it.
    const qint64 key = dm().integer("SELECT BH FROM Tb_2_ZLHT WHERE HTBH=?", {number.trimmed()});
    if (key == 0) {
        message(QStringLiteral("没有找到此租赁合同信息"));
        return;
    }
    LoadContract(key, 0);
}

// ---- the schedule

std::optional<int> TFrm_11_ZLHT::months(Control& c, const QString& what) {
    // Blank counts as 0. The text must be a whole number no larger than kMaxLeaseMonths; otherwise
    // the message names the field, focus moves there, and nullopt comes back. Zero passes here.
    const TypedNumber n = parseTypedNumber(
        c.text().trimmed().isEmpty() ? QStringLiteral("0") : c.text(), kWholeNumber);
    QString refusal;
    if (!n.ok())
        refusal = what + numberErrorText(n.error, kWholeNumber);
    else if (n.units / Decimal::kScale > kMaxLeaseMonths)
        refusal = what + numberErrorText(NumberError::OutOfRange, kWholeNumber);
    if (!refusal.isEmpty()) {
        message(refusal);
        setFocus(c);
        return std::nullopt;
    }
    return int(n.units / Decimal::kScale);
}

void TFrm_11_ZLHT::BuildRentSchedule() {
    // Cycle and term must each be whole months from 1 to kMaxLeaseMonths; units below kScale mean
    // less than one month.
    const TypedNumber cycle = parseTypedNumber(Edt_AJ.text(), kWholeNumber);
    if (!cycle.ok() || cycle.units < Decimal::kScale ||
        cycle.units / Decimal::kScale > kMaxLeaseMonths) {
        message(QStringLiteral("请先填写缴租周期"));
        setFocus(Edt_AJ);
        return;
    }
    const TypedNumber term = parseTypedNumber(Edt_ZNJ2.text(), kWholeNumber);
    if (!term.ok() || term.units < Decimal::kScale ||
        term.units / Decimal::kScale > kMaxLeaseMonths) {
        message(QStringLiteral("请先填写合同租期"));
        setFocus(Edt_ZNJ2);
        return;
    }
    const QDate start = QDate::fromString(Edt_SXRQ.text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    if (!start.isValid()) {
        message(QStringLiteral("日期不正确！"));
        setFocus(Edt_SXRQ);
        return;
    }
    RentTerms terms;
    terms.start = start;
    terms.cycle = int(cycle.units / Decimal::kScale);
    terms.term = int(term.units / Decimal::kScale);
    // An unreadable monthly rent builds periods with 0 payable.
    terms.monthly = Money::parse(Edt_MYZJ.text()).value_or(Money());
    terms.area = Edt_TFR.text().trimmed();
    // Periods already charged at the counter or paid on stay as they are.
    const QVector<RentPeriod> stored =
        serial_ > 0 ? loadSchedule(dm(), serial_) : QVector<RentPeriod>();
    // Term 12 with cycle 3 gives 4 periods, each of 3 × monthly. The result is only shown;
    // setDirty leaves storing it to Save.
    showSchedule(keepSettled(buildSchedule(terms), stored));
    setDirty(true);
}

std::optional<QVector<RentPeriod>> TFrm_11_ZLHT::typedSchedule() {
    QVector<RentPeriod> periods;
    // Every row below the header is read. A row blank in all of due, summary, start, end, paid,
    // payable and house is skipped, so the numbered blank lines and the spare row do not count.
    for (int r = 1; r < StrGrd_HT.rowCount(); ++r) {
        auto cell = [&](int c) { return StrGrd_HT.cell(c, r).trimmed(); };
        bool blank = true;
        for (int c : {cDue, cSummary, cStart, cEnd, cPaid, cPayable, cHouse})
            blank = blank && cell(c).isEmpty();
        if (blank) continue;
        try {
            RentPeriod p;
            // All three dates must parse before any of them is taken; CellError carries the column
            // and row of the bad cell.
            for (int c : {cDue, cStart, cEnd})
                if (!cellDate(cell(c))) throw CellError(c, r, QStringLiteral("日期不正确！"));
            p.due = *cellDate(cell(cDue));
            p.start = *cellDate(cell(cStart));
            p.end = *cellDate(cell(cEnd));
            p.summary = cellText(cell(cSummary), "Tb_2_ZLHTFY", "FYMC", cSummary, r);
            p.area = cell(cArea);
            // Paid, receivable and key are not read from the grid; saveSchedule gives settled rows
            // back their stored values.
            p.payable =
                cellMoney(cell(cPayable), kPriceNumber, cPayable, r, StrGrd_HT.cell(cPayable, 0));
            p.remark = cellText(cell(cRemark), "Tb_2_ZLHTFY", "BZ", cRemark, r);
            periods.append(p);
        } catch (const CellError& e) {
            // The first bad cell is selected and focused, and the whole schedule is refused.
            StrGrd_HT.setCurrent(e.row, e.col);
            setFocus(StrGrd_HT);
            message(QString::fromStdString(e.what()));
            return std::nullopt;
        }
    }
    return periods;
}

std::optional<Contract> TFrm_11_ZLHT::typedContract() {
    Contract c;
    c.key = serial_;
    c.state = Edt_HTZT.text();
    c.house = Edt_YJQTAJ.text().trimmed().toLongLong();
    // Tenant, valid state and house key are checked first and share one message.
    if (Edt_ZH.text().trimmed().isEmpty() || c.state != kValid || c.house <= 0) {
        message(kIncomplete);
        return std::nullopt;
    }
    for (Control* d : {&Edt_QDRQ, &Edt_SXRQ, &Edt_JZRQ, &Edt_SYRQ, &Edt_YJZJJZRQ}) {
        if (!isDate(d->text())) {
            message(QStringLiteral("日期不正确！"));
            setFocus(*d);
            return std::nullopt;
        }
    }
    // Blank counts as 0. On error the message starts with the caption up to its colon with spaces
    // removed: "押    金:" gives "押金".
    auto amount = [&](Control& f, NumberFormat format, qint64& units) {
        const QString text = f.text().trimmed().isEmpty() ? QStringLiteral("0") : f.text();
        const TypedNumber n = parseTypedNumber(text, format);
        if (n.ok()) {
            units = n.units;
            return true;
        }
        QString caption = f.caption().section(':', 0, 0);
        message(caption.remove(' ') + numberErrorText(n.error, format));
        setFocus(f);
        return false;
    };
    qint64 deposit = 0, price = 0, area = 0;
    if (!amount(Edt_YJ, kPriceNumber, deposit) || !amount(Edt_ZNJ1, kPriceNumber, price) ||
        !amount(Edt_TFR, kAreaNumber, area))
        return std::nullopt;
    // Checked through months, which allows 0 for both cycle and term.
    const auto cycle = months(Edt_AJ, QStringLiteral("缴租周期"));
    if (!cycle) return std::nullopt;
    const auto term = months(Edt_ZNJ2, QStringLiteral("合同租期"));
    if (!term) return std::nullopt;

    // A new contract whose number is still the one proposed takes its serial's number at save.
    const QString number = Edt_HTBH.text().trimmed();
    c.number = serial_ == 0 && number == contractNumberFor(Edt_HTXH.text().toLongLong()) ? QString()
                                                                                         : number;
    c.signedOn = Edt_QDRQ.text().trimmed();
    c.rentStart = Edt_SXRQ.text().trimmed();
    c.end = Edt_JZRQ.text().trimmed();
    c.moveIn = Edt_SYRQ.text().trimmed();
    c.deposit = Money::fromUnits(deposit);
    c.unitPrice = Money::fromUnits(price);
    // The monthly rent is recomputed from price × area here; the shown monthly rent and total
    // fields are not read.
    c.monthly = Money::fromUnits(price).times(Decimal::fromUnits(area), Rounding::HalfAwayToFen);
    c.cycle = *cycle;
    c.term = *term;
    c.tenant = Edt_ZH.text().trimmed();
    c.ethnic = Cmb_ZB.text().trimmed();
    c.sex = Cmb_XB.text().trimmed();
    c.idNo = Edt_SFZH.text().trimmed();
    c.remark = Edt_DZ.text().trimmed();
    c.address = Edt_GZDW.text().trimmed();
    c.phone = Edt_ZZDH.text().trimmed();
    c.mobile = Edt_SJHM.text().trimmed();
    c.purpose = Edt_TFDW.text().trimmed();
    // A typed area is stored with three decimals, and a blank one stays blank.
    c.area = Edt_TFR.text().trimmed().isEmpty() ? QString() : Decimal::fromUnits(area).toString(3);
    c.houseNo = Edt_FH.text().trimmed();
    return c;
}

bool TFrm_11_ZLHT::SaveContract() {
    if (!canModify()) return false;
    // The form is checked before the grid, so a form error is reported before any cell error.
    const auto contract = typedContract();
    if (!contract) return false;
    const auto schedule = typedSchedule();
    if (!schedule) return false;
    try {
        const Contract saved = saveContract(dm(), *contract, *schedule);
        // After saving, form and grid show what storage holds, including new keys and the kept
        // settled periods.
        showContract(saved);
        showSchedule(loadSchedule(dm(), saved.key));
    } catch (const LeaseRefusal& e) {
        message(QString::fromStdString(e.what()));
        setFocus(Edt_HTBH);
        return false;
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return false;
    }
    // dirty_ is cleared only after a successful save.
    dirty_ = false;
    followState();
    message(QStringLiteral("租赁信息已经被保存！"));
    return true;
}

void TFrm_11_ZLHT::DeleteContract() {
    // Needs delete rights and a stored contract; after deleting, the form resets to a new
    // contract.
    if (!canDelete() || serial_ == 0) return;
    if (!askYesNo(QStringLiteral("真要删除选中的合同吗？"), QStringLiteral("？？？？？"))) return;
    try {
        deleteContract(dm(), serial_);
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return;
    }
    NewContract();
}

void TFrm_11_ZLHT::TerminateContract() {
    // Only a stored contract in the valid state can be terminated, and a reason is required.
    if (!canModify() || serial_ == 0 || Edt_HTZT.text() != kValid) return;
    const QString reason = Edt_ZZR.text().trimmed();
    if (reason.isEmpty()) {
        message(QStringLiteral("请先填写退租原因"));
        setFocus(Edt_ZZR);
        return;
    }
    if (!askYesNo(QStringLiteral("确定要为此合同办理退租吗？"))) return;
    try {
        terminateContract(dm(), serial_, ctx().today(), reason);
    } catch (const std::exception& e) {
        message(errorMessage(e));
        return;
    }
    // Only state and termination date change on screen, muted so the form does not become dirty;
    // followState then turns building and termination off.
    filling_ = true;
    Edt_HTZT.setText(QStringLiteral("终止"));
    Edt_HTZZRQ.setText(ctx().today());
    filling_ = false;
    followState();
}

// ---- the list

void TFrm_11_ZLHT::ListContracts() {
    StrGrd_SB.beginUpdate();
    StrGrd_SB.setColCount(kListCols);
    StrGrd_SB.setRowCount(1);
    // 21 names are padded out to kListCols, and column 29 gets the header for the key.
    QStringList header = {
        QStringLiteral("序号"),     QStringLiteral("合同状态"),     QStringLiteral("租赁合同"),
        QStringLiteral("租赁房号"), QStringLiteral("承租人"),       QStringLiteral("身份证号"),
        QStringLiteral("手机号码"), QStringLiteral("月租额"),       QStringLiteral("应收租金"),
        QStringLiteral("已收租金"), QStringLiteral("已收租金截止"), QStringLiteral("计租日期"),
        QStringLiteral("截止日期"), QStringLiteral("退租日期"),     QStringLiteral("租赁押金"),
        QStringLiteral("房号ID"),   QStringLiteral("备注说明"),     QStringLiteral("签订日期"),
        QStringLiteral("租期(月)"), QStringLiteral("缴租周期"),     QStringLiteral("租赁用途")};
    while (header.size() < kListCols) header.append(QString());
    header[29] = QStringLiteral("编号");
    StrGrd_SB.setRow(0, header);
    // Columns 0 to 20 are visible at 80, except column 15, the house key; the rest stay hidden.
    for (int c = 0; c < kListCols; ++c) StrGrd_SB.setColWidth(c, c <= 20 ? 80 : 0);
    StrGrd_SB.setColWidth(0, 50);
    for (int c : {5, 6, 10}) StrGrd_SB.setColWidth(c, 120);
    StrGrd_SB.setColWidth(15, 0);
    // A search condition is used once; without one, every contract in the view is listed.
    const SqlCondition condition = pendingCondition.value_or(SqlCondition());
    pendingCondition.reset();
    try {
        const Rows rows = dm().rows(
            "SELECT BH,HTZT,HTBH,JBR,XM,SFZH,SJDH,MYZJ,ZJ,YSZJ,YJZJJZRQ,SXRQ,JZRQ,HTZZRQ,YSYJ,"
            "YSAJ,DZ,QDRQ,COALESCE(ZNJ2,0) AS ZNJ2,COALESCE(AJ,0) AS AJ,TFDW FROM Uvw_2_ZLHT" +
                condition.text + " ORDER BY HTZT,HTBH,BH",
            condition.values);
        for (const Row& r : rows) {
            QStringList cells(kListCols);
            // The first 18 selected columns fill the grid columns of the same index; 7, 8, 9 and
            // 14 are written as money.
            for (int c = 0; c < 18; ++c) cells[c] = r.text(c);
            for (int c : {7, 8, 9, 14}) cells[c] = r.money(c).toString();
            // A termination date equal to the end date is shown blank.
            if (cells[13] == cells[12]) cells[13].clear();
            cells[18] = r.text("ZNJ2");
            cells[19] = r.text("AJ");
            cells[20] = r.text("TFDW");
            cells[29] = r.text("BH");
            StrGrd_SB.addRow(cells);
        }
    } catch (const std::exception& e) {
        // endUpdate runs on the error path too, before the message.
        StrGrd_SB.endUpdate();
        message(errorMessage(e));
        return;
    }
    StrGrd_SB.endUpdate();
}

void TFrm_11_ZLHT::OpenSearch() {
    // Only a search closed with mrOk replaces the condition; ListContracts then uses it and clears
    // it.
    auto search = openWindow("TFrm_9_FindHT", {{"Tag", 1}});
    auto* found = dynamic_cast<TFrm_9_FindHT*>(search.get());
    if (!found || found->modalResult() != mrOk) return;
    pendingCondition = found->Condition;
    if (Pg_Control.itemIndex() != kListPage) showPage(kListPage);
    ListContracts();
}

void TFrm_11_ZLHT::OpenListed(int row) {
    // Row 0 is the header, and rows out of range or without a key are ignored.
    if (row < 1 || row >= StrGrd_SB.rowCount()) return;
    const qint64 key = StrGrd_SB.cell(29, row).toLongLong();
    if (key == 0) return;
    // The form is reset first so nothing of the previous contract remains, then the contract is
    // loaded by key.
    NewContract();
    LoadContract(key, 0);
}

}  // namespace wy
