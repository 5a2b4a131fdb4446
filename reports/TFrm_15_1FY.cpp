/*
 * Runs a four-page report wizard. The range page ticks estates and buildings, the items page ticks
 * the module's dictionary items, and the order page copies the ticked items into an editable grid
 * with a rank each. The last page takes up to three filters on plain items. Btn_NextClick moves by
 * the page index and checks the ranks before leaving the order page, and definition() reads every
 * page back into one WizardDefinition. chosen_ ties grid rows to dictionary_ rows, so
 * fillOrderGrid must have run before definition() or finish() mean anything.
 */
#include "reports/TFrm_15_1FY.h"

#include <QMap>

#include "db/EngineErrors.h"
#include "db/TDm.h"
#include "db/TypedNumber.h"
#include "forms/EstateScope.h"
#include "forms/TempWhere.h"
#include "reports/EstateBuildingList.h"
#include "reports/WizardCondition.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_15_1FY);

namespace {
// Column 0 of StrGrd_Data holds the item caption; ranks are typed into this column.
constexpr int kOrderCol = 1;  // StrGrd_Data: chosen item, order
}  // namespace

TFrm_15_1FY::TFrm_15_1FY(Context& ctx)
    : Window(ctx, "TFrm_15_1FY", QStringLiteral("查询向导")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("§小区资料查询向导§"))),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      Lv_FY(add(ControlKind::ListView, "Lv_FY", QStringLiteral("房源列表"))),
      Chk_All(add(ControlKind::Check, "Chk_All", QStringLiteral("全部"))),
      Btn_Delete(add(ControlKind::Button, "Btn_Delete", QStringLiteral("剔除"))),
      Lv_Items(add(ControlKind::ListView, "Lv_Items", QStringLiteral("数据项"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Chk_Add(add(ControlKind::Check, "Chk_Add", QStringLiteral("分组显示"))),
      Rb_HP(add(ControlKind::Radio, "Rb_HP", QStringLiteral("横排"))),
      Rb_SP(add(ControlKind::Radio, "Rb_SP", QStringLiteral("竖排"))),
      Btn_Back(add(ControlKind::Button, "Btn_Back", QStringLiteral("上一步"))),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("下一步"))),
      Btn_Cancel(add(ControlKind::Button, "Btn_Cancel", QStringLiteral("取 消"))) {
    style.fixedSize = true;
    style.width = 560;
    style.height = 460;
    // The four captions are indexed in the order of the Page enum, so setPage(Range),
    // setPage(Items) and so on select them by position.
    Pg_Control.setItems({QStringLiteral("※指定查询范围"), QStringLiteral("※选择你要查询的数据项"),
                         QStringLiteral("※排列顺序(从小到大):"),
                         QStringLiteral("※查询条件(可不填):")});
    // The button stays wired to open TFrm_15_1TC even though it starts hidden.
    Btn_Delete.setVisible(false);
    Lv_FY.setCheckBoxes(true);
    Lv_FY.setHeaders({QStringLiteral("小区名称"), QStringLiteral("楼栋"), QString()});
    // The building key column is kept at zero width; definition() still reads building ids from
    // it.
    Lv_FY.setColWidth(kBuildingKey, 0);
    Lv_Items.setCheckBoxes(true);
    Lv_Items.setHeaders({QStringLiteral("数据项"), QStringLiteral("说明")});
    Lv_Items.setColWidth(0, 160);
    Lv_Items.setColWidth(1, 300);
    StrGrd_Data.setColCount(2);
    // Row 0 is the fixed header, and until fillOrderGrid runs the grid has no body row.
    StrGrd_Data.setFixedRows(1);
    StrGrd_Data.setRowCount(1);
    StrGrd_Data.setRow(0, {QStringLiteral("选中项"), QStringLiteral("排列顺序")});
    StrGrd_Data.setColWidth(0, 250);
    StrGrd_Data.setColWidth(kOrderCol, 120);
    StrGrd_Data.setEditableCells(true);
    // Starts grouped because Rb_HP starts checked, matching the pairing LayoutClick keeps.
    Chk_Add.setChecked(true);
    Rb_HP.setGroup(QStringLiteral("显示格式"));
    Rb_SP.setGroup(QStringLiteral("显示格式"));
    Rb_HP.setChecked(true);
    // One field combo, comparison combo and value edit per entry of the three-element conditions
    // array, named with suffixes 1 to 3.
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        ConditionControls& c = conditions[size_t(i)];
        c.field = &add(ControlKind::Combo, "Cmb_Field" + n, QStringLiteral("条件") + n);
        c.comparison = &add(ControlKind::Combo, "Cmb_BJ" + n);
        c.comparison->setItems(kComparisons);
        // Each comparison combo starts on the third entry of kComparisons.
        c.comparison->setItemIndex(2);
        c.value = &add(ControlKind::Edit, "Edt_Value" + n);
    }
    setDefaultButton(Btn_Next);

    // Both inputs arrive before FormShow, which defaults an empty module and may replace the view.
    input("Category", [this](const QVariant& v) { module_ = v.toString().trimmed(); });
    input("View", [this](const QVariant& v) { view_ = v.toString().trimmed(); });
    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Back, Event::Click, [this] { Btn_BackClick(); });
    on(Btn_Cancel, Event::Click, [this] { Close(mrCancel); });
    on(Btn_Delete, Event::Click, [this] { openWindow("TFrm_15_1TC"); });
    on(Lv_FY, Event::Check, [this](const EventArgs& a) { Lv_FYCheck(a.row); });
    on(Chk_All, Event::Change, [this] { Chk_AllClick(); });
    on(Rb_HP, Event::Change, [this] { LayoutClick(); });
    on(Rb_SP, Event::Change, [this] { LayoutClick(); });
}

