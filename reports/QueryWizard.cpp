/*
 * A page-by-page wizard that gathers a query's range: houses by estate and building, dates with
 * optional amount, receipt and grouping controls from its config, fee categories, charge tasks and
 * managers. Every list starts fully ticked, and what a person unticks becomes an exclusion in
 * choice(). On the last page, Next builds a ReportRequest: grouping order first, then
 * composeCondition on the config's shape, plus an optional house condition. The request is kept in
 * handedOn_ for the window that opened the wizard; for Tag 1 or 3 it is also passed on to the
 * config's result window.
 */
#include "reports/QueryWizard.h"

#include <algorithm>

#include "db/EngineErrors.h"
#include "db/Lists.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "forms/EstateScope.h"
#include "forms/TempWhere.h"
#include "reports/EstateBuildingList.h"

namespace wy {

namespace {
// Lv_SFXM's second column holds the task's key at width 0, so the key travels with the row without
// being seen.
constexpr int kTaskKey = 1;  // Lv_SFXM: task, task key (hidden)

QStringList pageCaptions(const WizardConfig& c) {
    return {QStringLiteral("※  第一页 ：选择房源范围"), c.secondPage,
            QStringLiteral("※  第三页 ：选择要查询的收费项目"),
            QStringLiteral("※  第四页 ：选择房管员(房源范围)")};
}

// Every row starts ticked, so an untouched list excludes nothing.
void fillTicked(Control& list, const QVector<QStringList>& rows) {
    list.beginUpdate();
    list.clearRows();
    for (const QStringList& r : rows) list.setRowChecked(list.addRow(r), true);
    list.endUpdate();
}
}  // namespace

QueryWizard::QueryWizard(Context& ctx, const QString& className, WizardConfig config)
    : Window(ctx, className, config.caption),
      Lb_Title(add(ControlKind::Label, "Lb_Title", config.banner)),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      Lv_FY(add(ControlKind::ListView, "Lv_FY", QStringLiteral("房源列表"))),
      Chk_All(add(ControlKind::Check, "Chk_All", QStringLiteral("全选中"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("剔除"))),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("从"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("到"))),
      Lv_SFFX(add(ControlKind::ListView, "Lv_SFFX", QStringLiteral("费项名称"))),
      Lv_SFXM(add(ControlKind::ListView, "Lv_SFXM", QStringLiteral("收费项目"))),
      Lv_FGY(add(ControlKind::ListView, "Lv_FGY", QStringLiteral("收费员"))),
      Btn_Back(add(ControlKind::Button, "Btn_Back", QStringLiteral("上一步"))),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("下一步"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))),
      config_(std::move(config)) {
    style.fixedSize = true;
    style.width = 560;
    style.height = 460;
    Pg_Control.setItems(pageCaptions(config_));
    Pg_Control.setItemIndex(Houses);
    Btn_Delete.setHint(QStringLiteral("将部分房源从本次查询中剔除"));
    Btn_Delete.setVisible(false);

    Lv_FY.setCheckBoxes(true);
    Lv_FY.setHeaders({QStringLiteral("小区名称"), QStringLiteral("楼栋"), QString()});
    Lv_FY.setColWidth(kBuildingKey, 0);
    Lv_SFFX.setCheckBoxes(true);
    Lv_SFFX.setHeaders({QStringLiteral("费项名称")});
    Lv_SFXM.setCheckBoxes(true);
    Lv_SFXM.setHeaders({QStringLiteral("收费项目"), QString()});
    Lv_SFXM.setColWidth(kTaskKey, 0);
    Lv_FGY.setCheckBoxes(true);
    Lv_FGY.setHeaders({QStringLiteral("收费员")});

    // Amount rows, receipt radios and grouping boxes exist only when the config asks for them;
    // later code tests for null before using them.
    if (config_.amountPage != WizardConfig::AmountPage::None) addAmountRows();
    if (config_.receipts) addReceipts();
    if (!config_.grouping.isEmpty()) addGrouping();

    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Back, Event::Click, [this] { Btn_BackClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
    on(Btn_Delete, Event::Click, [this] { openWindow("TFrm_15_1TC"); });
    on(Lv_FY, Event::Check, [this](const EventArgs& a) { Lv_FYCheck(a.row); });
    on(Chk_All, Event::Change, [this] { Chk_AllClick(); });
}

void QueryWizard::addAmountRows() {
    // When the shape fixes the amount field, no field box is made and each row is captioned
    // "收款金额".
    const bool chooseField = config_.shape.amountField.isEmpty();
    const char* const checks[] = {"Chk_YS", "Chk_JK", "Chk_QK"};
    const QString checkCaptions[] = {QStringLiteral("条件一"), QStringLiteral("条件二"),
                                     QStringLiteral("条件三")};
    for (int i = 0; i < 3; ++i) {
        AmountControls& row = amountRows[size_t(i)];
        const QString n = QString::number(i + 1);
        row.check = &add(ControlKind::Check, QString::fromLatin1(checks[i]),
                         chooseField ? checkCaptions[i] : QStringLiteral("收款金额"));
        if (chooseField) {
            row.field = &add(ControlKind::Combo, "Cmb_Field" + n);
            row.field->setItems(kAmountFields);
            // Each row starts at field 1, comparison 0 and value "0".
            row.field->setItemIndex(1);
        }
        row.comparison = &add(ControlKind::Combo, "Cmb_BJ" + n);
        row.comparison->setItems(kComparisons);
        row.comparison->setItemIndex(0);
        row.value = &add(ControlKind::Edit, "Edt_Value" + n);
        row.value->setText(QStringLiteral("0"));
        // Only rows 1 and 2 get a connector, since each joins a row to the one after it.
        if (i < 2) {
            Control& join = add(ControlKind::Combo, "Cmb_LJ" + n);
            join.setItems(kConnectors);
            join.setItemIndex(0);
            (i == 0 ? Cmb_LJ1 : Cmb_LJ2) = &join;
        }
    }
    // A row's boxes take part only while its check box is ticked.
    for (AmountControls& row : amountRows) {
        // The lambda keeps a reference to the member array's row, which lives as long as the
        // window; a missing field box is skipped.
        const auto sync = [&row] {
            for (Control* c : {row.field, row.comparison, row.value})
                if (c) c->setEnabled(row.check->checked());
        };
        sync();
        on(*row.check, Event::Change, sync);
    }
}

void QueryWizard::addReceipts() {
    Rb_QBPJ = &add(ControlKind::Radio, "Rb_QBPJ", QStringLiteral("全部票据"));
    Rb_YXPJ = &add(ControlKind::Radio, "Rb_YXPJ", QStringLiteral("有效票据"));
    Rb_ZFPJ = &add(ControlKind::Radio, "Rb_ZFPJ", QStringLiteral("作废票据"));
    for (Control* r : {Rb_QBPJ, Rb_YXPJ, Rb_ZFPJ}) r->setGroup(QStringLiteral("收费票据"));
    // All receipts is the default, and choice() keeps the default receipts setting unless valid or
    // void is checked.
    Rb_QBPJ->setChecked(true);
    Cmb_SHOW = &add(ControlKind::Combo, "Cmb_SHOW", QStringLiteral("排序方式:"));
    Cmb_SHOW->setItems({QStringLiteral("无"), QStringLiteral("按费项"), QStringLiteral("按小区"),
                        QStringLiteral("按房管")});
    Cmb_SHOW->setItemIndex(0);
}

void QueryWizard::addGrouping() {
    QMap<int, Control*> orders;
    for (const GroupingColumn& d : config_.grouping) {
        GroupingControls g;
        g.check = &add(ControlKind::Check, d.check, d.caption);
        // Columns sharing an order number share one box, created on first use with that number as
        // its text and one character at most.
        if (!orders.contains(d.order)) {
            Control& box = add(ControlKind::Edit, "Me_Line" + QString::number(d.order));
            box.setText(QString::number(d.order));
            box.setMaxLength(1);
            orders.insert(d.order, &box);
        }
        g.order = orders.value(d.order);
        g.column = d.column;
        g.caption = d.header;
        grouping << g;
    }
    for (int i = 0; i < config_.grouping.size(); ++i) {
        if (config_.grouping[i].onlyWith.isEmpty()) continue;
        Control* with = find(config_.grouping[i].onlyWith);
        Control* self = grouping[i].check;
        // A dependency naming no control found is skipped.
        if (!with) continue;
        const auto sync = [with, self] {
            // The dependent box is enabled only while its partner is ticked, and is unticked when
            // the partner goes off.
            self->setEnabled(with->checked());
            if (!with->checked()) self->setChecked(false);
        };
        sync();
        on(*with, Event::Change, sync);
    }
    for (int i = 0; i < config_.grouping.size(); ++i) {
        Control* held = find(config_.grouping[i].holds);
        if (!held) continue;
        Control* self = grouping[i].check;
        on(*self, Event::Change, [held, self] {
            // Ticking this box ticks the held one and locks it; unticking unlocks it but leaves it
            // ticked.
            if (self->checked()) held->setChecked(true);
            held->setEnabled(!self->checked());
        });
    }
}

void QueryWizard::FormShow() {
    // Cleared so a cancelled run hands on nothing from an earlier one.
    handedOn_.reset();
    setPage(Houses);
    Dat_From.setText(ctx().today());
    Dat_To.setText(ctx().today());
    fillLists();
}

void QueryWizard::fillLists() {
    // The range picker's rows of an earlier run are not this run's.
    dm().exec("Delete From Temp_Where");

    const EstateScope scope(dm(), login());
    fillEstateBuildings(dm(), scope, Lv_FY);
    // The estate and building rows are refilled, so "全选中" starts unticked.
    Chk_All.setChecked(false);

    QVector<QStringList> rows;
    for (const QString& c : lookupList(dm(), QStringLiteral("费项"))) rows << QStringList{c};
    fillTicked(Lv_SFFX, rows);
    rows.clear();
    for (const Row& r : dm().rows("Select XM From Tb_SYS_DWYG Order By BH"))
        rows << QStringList{r.text(0)};
    fillTicked(Lv_FGY, rows);
    rows.clear();
    try {
        for (const Row& r : dm().rows("Select BH,RWMC From Tb_2_SFRW Order By BH DESC"))
            rows << QStringList{r.text(1), r.text(0)};
    } catch (const MissingTableError&) {
        // No charge tasks yet: the list stays empty and excludes nothing.
    }
    fillTicked(Lv_SFXM, rows);
}

void QueryWizard::Lv_FYCheck(int row) {
    if (row < 0 || row >= Lv_FY.rowCount()) return;
    // tickEstateWithBuildings handles the row's buildings; unticking any row leaves the list no
    // longer all ticked.
    tickEstateWithBuildings(Lv_FY, row);
    if (!Lv_FY.rowChecked(row)) Chk_All.setChecked(false);
}

void QueryWizard::Chk_AllClick() {
    // Row by row (shown together all the same): the list keeps the row a person stands on.
    for (int r = 0; r < Lv_FY.rowCount(); ++r) Lv_FY.setRowChecked(r, Chk_All.checked());
}

void QueryWizard::Btn_NextClick() {
    // With no estate or building to choose from, the wizard cannot go on.
    if (Lv_FY.rowCount() == 0) {
        message(EstateScope::kNoEstate);
        return;
    }
    // Every page before the managers' page steps forward; the last one finishes.
    if (Pg_Control.itemIndex() < Managers) {
        setPage(Pg_Control.itemIndex() + 1);
        return;
    }
    finish();
}

void QueryWizard::Btn_BackClick() {
    // The first page has no page before it; the config's message is shown instead.
    if (Pg_Control.itemIndex() == Houses) {
        message(config_.firstPageBack);
        return;
    }
    setPage(Pg_Control.itemIndex() - 1);
}

WizardChoice QueryWizard::choice() {
    WizardChoice c;
    // The scope's condition limits the query to the estates this login may see.
    c.estates = EstateScope(dm(), login()).condition();
    for (int r = 0; r < Lv_FY.rowCount(); ++r) {
        const QString key = Lv_FY.cell(kBuildingKey, r);
        // Only building rows carry a key; an unticked building excludes its key, and any ticked
        // one sets anyBuildingTicked.
        if (key.isEmpty()) continue;  // an estate row excludes nothing by itself
        if (Lv_FY.rowChecked(r))
            c.anyBuildingTicked = true;
        else
            c.untickedBuildings << key.toLongLong();
    }
    for (int r = 0; r < Lv_FGY.rowCount(); ++r)
        if (!Lv_FGY.rowChecked(r)) c.untickedManagers << Lv_FGY.cell(0, r);
    for (int r = 0; r < Lv_SFFX.rowCount(); ++r)
        if (!Lv_SFFX.rowChecked(r)) c.untickedCategories << Lv_SFFX.cell(0, r);
    for (int r = 0; r < Lv_SFXM.rowCount(); ++r)
        if (!Lv_SFXM.rowChecked(r)) c.untickedTasks << Lv_SFXM.cell(kTaskKey, r).toLongLong();
    c.excludedHouses = excludedHousesCondition(dm());
    for (int i = 0; i < 3; ++i) {
        const AmountControls& row = amountRows[size_t(i)];
        // Rows are made all three or none, so a missing first check box means no amount rows at
        // all.
        if (!row.check) break;
        AmountRow& a = c.amounts[size_t(i)];
        a.ticked = row.check->checked();
        if (row.field) a.field = row.field->itemIndex();
        a.comparison = row.comparison->itemIndex();
        a.value = row.value->text();
    }
    // A row's connector joins it to the next ticked row: Cmb_LJ1 after row 1, Cmb_LJ2 after 2.
    if (Cmb_LJ1) c.amounts[0].connector = Cmb_LJ1->itemIndex();
    if (Cmb_LJ2) c.amounts[1].connector = Cmb_LJ2->itemIndex();
    c.from = Dat_From.text();
    c.to = Dat_To.text();
    if (Rb_YXPJ && Rb_YXPJ->checked()) c.receipts = Receipts::Valid;
    if (Rb_ZFPJ && Rb_ZFPJ->checked()) c.receipts = Receipts::Void;
    return c;
}

std::optional<QStringList> QueryWizard::groupingOrder(QStringList& captions) {
    struct Picked {
        int order;
        QString column, caption;
    };
    QList<Picked> picked;
    for (const GroupingControls& g : grouping) {
        if (!g.check->checked()) continue;
        const QString typed = g.order->text().trimmed();
        if (typed.isEmpty()) {
            message(QStringLiteral("请选择列并指定显示序号"));
            return std::nullopt;
        }
        const TypedNumber n = parseTypedNumber(typed, kWholeNumber);
        if (!n.ok()) {
            message(QStringLiteral("排列顺序只能填写整数！"));
            return std::nullopt;
        }
        // The typed whole number's units are divided by 10000 to give the order, so "3" gives
        // order 3.
        picked << Picked{int(n.units / 10000), g.column, g.caption};
    }
    if (picked.isEmpty()) {
        message(QStringLiteral("请选择列并指定显示序号"));
        return std::nullopt;
    }
    // Columns given the same number keep the order of the boxes.
    std::stable_sort(picked.begin(), picked.end(),
                     [](const Picked& a, const Picked& b) { return a.order < b.order; });
    QStringList columns;
    for (const Picked& p : picked) {
        columns << p.column;
        captions << p.caption;
    }
    return columns;
}

std::optional<ReportRequest> QueryWizard::request() {
    ReportRequest r;
    r.mode = config_.mode;
    r.title = config_.title;
    if (!config_.grouping.isEmpty()) {
        // Grouping is checked first, so a bad order stops before the condition is composed.
        const auto columns = groupingOrder(r.groupCaptions);
        if (!columns) return std::nullopt;
        r.groupColumns = *columns;
    }
    const WizardChoice c = choice();
    ComposedCondition composed = composeCondition(config_.shape, c);
    // A non-empty error from composeCondition is shown and nothing is handed on.
    if (!composed.error.isEmpty()) {
        message(composed.error);
        return std::nullopt;
    }
    r.where = composed.where;
    if (config_.houseCondition) {
        WizardChoice houses = c;
        // The house condition uses the same choice but excludes houses by the column BH.
        houses.excludedHouses = excludedHousesCondition(dm(), QStringLiteral("BH"));
        r.houses = houseCondition(houses);
    }
    if (Cmb_SHOW) r.ledgerOrder = Cmb_SHOW->text();
    r.from = c.from;
    r.to = c.to;
    return r;
}

void QueryWizard::finish() {
    const auto r = request();
    if (!r) return;
    // handedOn_ is set before the window closes, so the opener can read it after openWindow
    // returns.
    handedOn_ = r;
    // Tag 3 is the year report's "打  开": the arrears it asks for show in their own result.
    if (Tag == 1 || Tag == 3) openWindow(config_.resultWindow, requestParams(*r));
    Close(mrOk);
}

}  // namespace wy
