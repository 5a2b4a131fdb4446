/*
 * Reading-entry window. Choosing a batch enables the category, and choosing a category enables the
 * place combos. A chosen building with a batch and category loads rows_ through loadReadings and
 * shows them. Grid row n (from 1) mirrors rows_[n-1]; row 0 holds the headers, and one blank row
 * follows the last house. Typed cells pass through CellEdited, and updateRow recomputes
 * consumption, amount and check. Save checks every row again, calls saveReadings, then copies
 * saved values back into rows_. filling_ stops CellEdited from reacting while the code writes
 * cells itself.
 */
#include "metering/TFrm_4_CBJL.h"

#include "db/OperationLog.h"
#include "db/TDm.h"
#include "metering/Batches.h"
#include "metering/ReadingImport.h"
#include "reports/output/ExcelExport.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_4_CBJL);

namespace {
// Shown by fourListsChosen when any of the four required combos is still empty.
const QString kChooseFour =
    QStringLiteral("操作错误：抄表、表型、小区、楼栋 此四个下拉列表框必选!");

// A typed cell: empty is 0, anything else must be a reading.
std::optional<Quantity> cellQuantity(const QString& text) {
    // A blank cell yields a zero Quantity, which is a present value, so an untyped reading counts
    // as 0 rather than as an error. For any other text, nullopt from parseQuantity means the cell
    // is invalid.
    if (text.trimmed().isEmpty()) return Quantity();
    return parseQuantity(text);
}

// The message quotes the user's trimmed text back to them.
QString notANumberText(const QString& text) {
    return "'" + text.trimmed() + QStringLiteral("'不是有效的数值(读数不能为负数,最多4位小数)");
}
}  // namespace

