/*
 * A five-page wizard that collects the settings for generating receivables and hands them to
 * TFrm_4_YSSS. Cmb_SCFS chooses the basis. "None" opens TFrm_4_CSQF. Meter readings step through
 * Basis, Categories, Period and Buildings; a formula steps through Basis, Formula, Period and
 * Buildings. Btn_NextClick checks the inputs at each step, and Btn_BackClick walks the same paths
 * backwards. batches_ and summaries_ are filled in step with their combos, so a combo index maps
 * to a row number. settingChoice_ stops the meter-combo handler from reacting to index changes
 * made by itself or by Cmb_SCFSChange.
 */
#include "fees/TFrm_4_SCYS.h"

#include "db/Lists.h"
#include "db/TDm.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_SCYS);

namespace {
// Compared exactly with Cmb_SCFS.text(), so these must stay the items set in the constructor.
const QString kNone = QStringLiteral("1、无");
const QString kMeters = QStringLiteral("2、抄表数字");
const QString kFormula = QStringLiteral("3、计算公式");
const QString kHousehold = QStringLiteral("户表");
const QString kShared = QStringLiteral("总表/公用表");
const QString kAllCategories = QStringLiteral("全部类别");
// This hidden column holds the building number; it is empty on estate rows, and that is how the
// two kinds of row are told apart.
constexpr int kBuildingColumn = 2;
}  // namespace

