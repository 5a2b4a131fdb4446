/*
 * Two payment statistics windows share one base. The base creates the tabs, grids, list and
 * breakdown radios, then wires clicks so that choosing a row on one tab records what the next tab
 * needs. Refresh recomputes the tab shown as a report job, from the subclass's condition, the
 * chosen item and period, the checked breakdown and the chosen values. The year report builds its
 * condition from a typed year and the estate scope. The period report takes its condition and
 * title from the range wizard's request.
 */
#include "reports/PaymentStatisticsWindow.h"

#include "db/TypedNumber.h"
#include "forms/EstateScope.h"
#include "reports/ReportJob.h"
#include "reports/TFrm_5_Report.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_5_AYReport);
WY_REGISTER_WINDOW(TFrm_5_HZReport);

PaymentStatisticsWindow::PaymentStatisticsWindow(Context& ctx, const QString& className,
                                                 const Style& style)
    : Window(ctx, className, QStringLiteral("收费统计")),
      Btn_LJQF(add(ControlKind::Button, "Btn_LJQF", QStringLiteral("打  开"))),
      Btn_SFTZ(add(ControlKind::Button, "Btn_SFTZ", QStringLiteral("  导出Excel  "))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关  闭"))),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      StrGrd_LookOne(add(ControlKind::Grid, "StrGrd_LookOne")),
      Lv_Data(add(ControlKind::ListView, "Lv_Data")),
      style_(style) {
    this->style.maximized = true;
    // The period report's first tab without a choice is every item; the year report's needs
    // an item row first.
    itemChosen_ = !style_.byYear;
    Pg_Control.setItems(style_.tabs);
    Pg_Control.setItemIndex(Totals);
    StrGrd_Data.setFixedRows(1);
    StrGrd_LookOne.setFixedRows(1);
    // Radios are added in caption order, and breakdown() maps a radio's index to breakdownKinds,
    // so captions and kinds must match one to one.
    for (int i = 0; i < style_.breakdownCaptions.size(); ++i) {
        Control& r =
            add(ControlKind::Radio, "Rb_" + QString::number(i + 1), style_.breakdownCaptions[i]);
        r.setGroup(QStringLiteral("分类小计:"));
        breakdowns << &r;
    }
    // The first radio starts checked, which needs at least one breakdown caption.
    breakdowns.first()->setChecked(true);

    on(Btn_LJQF, Event::Click, [this] { open(); });
    on(Btn_SFTZ, Event::Click, [this] { ExportGridToExcel(this->ctx(), StrGrd_Data); });
    on(Btn_Refresh, Event::Click, [this] { Refresh(); });
    on(Btn_Close, Event::Click, [this] { Close(mrOk); });
    on(Pg_Control, Event::Change, [this] { Refresh(); });
    // Selecting a row only records the choice; a double click or Enter also moves to the next tab.
    on(StrGrd_Data, Event::Select, [this](const EventArgs& a) { chooseItem(a.row); });
    // Enter on a row is its double click, for a person at the keys.
    for (Event e : {Event::DblClick, Event::Enter}) {
        on(StrGrd_Data, e, [this] {
            chooseItem(StrGrd_Data.row());
            showTab(Breakdowns);
        });
        on(StrGrd_LookOne, e, [this] {
            chooseValue(StrGrd_LookOne.row());
            showTab(Lines);
        });
    }
    on(StrGrd_LookOne, Event::Select, [this](const EventArgs& a) { chooseValue(a.row); });
    for (Control* r : breakdowns)
        on(*r, Event::Change, [this, r] {
            // Change reaches both the radio being unchecked and the one being checked; only the
            // checked one acts.
            if (r->checked()) breakdownChanged(*r);
        });
}

void PaymentStatisticsWindow::FormShow() {
    // Each showing starts from the totals tab with fresh figures.
    Pg_Control.setItemIndex(Totals);
    Refresh();
}

void PaymentStatisticsWindow::showTab(int tab) {
    Pg_Control.setItemIndex(tab);
    Refresh();
}

Breakdown PaymentStatisticsWindow::breakdown() const {
    for (int i = 0; i < breakdowns.size(); ++i)
        if (breakdowns[i]->checked()) return style_.breakdownKinds[i];
    // With no radio checked, the first kind is used.
    return style_.breakdownKinds.first();
}

void PaymentStatisticsWindow::chooseItem(int row) {
    values_.reset();
    // Row 0 is the fixed header, so only rows from 1 on carry an item; any other row gives no item
    // and no period.
    const bool inBody = row >= 1 && row < StrGrd_Data.rowCount();
    const QString item = inBody ? StrGrd_Data.cell(kItem, row).trimmed() : QString();
    const Period period = inBody ? Period::fromCell(StrGrd_Data.cell(kPeriod, row)) : Period{};
    if (style_.byYear) {
        // An item row of a month, or a month's subtotal (all its items); never the total.
        itemChosen_ = !item.isEmpty() && period.isSet();
        // The cell is trimmed, so it is compared with the trimmed caption; a subtotal means every
        // item of its month.
        item_ = item == kSubtotalCaption.trimmed() ? QString() : item;
        period_ = period;
        return;
    }
    itemChosen_ = true;
    // The period report's total means all items, and its period is the request's own.
    item_ = item == kTotalCaption.trimmed() ? QString() : item;
    period_ = {};
}

void PaymentStatisticsWindow::chooseValue(int row) {
    values_.reset();
    if (row < 1 || row >= StrGrd_LookOne.rowCount()) return;
    // The total row has no number; a value may be empty (lines without one).
    if (StrGrd_LookOne.cell(kNumber, row).isEmpty()) return;
    QStringList values;
    // The number of hidden values read follows the breakdown checked now: two for a building, one
    // otherwise.
    for (int i = 0; i < breakdownColumns(breakdown()).size(); ++i)
        values << StrGrd_LookOne.cell(kValue1 + i, row);
    values_ = values;
}

void PaymentStatisticsWindow::breakdownChanged(Control&) {
    // A new breakdown makes the old values meaningless, so they are dropped before anything else.
    values_.reset();
    if (style_.byYear) {
        // The year report only asks for the item row to be chosen again; it recomputes nothing
        // here.
        message(QStringLiteral("变更了统计小类以后需要在前1标签页的表格中重新双击费项行!"));
        return;
    }
    if (Pg_Control.itemIndex() == Breakdowns) Refresh();
}

void PaymentStatisticsWindow::Refresh() {
    const SqlCondition where = condition();
    const int tab = Pg_Control.itemIndex();
    if (tab == Totals) {
        const int year = year_;
        const bool byYear = style_.byYear;
        const auto grid = runReportJob(*this, [&](TDm& dm, JobProgress&) {
            return byYear ? itemsByMonth(dm, where, year) : itemsOfPeriod(dm, where);
        });
        if (grid) showInGrid(StrGrd_Data, *grid);
        return;
    }
    if (tab == Breakdowns) {
        // Without a chosen item the breakdown cannot be computed, so the window returns to the
        // totals tab, which refreshes it.
        if (!itemChosen_) {
            message(QStringLiteral("没有指定收费项目(请双击费项行)！"));
            showTab(Totals);
            return;
        }
        const Breakdown by = breakdown();
        const auto grid = runReportJob(*this, [&](TDm& dm, JobProgress&) {
            return breakdownOf(dm, where, item_, period_, by);
        });
        if (grid) showInGrid(StrGrd_LookOne, *grid);
        return;
    }
    LinesChoice choice;
    choice.item = item_;
    choice.period = period_;
    choice.by = breakdown();
    // No values means every line of the item and period.
    choice.values = values_;
    choice.remarkWithPayment = style_.byYear;
    choice.yearOrder = style_.byYear;
    const auto grid = runReportJob(
        *this, [&](TDm& dm, JobProgress&) { return paymentLineList(dm, where, choice); });
    // A job that gives no grid leaves the list as it was.
    if (!grid) return;
    // The list is cleared and rebuilt between beginUpdate and endUpdate, with the grid's headers
    // and widths.
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    Lv_Data.setHeaders(grid->headers);
    for (int c = 0; c < grid->columnCount(); ++c) Lv_Data.setColWidth(c, grid->widths[c]);
    for (const QStringList& r : grid->rows) Lv_Data.addRow(r);
    Lv_Data.endUpdate();
}

namespace {
// Captions and kinds match index by index. Each report puts house type first, and the year report
// adds way of payment last.
const QStringList kCommonBreakdowns = {QStringLiteral("按收费项目"), QStringLiteral("按收费员"),
                                       QStringLiteral("按楼栋计"), QStringLiteral("按小区计")};
const QList<Breakdown> kCommonKinds = {Breakdown::Task, Breakdown::Collector, Breakdown::Building,
                                       Breakdown::Estate};
}  // namespace

TFrm_5_AYReport::TFrm_5_AYReport(Context& ctx)
    : PaymentStatisticsWindow(
          ctx, "TFrm_5_AYReport",
          {{QStringLiteral("1.统计结果(双击行)"), QStringLiteral("2.分类小计(双击小类)"),
            QStringLiteral("3、明细记录")},
           QStringList{QStringLiteral("按住宅商铺分")} + kCommonBreakdowns +
               QStringList{QStringLiteral("按付费方式计")},
           QList<Breakdown>{Breakdown::HouseType} + kCommonKinds +
               QList<Breakdown>{Breakdown::WayOfPayment},
           true}),
      Btn_Setup(add(ControlKind::Button, "Btn_Setup", QStringLiteral("打印机"))),
      Btn_Print(add(ControlKind::Button, "Btn_Print", QStringLiteral("打  印"))) {
    Btn_Print.setVisible(false);
    // The year arrives as text through the "Year" input and is checked only when the window is
    // shown.
    input("Year", yearText_);
    input("Mode", mode_);
}

void TFrm_5_AYReport::FormShow() {
    const auto year = parseTypedYear(yearText_.trimmed());
    // A year that does not parse closes the window before any query runs.
    if (!year) {
        message(QStringLiteral("请输入四位数字的年度！"));
        Close(mrCancel);
        return;
    }
    const EstateScope scope(dm(), login());
    // When the estate scope refuses the query, the window closes without a message of its own.
    if (!scope.allowsQuery(shell())) {
        Close(mrCancel);
        return;
    }
    year_ = *year;
    const QString y = QString::number(*year);
    where_ = SqlCondition{};
    // Receipt dates from the first to the last day of the year, both inclusive, then the estate
    // scope's condition.
    where_.add(QStringLiteral(" Where (SKRQ>=?) And (SKRQ<=?)"),
               {QString(y + "-01-01"), QString(y + "-12-31")});
    where_.add(scope.condition());
    PaymentStatisticsWindow::FormShow();
}

// The arrears wizard shows the arrears of its choice in their own result window: its condition
// is one over receivables, which means nothing to the payment lines counted here, so the year
// report keeps its own and only counts again.
void TFrm_5_AYReport::open() {
    openWindow("TFrm_9_QFCX", {{"Tag", 3}});
    Refresh();
}

TFrm_5_HZReport::TFrm_5_HZReport(Context& ctx)
    : PaymentStatisticsWindow(ctx, "TFrm_5_HZReport",
                              {{QStringLiteral("1、统计结果"), QStringLiteral("2、分类小计"),
                                QStringLiteral("3、明细记录")},
                               QStringList{QStringLiteral("按住宅底商")} + kCommonBreakdowns,
                               QList<Breakdown>{Breakdown::HouseType} + kCommonKinds,
                               false}) {
    // The request, with its condition and title, comes in through the "Request" input before the
    // window is shown.
    input("Request", [this](const QVariant& v) { request_ = requestFromParam(v); });
}

void TFrm_5_HZReport::FormShow() {
    // An empty title keeps the window's own caption.
    if (!request_.title.isEmpty()) setCaption(request_.title);
    PaymentStatisticsWindow::FormShow();
}

void TFrm_5_HZReport::open() {
    const auto w = openWindow("TFrm_9_JKCX", {{"Tag", 2}});
    const auto* source = dynamic_cast<const RequestSource*>(w.get());
    if (!source || !source->handedOn()) return;  // cancelled: the window keeps its condition
    // The new request replaces the condition, and the tab shown is computed again from it.
    request_ = *source->handedOn();
    setCaption(request_.title);
    Refresh();
}

}  // namespace wy