TFrm_4_CBJL::TFrm_4_CBJL(Context& ctx)
    : Window(ctx, "TFrm_4_CBJL", QStringLiteral("抄表")),
      Cmb_RWMC(add(ControlKind::Combo, "Cmb_RWMC", QStringLiteral("抄表:"))),
      Cmb_FBLB(add(ControlKind::Combo, "Cmb_FBLB", QStringLiteral("表型:"))),
      Cmb_XQMC(add(ControlKind::Combo, "Cmb_XQMC", QStringLiteral("小区:"))),
      Cmb_LDMC(add(ControlKind::Combo, "Cmb_LDMC", QStringLiteral("楼栋:"))),
      Cmb_DYMC(add(ControlKind::Combo, "Cmb_DYMC", QStringLiteral("单元:"))),
      Cmb_LCMC(add(ControlKind::Combo, "Cmb_LCMC", QStringLiteral("楼层:"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Lb_Note(add(ControlKind::Label, "Lb_Note",
                  QStringLiteral("首次抄表时需要同时录入仪表的上期读数"))),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷新"))),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存"))),
      Btn_New(add(ControlKind::Button, "Btn_New", QStringLiteral("  新建  "))),
      Btn_BGDS(add(ControlKind::Button, "Btn_BGDS", QStringLiteral("变更底数"))),
      Btn_CBJZ(add(ControlKind::Button, "Btn_CBJZ", QStringLiteral("抄表完成后结转"))),
      Btn_Excel(add(ControlKind::Button, "Btn_Excel", QStringLiteral("导出Excel"))),
      Btn_Import(add(ControlKind::Button, "Btn_Import", QStringLiteral("导入读数"))),
      Btn_Sheet(add(ControlKind::Button, "Btn_Sheet", QStringLiteral("导出空白抄表单"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))),
      place_(ctx.dm, Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC) {
    style.width = 1100;
    style.height = 640;
    Btn_CBJZ.setVisible(false);
    setUpGrid();
    // When the place changes, houses are listed only once a building and a category are chosen.
    // Otherwise the grid is cut back to its header row.
    place_.wire([this](Control& c, std::function<void()> h) { on(c, Event::Change, std::move(h)); },
                [this](PlaceLevel) {
                    if (place_.buildingKey() != 0 && categoryKey() != 0)
                        listHouses();
                    else
                        StrGrd_Data.setRowCount(1);
                });
    on(Cmb_RWMC, Event::Change, [this] { BatchChanged(); });
    on(Cmb_FBLB, Event::Change, [this] { CategoryChanged(); });
    on(StrGrd_Data, Event::Change, [this](const EventArgs& a) { CellEdited(a.col, a.row); });
    on(Btn_Refresh, Event::Click, [this] { Btn_RefreshClick(); });
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_New, Event::Click, [this] { Btn_NewClick(); });
    on(Btn_BGDS, Event::Click, [this] { Btn_BGDSClick(); });
    on(Btn_CBJZ, Event::Click, [this] { Btn_CBJZClick(); });
    on(Btn_Excel, Event::Click, [this] { Btn_ExcelClick(); });
    on(Btn_Import, Event::Click, [this] { Btn_ImportClick(); });
    on(Btn_Sheet, Event::Click, [this] { Btn_SheetClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

QString TFrm_4_CBJL::decreaseFlag() {
    return QStringLiteral("本次读数小于上次读数");
}

// A width of 0 hides the house-key and unit-price columns, while their cells still carry the
// values that updateRow and save read. Making every column before kCurrent fixed leaves only the
// current reading, and the visible columns after it, open to the keyboard.
void TFrm_4_CBJL::setUpGrid() {
    StrGrd_Data.setColCount(kColumns);
    StrGrd_Data.setFixedRows(1);
    StrGrd_Data.setEditableCells(true);
    StrGrd_Data.setRowCount(1);
    const QStringList heads{QStringLiteral("房源编号"),     QStringLiteral("序号"),
                            QStringLiteral("房源号"),       QStringLiteral("业主姓名"),
                            QStringLiteral("房源全名"),     QStringLiteral("房源状态"),
                            QStringLiteral("    上次读数"), QStringLiteral("    本次读数"),
                            QStringLiteral("    计算单价"), QStringLiteral("    本次用量"),
                            QStringLiteral("    金额"),     QStringLiteral("检查")};
    StrGrd_Data.setRow(0, heads);
    // Narrow enough that the reading typed, the consumption and the amount show without scrolling.
    const int widths[kColumns] = {0, 40, 90, 80, 110, 60, 90, 90, 0, 80, 80, 120};
    for (int c = 0; c < kColumns; ++c) StrGrd_Data.setColWidth(c, widths[c]);
    StrGrd_Data.setFixedCols(kCurrent);
}

// Only the batch combo starts enabled; BatchChanged and then CategoryChanged enable the rest in
// that order.
void TFrm_4_CBJL::FormShow() {
    fillBatches();
    fillCategories();
    place_.fillEstates();
    for (Control* c : {&Cmb_FBLB, &Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC}) c->setEnabled(false);
    Btn_Save.setEnabled(false);
}

// Batches are listed newest first and kept index-aligned with the combo. Clearing the selection
// makes batch() return null until the user picks one.
void TFrm_4_CBJL::fillBatches() {
    batches_.clear();
    QStringList names;
    for (const Row& r :
         dm().rows("Select RWBH,RWMC,BH,CBQJ,RWZT From Tb_2_CBRW Order by BH Desc")) {
        batches_.push_back({r.integer(2), r.text(0), r.text(1), r.text(3), r.text(4)});
        names << r.text(1);
    }
    Cmb_RWMC.setItems(names);
    Cmb_RWMC.setItemIndex(-1);
}

void TFrm_4_CBJL::fillCategories() {
    categories_.clear();
    QStringList names;
    for (const Row& r : dm().rows("Select BH,FBMC,JLDW,MRDJ,DSDJ From Tb_SYS_FBLB Order BY BH")) {
        categories_.push_back(r.integer(0));
        names << r.text(1);
    }
    Cmb_FBLB.setItems(names);
    Cmb_FBLB.setItemIndex(-1);
}

const TFrm_4_CBJL::Batch* TFrm_4_CBJL::batch() const {
    const int i = Cmb_RWMC.itemIndex();
    return i >= 0 && i < int(batches_.size()) ? &batches_[i] : nullptr;
}

qint64 TFrm_4_CBJL::categoryKey() const {
    const int i = Cmb_FBLB.itemIndex();
    return i >= 0 && i < int(categories_.size()) ? categories_[i] : 0;
}

bool TFrm_4_CBJL::batchOpen() const {
    return batch() && batch()->state != kBatchClosed;
}

void TFrm_4_CBJL::BatchChanged() {
    Cmb_FBLB.setEnabled(true);
    // The base may be typed only on the very first batch; later it follows the readings.
    StrGrd_Data.setFixedCols(batches_.size() == 1 ? kLast : kCurrent);
    // A closed batch is shown as it was stored and cannot be changed.
    StrGrd_Data.setReadOnly(!batchOpen());
    CategoryChanged();
}

// The grid and rows_ are emptied before refreshing, so when the selection is incomplete no rows
// from the previous listing survive. The place combos are usable only with both a batch and a
// category.
void TFrm_4_CBJL::CategoryChanged() {
    StrGrd_Data.setRowCount(1);
    rows_.clear();
    const bool both = batch() && categoryKey() != 0;
    for (Control* c : {&Cmb_XQMC, &Cmb_LDMC, &Cmb_DYMC, &Cmb_LCMC}) c->setEnabled(both);
    Btn_RefreshClick();
}

void TFrm_4_CBJL::Btn_RefreshClick() {
    if (place_.buildingKey() != 0 && batch() && categoryKey() != 0)
        listHouses();
    else
        StrGrd_Data.setRowCount(1);
}

// filling_ keeps these setRow calls from reaching CellEdited. The extra addRow leaves an empty
// line after the last house, which CellEdited ignores because it lies beyond rows_. Save is
// disabled because the grid now matches what is stored.
void TFrm_4_CBJL::listHouses() {
    rows_ = loadReadings(dm(), {batch()->key, batchOpen()}, categoryKey(), place_.condition());
    filling_ = true;
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setRowCount(1);
    for (size_t i = 0; i < rows_.size(); ++i) showRow(StrGrd_Data.addRow(), rows_[i]);
    StrGrd_Data.addRow();
    StrGrd_Data.endUpdate();
    filling_ = false;
    Btn_Save.setEnabled(false);
}

// The running number is the grid row itself. A zero unit price is shown as an empty cell.
void TFrm_4_CBJL::showRow(int gridRow, const ReadingRow& r) {
    StrGrd_Data.setRow(
        gridRow, {QString::number(r.house), QString::number(gridRow), r.number, r.owner, r.name,
                  r.nature, quantityText(r.last), quantityText(r.current),
                  r.unitPrice.isZero() ? QString() : r.unitPrice.toSql()});
    updateRow(gridRow);
}

// Works from the cell texts, not rows_, so typed values count at once. A zero or blank current
// reading means not yet read and leaves all three derived cells empty. Example: last 120.5 and
// current 130 give consumption 9.5, and with price 2 the amount is amountOf(9.5, 2). If current is
// 110 instead, the check shows decreaseFlag() and both consumption and amount stay empty.
void TFrm_4_CBJL::updateRow(int gridRow) {
    const auto last = cellQuantity(StrGrd_Data.cell(kLast, gridRow));
    const auto current = cellQuantity(StrGrd_Data.cell(kCurrent, gridRow));
    const auto price = cellQuantity(StrGrd_Data.cell(kPrice, gridRow));
    QString consumption, amount, check;
    if (last && current && !current->isZero()) {
        const Quantity used = *current - *last;
        if (readingDecreases(*last, *current))
            check = decreaseFlag();
        else
            consumption = quantityText(used);
        if (check.isEmpty() && price && !price->isZero())
            amount = amountOf(used, Money::fromUnits(price->units())).toString();
    }
    StrGrd_Data.setCell(kConsumption, gridRow, consumption);
    StrGrd_Data.setCell(kAmount, gridRow, amount);
    StrGrd_Data.setCell(kCheck, gridRow, check);
}

// Changes to the header or the trailing blank row are ignored. Edits to a shown-only column, or to
// any cell of a closed batch, are undone from rows_. Text that is not a reading is wiped before
// the message appears, and the wiped cell then reads as 0.
void TFrm_4_CBJL::CellEdited(int col, int row) {
    if (filling_ || row < 1 || row > int(rows_.size())) return;
    const int editable = StrGrd_Data.fixedCols();
    if (col < editable || col > kPrice || !batchOpen()) {
        // Shown values, not typed ones: put back what the row holds.
        filling_ = true;
        showRow(row, rows_[row - 1]);
        filling_ = false;
        return;
    }
    const QString text = StrGrd_Data.cell(col, row);
    if (!cellQuantity(text)) {
        filling_ = true;
        StrGrd_Data.setCell(col, row, QString());
        filling_ = false;
        updateRow(row);
        message(notANumberText(text), QStringLiteral("错误"), Icon::Error);
        return;
    }
    updateRow(row);
    Btn_Save.setEnabled(true);
}

// Only batch, category, estate and building are required; the entrance and floor combos may stay
// empty. The test uses combo text, not item indexes.
bool TFrm_4_CBJL::fourListsChosen() {
    if (!Cmb_RWMC.text().isEmpty() && !Cmb_FBLB.text().isEmpty() && !Cmb_XQMC.text().isEmpty() &&
        !Cmb_LDMC.text().isEmpty())
        return true;
    message(kChooseFour, QStringLiteral("提示"), Icon::Warning);
    return false;
}

bool TFrm_4_CBJL::openBatchShown() {
    if (batchOpen()) return true;
    message(QStringLiteral("此抄表批次已经结转,其读数不能再修改！"), QStringLiteral("提示"),
            Icon::Warning);
    return false;
}

// Every listed row is checked, in order, before anything is written. The first invalid or
// decreasing row gets the cursor and stops the save. Each row is pushed in order, so save[i] pairs
// with rows_[i]. Rows with a zero current reading are still passed to saveReadings but leave rows_
// as it was.
void TFrm_4_CBJL::Btn_SaveClick() {
    if (!canModify() || !fourListsChosen() || !openBatchShown()) return;
    std::vector<ReadingToSave> save;
    for (int row = 1; row <= int(rows_.size()); ++row) {
        const auto last = cellQuantity(StrGrd_Data.cell(kLast, row));
        const auto current = cellQuantity(StrGrd_Data.cell(kCurrent, row));
        const auto price = cellQuantity(StrGrd_Data.cell(kPrice, row));
        if (!last || !current || !price) {
            StrGrd_Data.setCurrent(row, !last ? kLast : !current ? kCurrent : kPrice);
            message(QStringLiteral("第") + QString::number(row) +
                        QStringLiteral("行的读数不是有效的数值,请调整后重新保存！"),
                    QStringLiteral("提示"), Icon::Warning);
            return;
        }
        if (readingDecreases(*last, *current)) {
            StrGrd_Data.setCurrent(row, kCurrent);
            message(QStringLiteral("注意:第") + QString::number(row) +
                        QStringLiteral("行出现本次读数小于上次读数的情况,请调整后重新保存！"),
                    QStringLiteral("提示"), Icon::Warning);
            return;
        }
        const ReadingRow& r = rows_[row - 1];
        save.push_back({r.house, r.meter, *last, *current, Money::fromUnits(price->units())});
    }
    try {
        saveReadings(dm(), batch()->key, categoryKey(), login().LoginDate, login().OperatorName,
                     save);
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    for (size_t i = 0; i < save.size(); ++i) {
        if (save[i].current.isZero()) continue;  // the meter keeps what it had
        rows_[i].last = save[i].last;
        rows_[i].current = save[i].current;
        rows_[i].unitPrice = save[i].unitPrice;
    }
    message(QStringLiteral("抄表数据已被保存！"), QStringLiteral("提示"));
    Btn_Save.setEnabled(false);
}

// A new batch is refused while openBatchName reports one still open. After the batch dialog, the
// batch list is reloaded with no selection, so CategoryChanged clears the grid and disables the
// place combos.
void TFrm_4_CBJL::Btn_NewClick() {
    const QString open = openBatchName(dm());
    if (!open.isEmpty()) {
        message(batchStillOpenText(open), QStringLiteral("提示"), Icon::Warning);
        return;
    }
    if (!canModify()) return;
    openWindow("TFrm_1_CBDJ", {{"AccessLevel", AccessLevel}});
    fillBatches();
    CategoryChanged();
}

// Acts on the grid's current row and replaces the base of that row's meter. The meter's SCDS and
// this batch's stored SCDS are changed and logged in one transaction, and the old grid text is
// kept for the log. An unchanged value returns before any write, without the closing message. The
// grid and rows_ change only after commit.
void TFrm_4_CBJL::Btn_BGDSClick() {
    if (!canModify() || !fourListsChosen()) return;
    const int row = StrGrd_Data.row();
    if (row < 1 || row > int(rows_.size()) || !openBatchShown()) return;
    const auto answer = shell().inputBox(QStringLiteral("更换仪表的上次读数"),
                                         QStringLiteral("输入计量表的实际底数:"), QString());
    if (!answer || answer->trimmed().isEmpty()) return;
    const auto base = parseQuantity(*answer);
    if (!base) {
        message(notANumberText(*answer), QStringLiteral("错误"), Icon::Error);
        return;
    }
    ReadingRow& r = rows_[row - 1];
    const QString oldText = StrGrd_Data.cell(kLast, row);
    try {
        Transaction t(dm());
        const Row meter = dm().first("Select SCDS From Tb_2_FBXX Where BH=?", {r.meter});
        if (meter.isNull(0)) throw std::runtime_error("此费表已被删除！");
        if (Quantity::fromVariant(meter.value(0)) == *base) return;  // nothing changes
        dm().exec("Update Tb_2_FBXX Set SCDS=? Where BH=?", {base->toSql(), r.meter});
        // The batch's stored reading moves with the base, so its consumption is right too.
        dm().exec("Update Tb_2_CBJL Set SCDS=? Where RWBH=? And FBBH=?",
                  {base->toSql(), batch()->key, r.meter});
        writeLog(ctx(),
                 QStringLiteral("抄表类别:") + batch()->name + QStringLiteral(";费表:") +
                     Cmb_FBLB.text() + QStringLiteral(";房号:") + r.number +
                     QStringLiteral(";业主:") + r.owner + QStringLiteral(";原底数:") + oldText +
                     QStringLiteral(";修改后:") + base->toSql(),
                 LogKind::MeterReading);
        t.commit();
    } catch (const std::exception& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    r.last = *base;
    filling_ = true;
    StrGrd_Data.setCell(kLast, row, quantityText(*base));
    filling_ = false;
    updateRow(row);
    message(QStringLiteral("计量表的底数被更改!"));
}

void TFrm_4_CBJL::Btn_CBJZClick() {
    if (!canModify()) return;
    // This button is hidden in the constructor, so nothing on screen calls this handler.
    openWindow("TFrm_9_JSCB", {{"AccessLevel", AccessLevel}});
}

void TFrm_4_CBJL::Btn_ExcelClick() {
    ExportGridToExcel(ctx(), StrGrd_Data);
}

// The file's lines are matched against rows_ and shown in the TFrm_4_CBDR preview. Only an OK
// close continues. l.row indexes rows_, so the grid row is l.row + 1. Values reach the grid cells
// only; the database changes when 保存 is pressed.
void TFrm_4_CBJL::Btn_ImportClick() {
    if (!canModify() || !fourListsChosen() || !openBatchShown()) return;
    const QString file = shell().openFileName(QStringLiteral("导入抄表读数"),
                                              QStringLiteral("抄表单 (*.xlsx *.csv)"));
    if (file.isEmpty()) return;
    std::vector<ImportedLine> lines;
    try {
        lines = matchImportedReadings(readSpreadsheet(file), rows_);
    } catch (const SpreadsheetError& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    QVariantList preview;
    for (const ImportedLine& l : lines)
        preview << QStringList{QString::number(l.line), l.house, l.reading,
                               importStateText(l.state)};
    auto shown = openWindow("TFrm_4_CBDR", {{"Lines", preview}});
    if (!shown || shown->modalResult() != mrOk) return;
    // Into the grid only, through the same checks as typing; 保存 writes them.
    bool any = false;
    for (const ImportedLine& l : lines) {
        if (!l.applies()) continue;
        StrGrd_Data.setCell(kCurrent, l.row + 1, quantityText(l.value));
        updateRow(l.row + 1);
        any = true;
    }
    if (any) Btn_Save.setEnabled(true);
}

// The sheet is written from rows_ as currently listed, so it covers the houses of the place last
// refreshed.
void TFrm_4_CBJL::Btn_SheetClick() {
    if (!fourListsChosen()) return;
    const QString file = shell().saveFileName(QStringLiteral("导出空白抄表单"),
                                              QStringLiteral("Excel文件 (*.xlsx);;CSV文件 (*.csv)"),
                                              QStringLiteral("xlsx"));
    if (file.isEmpty()) return;
    try {
        writeBlankReadingSheet(file, rows_);
    } catch (const SpreadsheetError& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("错误"), Icon::Error);
        return;
    }
    message(QStringLiteral("空白抄表单已导出：") + file);
}

}  // namespace wy