TFrm_4_SCYS::TFrm_4_SCYS(Context& ctx)
    : Window(ctx, "TFrm_4_SCYS", QStringLiteral("§生成应收明细账簿向导§")),
      Pg_Control(add(ControlKind::Pages, "Pg_Control")),
      Cmb_SCFS(add(ControlKind::Combo, "Cmb_SCFS", QStringLiteral("计算依据:"))),
      Cmb_CBRW(add(ControlKind::Combo, "Cmb_CBRW", QStringLiteral("抄表期间:"))),
      Cmb_FBLB(add(ControlKind::Combo, "Cmb_FBLB", QStringLiteral("抄表类别:"))),
      Cmb_FB(add(ControlKind::Combo, "Cmb_FB", QStringLiteral("费表类别:"))),
      Cmb_SFRW(add(ControlKind::Combo, "Cmb_SFRW", QStringLiteral("应收摘要:"))),
      Btn_SFRW(add(ControlKind::Button, "Btn_SFRW", QStringLiteral("..."))),
      Dat_Year(add(ControlKind::Date, "Dat_Year", QStringLiteral("所属年度:"))),
      StrGrd_ZY(add(ControlKind::Grid, "StrGrd_ZY")),
      Chk_HBFT(add(ControlKind::Check, "Chk_HBFT",
                   QStringLiteral("将每户的分摊(水、电..)费和应收(水、电..)合并"))),
      Cmb_SFFX(add(ControlKind::Combo, "Cmb_SFFX", QStringLiteral("收费费项:"))),
      Edt_YSZY(add(ControlKind::Edit, "Edt_YSZY", QStringLiteral("应收摘要:"))),
      Mm_Memo(add(ControlKind::Memo, "Mm_Memo", QStringLiteral("备    注:"))),
      Dat_From(add(ControlKind::Date, "Dat_From", QStringLiteral("计费起始日从"))),
      Dat_To(add(ControlKind::Date, "Dat_To", QStringLiteral("到"))),
      chkCompute(
          add(ControlKind::Check, "chkCompute",
              QStringLiteral("需根据入住日期对收费进行折算:收费额=应收额x入住期间/计费期间"))),
      Edt_JSJD(add(ControlKind::Edit, "Edt_JSJD", QStringLiteral("计算精度(小数点):"))),
      Lv_Data(add(ControlKind::ListView, "Lv_Data", QStringLiteral("房源范围:"))),
      Chk_All(add(ControlKind::Check, "Chk_All", QStringLiteral("全部"))),
      Btn_Back(add(ControlKind::Button, "Btn_Back", QStringLiteral("上一步"))),
      Btn_Next(add(ControlKind::Button, "Btn_Next", QStringLiteral("下一步"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关 闭"))) {
    Pg_Control.setItems({QStringLiteral("计算依据"), QStringLiteral("费表"), QStringLiteral("费项"),
                         QStringLiteral("计费期间"), QStringLiteral("房源范围")});
    Cmb_SCFS.setItems({kNone, kMeters, kFormula});
    Cmb_FBLB.setItems({kHousehold, kShared});
    // One character allows a single digit; openComputation still limits it to 0–4.
    Edt_JSJD.setMaxLength(1);
    StrGrd_ZY.setColCount(4);
    StrGrd_ZY.setRowCount(1);
    StrGrd_ZY.setFixedRows(1);
    // The header row and the first three columns are fixed, which leaves only 应收摘要 outside the
    // fixed area.
    StrGrd_ZY.setFixedCols(3);
    StrGrd_ZY.setEditableCells(true);
    StrGrd_ZY.setRow(0, {QStringLiteral("分摊系数"), QStringLiteral("费项名称"),
                         QStringLiteral("抄表类别"), QStringLiteral("应收摘要")});
    // Column 0 holds the coefficient and is hidden; openComputation skips rows where it is empty.
    StrGrd_ZY.setColWidth(0, 0);
    Lv_Data.setCheckBoxes(true);
    Lv_Data.setHeaders({QStringLiteral("小区名称"), QStringLiteral("楼栋"), QString()});
    Lv_Data.setColWidth(kBuildingColumn, 0);
    on(Cmb_SCFS, Event::Change, [this] { Cmb_SCFSChange(); });
    // All three combos share one handler, which is guarded by settingChoice_.
    for (Control* c : {&Cmb_CBRW, &Cmb_FB, &Cmb_FBLB})
        on(*c, Event::Change, [this] { meterChoiceChanged(); });
    on(Btn_SFRW, Event::Click, [this] { Btn_SFRWClick(); });
    on(Btn_Next, Event::Click, [this] { Btn_NextClick(); });
    on(Btn_Back, Event::Click, [this] { Btn_BackClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
    // The box is the tick (a click on the row only selects it, so that a click on a box of
    // another row does not toggle twice); the estate and "全部" rules follow the new state.
    on(Lv_Data, Event::Check, [this](const EventArgs& a) { Lv_DataCheck(a.row); });
    on(Chk_All, Event::Change, [this] { Chk_AllClick(); });
}

void TFrm_4_SCYS::FormShow() {
    setPage(Basis);
    // Every run starts on the first page with no basis chosen.
    Cmb_SCFS.setItemIndex(-1);
    batches_.clear();
    QStringList batches;
    // When the table is absent the batch combo stays empty, and a metered Next cannot pass its
    // check.
    if (dm().tableExists("Tb_2_CBRW"))
        for (const Row& r : dm().rows("Select RWMC,BH From Tb_2_CBRW Order By BH DESC")) {
            batches << r.text(0);
            batches_ << r.integer(1);
        }
    Cmb_CBRW.setItems(batches);
    // "全部类别" comes first and means no category filter in fillCategoryGrid.
    QStringList categories{kAllCategories};
    if (dm().tableExists("Tb_SYS_FBLB"))
        for (const Row& r : dm().rows("Select FBMC From Tb_SYS_FBLB Order By BH"))
            categories << r.text(0);
    Cmb_FB.setItems(categories);
    fillSummaries();
    fillFromList(dm(), Cmb_SFFX, QStringLiteral("费项"));
    Cmb_SFFX.setItemIndex(-1);
    Dat_Year.setText(ctx().today());
    Dat_From.setText(ctx().today());
    Dat_To.setText(ctx().today());
    Edt_JSJD.setText("2");
    Chk_HBFT.setVisible(false);
    fillBuildings();
}

void TFrm_4_SCYS::fillSummaries() {
    // The chosen name is reselected after reloading; if it is gone, indexOf gives -1 and nothing
    // is selected.
    const QString chosen = Cmb_SFRW.text();
    summaries_.clear();
    QStringList names;
    for (const Row& r : dm().rows("Select RWMC,BH From Tb_2_SFRW Order By BH DESC")) {
        names << r.text(0);
        summaries_ << r.integer(1);
    }
    Cmb_SFRW.setItems(names);
    Cmb_SFRW.setItemIndex(names.indexOf(chosen));
}

void TFrm_4_SCYS::fillBuildings() {
    Lv_Data.beginUpdate();
    Lv_Data.clearRows();
    // Each estate row is followed by its buildings, one query per estate; estate rows leave the
    // name and hidden columns empty.
    for (const Row& e : dm().rows("Select BH,XQMC From Tb_SYS_AREA Order By BH")) {
        Lv_Data.addRow({e.text(1), QString(), QString()});
        for (const Row& b : dm().rows("Select BH,LDMC From Tb_SYS_XQLD Where (XQBH=?) Order By BH",
                                      {e.integer(0)}))
            Lv_Data.addRow({QString(), b.text(1), b.text(0)});
    }
    Lv_Data.endUpdate();
}

bool TFrm_4_SCYS::metered() const {
    return Cmb_SCFS.text() == kMeters;
}
bool TFrm_4_SCYS::byFormula() const {
    return Cmb_SCFS.text() == kFormula;
}

void TFrm_4_SCYS::Cmb_SCFSChange() {
    // Clearing the meter choices also raises their change events; the flag makes
    // meterChoiceChanged ignore them.
    if (Cmb_SCFS.text() == kNone || byFormula()) {
        settingChoice_ = true;
        Cmb_CBRW.setItemIndex(-1);
        Cmb_FBLB.setItemIndex(-1);
        settingChoice_ = false;
    }
}

void TFrm_4_SCYS::meterChoiceChanged() {
    // The index changes below would call this handler again.
    if (settingChoice_) return;
    settingChoice_ = true;
    if (Cmb_SCFS.text() == kNone) {
        Cmb_CBRW.setItemIndex(-1);
        Cmb_FBLB.setItemIndex(-1);
    } else if (byFormula() && Cmb_FBLB.itemIndex() >= 0) {
        Cmb_FBLB.setItemIndex(0);
    }
    // The merge option is shown only for shared meters.
    Chk_HBFT.setVisible(Cmb_FBLB.text() == kShared);
    settingChoice_ = false;
}

void TFrm_4_SCYS::Btn_SFRWClick() {
    openWindow("TFrm_4_SFRW", {{"Mode", "ADD"}, {"KeyColumn", "BH"}, {"AccessLevel", AccessLevel}});
    // Reloads so a summary just added can be chosen, keeping the current choice.
    fillSummaries();
}

void TFrm_4_SCYS::fillCategoryGrid() {
    // Keeps only the header row before refilling.
    StrGrd_ZY.setRowCount(1);
    if (Cmb_FBLB.text() == kShared) {
        // One row per fee item the total and shared meters carry (the per-house meters' fee
        // items are not theirs to apportion).
        if (!dm().tableExists("Tb_2_FBXX")) return;
        int row = 0;
        for (const Row& r :
             dm().rows("Select SFFX From Tb_2_FBXX Where FBXZ<>? Group By SFFX Order By Min(BH)",
                       {QStringLiteral("户表")}))
            StrGrd_ZY.setRow(
                ++row, {"1", r.text(0), QStringLiteral("总表/公共表"), QStringLiteral("分摊费用")});
        return;
    }
    if (!dm().tableExists("Tb_SYS_FBLB")) return;
    // Per-category rows take the coefficient from FBBZ ("1" when blank) and the currently chosen
    // summary, which stays editable in column 3.
    QString sql = "Select FBMC,SFFX,FBBZ From Tb_SYS_FBLB ";
    Binds binds;
    if (Cmb_FB.text() != kAllCategories) {
        sql += "Where FBMC=? ";
        binds << Cmb_FB.text();
    }
    int row = 0;
    for (const Row& r : dm().rows(sql + "Order By BH", binds))
        StrGrd_ZY.setRow(++row, {r.text("FBBZ").isEmpty() ? "1" : r.text("FBBZ"), r.text("SFFX"),
                                 r.text("FBMC"), Cmb_SFRW.text()});
}

void TFrm_4_SCYS::Btn_NextClick() {
    if (!canModify()) return;
    const int page = Pg_Control.itemIndex();
    // On any page, "none" opens the ledger window and leaves the wizard open.
    if (Cmb_SCFS.text() == kNone) {
        openWindow("TFrm_4_CSQF", {{"AccessLevel", AccessLevel}});
        return;
    }
    if (metered()) {
        // These checks run on every Next, so batch, meter category, summary and category must all
        // stay chosen on every page.
        if (Cmb_CBRW.itemIndex() < 0 || Cmb_FBLB.itemIndex() < 0) {
            message(QStringLiteral("警告：抄表类别和抄表期间必须选择！"));
            return;
        }
        if (Cmb_SFRW.itemIndex() < 0 || Cmb_FB.itemIndex() < 0) {
            message(QStringLiteral("警告：费表类别和应收摘要必须选择！"));
            return;
        }
        if (page == Basis) {
            fillCategoryGrid();
            setPage(Categories);
        } else if (page == Categories) {
            setPage(Period);
        } else if (page == Period) {
            setPage(Buildings);
        } else if (page == Buildings) {
            openComputation();
        }
        return;
    }
    if (byFormula()) {
        // The summary is required only on the first pages; Edt_YSZY is prefilled from it when
        // blank.
        if ((page == Basis || page == Categories) && Cmb_SFRW.itemIndex() < 0) {
            message(
                QStringLiteral("警告：应收摘要不能为空！应收摘要的格式一般包含收费期和费项名"
                               "称，譬如2012年1月份水电费等"));
            return;
        }
        if (page == Basis || page == Categories) {
            if (Edt_YSZY.text().trimmed().isEmpty()) Edt_YSZY.setText(Cmb_SFRW.text());
            setPage(Formula);
        } else if (page == Formula) {
            if (Cmb_SFFX.itemIndex() < 0 || Edt_YSZY.text().trimmed().isEmpty()) {
                message(QStringLiteral("警告：收费费项和应收摘要必须设置，不能为空"));
                return;
            }
            setPage(Period);
        } else if (page == Period) {
            setPage(Buildings);
        } else if (page == Buildings) {
            openComputation();
        }
    }
}

void TFrm_4_SCYS::Btn_BackClick() {
    const int page = Pg_Control.itemIndex();
    // There is no going back from the first page, with no basis, or with "none".
    if (page == Basis || Cmb_SCFS.itemIndex() < 0 || Cmb_SCFS.text() == kNone) {
        message(QStringLiteral("不能再上一步！"));
        return;
    }
    // A metered wizard with a missing batch or category stays where it is, with no message.
    if (metered() && (Cmb_CBRW.itemIndex() < 0 || Cmb_FBLB.itemIndex() < 0)) return;
    if (page == Categories || page == Formula)
        setPage(Basis);
    else if (page == Period)
        setPage(metered() ? Categories : Formula);
    else if (page == Buildings)
        setPage(Period);
}

// An estate row passes its state to the following building rows, up to the next estate row.
// Unticking a building unticks the nearest estate above it; ticking all buildings does not tick
// the estate. Example: estate at row 0 with buildings at rows 1–3; unticking row 2 unticks row 0,
// and rows 1 and 3 stay ticked.
void TFrm_4_SCYS::Lv_DataCheck(int row) {
    if (row < 0 || row >= Lv_Data.rowCount()) return;
    const bool on = Lv_Data.rowChecked(row);
    Lv_Data.beginUpdate();
    if (Lv_Data.cell(kBuildingColumn, row).isEmpty()) {
        // An estate row passes its tick to its buildings.
        for (int r = row + 1; r < Lv_Data.rowCount() && !Lv_Data.cell(kBuildingColumn, r).isEmpty();
             ++r)
            Lv_Data.setRowChecked(r, on);
    } else if (!on) {
        for (int r = row - 1; r >= 0; --r)
            if (Lv_Data.cell(kBuildingColumn, r).isEmpty()) {
                Lv_Data.setRowChecked(r, false);
                break;
            }
    }
    Lv_Data.endUpdate();
    // Any untick clears 全部.
    if (!on) Chk_All.setChecked(false);
}

void TFrm_4_SCYS::Chk_AllClick() {
    Lv_Data.beginUpdate();
    // Estate and building rows alike take the state of 全部.
    for (int r = 0; r < Lv_Data.rowCount(); ++r) Lv_Data.setRowChecked(r, Chk_All.checked());
    Lv_Data.endUpdate();
}

void TFrm_4_SCYS::openComputation() {
    QStringList buildings;
    QString names;
    // Only ticked building rows count; an estate tick matters only through the building ticks it
    // set.
    for (int r = 0; r < Lv_Data.rowCount(); ++r)
        if (Lv_Data.rowChecked(r) && !Lv_Data.cell(kBuildingColumn, r).isEmpty()) {
            buildings << Lv_Data.cell(kBuildingColumn, r);
            names += Lv_Data.cell(1, r) + " ";
        }
    if (buildings.isEmpty()) {
        message(QStringLiteral("你没有选择执行的楼宇范围:)!"));
        return;
    }
    bool ok = false;
    // Anything other than a whole number from 0 to 4 is refused.
    const int precision = Edt_JSJD.text().trimmed().toInt(&ok);
    if (!ok || precision < 0 || precision > 4) {
        message(QStringLiteral("计算精度只能是0至4的整数"), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    const int s = Cmb_SFRW.itemIndex();
    const int b = Cmb_CBRW.itemIndex();
    QVariantList categories;
    // Categories are passed only for meter readings, as fee item, meter category and trimmed
    // summary per row with a coefficient.
    for (int r = 1; metered() && r < StrGrd_ZY.rowCount(); ++r)
        if (!StrGrd_ZY.cell(0, r).isEmpty())
            categories << QVariant(QStringList{StrGrd_ZY.cell(1, r), StrGrd_ZY.cell(2, r),
                                               StrGrd_ZY.cell(3, r).trimmed()});
    // Mode 1 is household meters, 2 shared meters and 3 formula. An unchosen summary or batch is
    // passed as 0, the year as the date's first four characters, and the dates cut to ten
    // characters.
    openWindow("TFrm_4_YSSS", {{"Mode", metered() ? (Cmb_FBLB.text() == kShared ? 2 : 1) : 3},
                               {"LDBH", buildings.join(',')},
                               {"LDMC", names},
                               {"Year", Dat_Year.text().left(4)},
                               {"RWBH", s >= 0 ? summaries_[s] : 0},
                               {"CBRW", b >= 0 ? batches_[b] : 0},
                               {"SFFX", Cmb_SFFX.text()},
                               {"Categories", categories},
                               {"YSZY", Edt_YSZY.text().trimmed()},
                               {"DateFrom", Dat_From.text().left(10)},
                               {"DateTo", Dat_To.text().left(10)},
                               {"Prorate", chkCompute.checked()},
                               {"Precision", precision},
                               {"AccessLevel", AccessLevel}});
}

}  // namespace wy