void TFrm_15_1FY::FormShow() {
    // A missing or blank "Category" input falls back to the 住户 module.
    if (module_.isEmpty()) module_ = QStringLiteral("住户");
    // The module's items name the view they are read from; the opener's view is only the
    // fallback of a module without items.
    dictionary_ = dictionaryItems(dm(), module_);
    const QString view = moduleView(dm(), module_);
    if (!view.isEmpty()) view_ = view;
    Lb_Title.setCaption(QStringLiteral("§%1查询向导§").arg(module_));
    setPage(Range);
    // The range picker's rows of an earlier run are not this run's.
    dm().exec("Delete From Temp_Where");

    const EstateScope scope(dm(), login());
    fillEstateBuildings(dm(), scope, Lv_FY);
    // Checks the box and then calls the handler, so every listed row starts ticked.
    Chk_All.setChecked(true);
    Chk_AllClick();

    Lv_Items.beginUpdate();
    Lv_Items.clearRows();
    // The leading empty entry lets index 0 mean no condition, and definition() skips a condition
    // whose field text is blank.
    QStringList plain{QString()};
    // Row r of Lv_Items is dictionary_[r]; fillOrderGrid and definition() rely on this one-to-one
    // order.
    for (const WizardItem& i : dictionary_) {
        Lv_Items.addRow({i.caption, i.note});
        if (i.plain()) plain << i.caption;
    }
    Lv_Items.endUpdate();
    for (ConditionControls& c : conditions) {
        c.field->setItems(plain);
        c.field->setItemIndex(0);
    }
}

// Ignores an out-of-range row and passes the ticked row on to tickEstateWithBuildings. Unticking
// any row clears Chk_All, but ticking a row never sets it again.
void TFrm_15_1FY::Lv_FYCheck(int row) {
    if (row < 0 || row >= Lv_FY.rowCount()) return;
    tickEstateWithBuildings(Lv_FY, row);
    if (!Lv_FY.rowChecked(row)) Chk_All.setChecked(false);
}

void TFrm_15_1FY::Chk_AllClick() {
    // Only a checked box acts: unchecking it leaves the rows' ticks as they are.
    if (!Chk_All.checked()) return;
    Lv_FY.beginUpdate();
    for (int r = 0; r < Lv_FY.rowCount(); ++r) Lv_FY.setRowChecked(r, true);
    Lv_FY.endUpdate();
}

void TFrm_15_1FY::LayoutClick() {
    // Horizontal layout turns grouping on and vertical turns it off; the user may still change
    // Chk_Add afterwards.
    Chk_Add.setChecked(Rb_HP.checked());
}

// Rebuilds chosen_ from the ticked item rows in list order and numbers them in that order. For
// example, ticking rows 0, 3 and 5 gives chosen_ {0, 3, 5} and grid rows 1 to 3 ranked 1, 2, 3.
// Coming back from the items page reruns this and drops any ranks edited before.
void TFrm_15_1FY::fillOrderGrid() {
    chosen_.clear();
    for (int r = 0; r < Lv_Items.rowCount(); ++r)
        if (Lv_Items.rowChecked(r)) chosen_ << r;
    StrGrd_Data.beginUpdate();
    // Keeps at least one body row, and blanks it so that, with nothing chosen, no caption from an
    // earlier visit is left in it.
    StrGrd_Data.setRowCount(1 + qMax(1, int(chosen_.size())));
    StrGrd_Data.setRow(1, {QString(), QString()});
    for (int i = 0; i < chosen_.size(); ++i)
        StrGrd_Data.setRow(i + 1, {dictionary_[chosen_[i]].caption, QString::number(i + 1)});
    StrGrd_Data.endUpdate();
}

void TFrm_15_1FY::Btn_NextClick() {
    // The conditions page falls to the default branch and finishes the wizard.
    switch (Pg_Control.itemIndex()) {
        case Range:
            setPage(Items);
            return;
        case Items:
            fillOrderGrid();
            setPage(Order);
            return;
        case Order:
            // Refuses an empty choice before the ranks are checked.
            if (chosen_.isEmpty()) {
                message(QStringLiteral("没有选择要查看的列"));
                return;
            }
            try {
                // Called only to check the typed ranks; the definition itself is discarded here.
                definition();
            } catch (const WizardError& e) {
                message(e.text());
                return;
            }
            setPage(Conditions);
            return;
        default:
            // On failure finish() has already shown the message, and the wizard stays on the last
            // page.
            finish();
    }
}

void TFrm_15_1FY::Btn_BackClick() {
    // Every page but the first steps back one. Returning to the items page and pressing Next
    // rebuilds the order grid.
    const int page = Pg_Control.itemIndex();
    if (page == Range) {
        message(QStringLiteral("换个方向吧"));
        return;
    }
    setPage(page - 1);
}

// Item chosen_[i] takes its rank from grid row i + 1. Each rank must parse as a whole number, or a
// WizardError stops the whole definition. The items and their ranks go to reportOrder together,
// for example ranks "2" and "1" give order {2, 1}.
WizardDefinition TFrm_15_1FY::definition() const {
    WizardDefinition def;
    def.module = module_;
    def.view = view_;
    QVector<WizardItem> items;
    QVector<int> order;
    for (int i = 0; i < chosen_.size(); ++i) {
        const TypedNumber n = parseTypedNumber(StrGrd_Data.cell(kOrderCol, i + 1), kWholeNumber);
        if (n.error != NumberError::None)
            throw WizardError(QStringLiteral("排列顺序只能填写整数！"));
        items << dictionary_[chosen_[i]];
        // The whole-number parse stores the value scaled by Decimal::kScale, so dividing gives
        // back the typed integer.
        order << int(n.units / Decimal::kScale);
    }
    def.items = reportOrder(items, order);
    // Only ticked rows with a non-empty hidden key add a building id.
    for (int r = 0; r < Lv_FY.rowCount(); ++r)
        if (Lv_FY.rowChecked(r) && !Lv_FY.cell(kBuildingKey, r).isEmpty())
            def.buildings << Lv_FY.cell(kBuildingKey, r).toLongLong();
    // Field names are trimmed, while the comparison and value texts are taken as typed.
    for (const ConditionControls& c : conditions)
        if (!c.field->text().trimmed().isEmpty())
            def.filters.append({c.field->text().trimmed(), c.comparison->text(), c.value->text()});
    def.grouped = Chk_Add.checked();
    def.across = Rb_HP.checked();
    return def;
}

// Builds and checks the definition, rewrites the dictionary marks, then hands the definition to
// the report window. Returns false, having shown the message, when the definition or its statement
// is refused.
bool TFrm_15_1FY::finish() {
    WizardDefinition def;
    try {
        def = definition();
        // Read here: the report runs on a connection of its own, which does not see this
        // connection's Temp_Where, and a saved report keeps the range it was made with.
        def.excluded = excludedHouses(dm());
        // The composed statement is discarded; only the check matters here.
        composeStatement(dictionary_, def, SqlCondition{});  // refuses a wrong condition value
    } catch (const WizardError& e) {
        message(e.text());
        return false;
    }
    // The marks of the dictionary, as the next run of any operator replaces them.
    {
        Transaction t(dm());
        // Clears the marks of every module's items before setting this run's, so only this run's
        // choice stays marked.
        dm().exec("Update Tb_SYS_Field Set Flag=0,YXJB=0");
        for (int i = 0; i < chosen_.size(); ++i) {
            // The rank was already checked by definition() in the try above, so this parse
            // succeeds.
            const qint64 order =
                parseTypedNumber(StrGrd_Data.cell(kOrderCol, i + 1), kWholeNumber).units /
                Decimal::kScale;
            dm().exec("Update Tb_SYS_Field Set Flag=1,YXJB=? Where (ZDAS=?) And (Mod=?)",
                      {order, dictionary_[chosen_[i]].caption, module_});
        }
        t.commit();
    }
    openWindow("TFrm_15_1Report",
               {{"Definition", QVariant::fromValue(def)}, {"Caption", QStringLiteral("小区资料")}});
    // The wizard closes only after the report window has been opened with the definition.
    Close(mrOk);
    return true;
}

}  // namespace wy
