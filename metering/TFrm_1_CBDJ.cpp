/*
 * Window that lists the reading batches of Tb_2_CBRW in a grid and writes the edits back. fillGrid
 * loads every batch, plus one empty row for a new batch. Btn_SaveClick walks the rows in one
 * transaction, updating, deleting or inserting batches. Any exception skips the commit, and a
 * message names the cause: a cell error also selects its cell, and a refusal shows its own text.
 * The grid is reloaded only after a successful commit.
 */
#include "metering/TFrm_1_CBDJ.h"

#include "db/TDm.h"
#include "forms/CellValues.h"
#include "metering/Batches.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_1_CBDJ);

namespace {
// Column order of the grid; the key and state columns are hidden by zero width.
enum Col { kKey, kState, kNumber, kName };

// A refusal that names its own reason instead of the general write failure.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace

TFrm_1_CBDJ::TFrm_1_CBDJ(Context& ctx)
    : Window(ctx, "TFrm_1_CBDJ", QStringLiteral("抄表批次登记")),
      Lb_Title(add(ControlKind::Label, "Lb_Title", QStringLiteral("§抄表登记§"))),
      StrGrd_Data(add(ControlKind::Grid, "StrGrd_Data")),
      Btn_Save(add(ControlKind::Button, "Btn_Save", QStringLiteral("保存"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("关闭"))) {
    // The two fixed columns are the hidden key and state, so the editable cells start at the
    // number.
    StrGrd_Data.setColCount(4);
    StrGrd_Data.setFixedRows(1);
    StrGrd_Data.setEditableCells(true);
    StrGrd_Data.setFixedCols(2);
    StrGrd_Data.setColWidth(kKey, 0);
    StrGrd_Data.setColWidth(kState, 0);
    StrGrd_Data.setColWidth(kNumber, 60);
    StrGrd_Data.setColWidth(kName, 180);
    on(Btn_Save, Event::Click, [this] { Btn_SaveClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_1_CBDJ::FormShow() {
    fillGrid();
}

void TFrm_1_CBDJ::fillGrid() {
    StrGrd_Data.beginUpdate();
    StrGrd_Data.setRowCount(1);
    StrGrd_Data.setRow(0, {QStringLiteral("系统号"), QStringLiteral("状态"), QStringLiteral("编号"),
                           QStringLiteral("抄表月份(季度)")});
    for (const Row& r : dm().rows("Select BH,RWZT,RWBH,RWMC From Tb_2_CBRW Order By BH"))
        StrGrd_Data.addRow({r.text(0), r.text(1), r.text(2), r.text(3)});
    // The empty last row is offered a number equal to its row index, which with one heading row is
    // one more than the count of batches.
    const int last = StrGrd_Data.addRow();
    StrGrd_Data.setCell(kNumber, last, QString::number(last));
    StrGrd_Data.endUpdate();
}

void TFrm_1_CBDJ::Btn_SaveClick() {
    try {
        Transaction t(dm());
        for (int row = 1; row < StrGrd_Data.rowCount(); ++row) {
            // A CellError from cellText is caught below and selects the cell it names.
            const QString number =
                cellText(StrGrd_Data.cell(kNumber, row), "Tb_2_CBRW", "RWBH", kNumber, row);
            const QString name =
                cellText(StrGrd_Data.cell(kName, row), "Tb_2_CBRW", "RWMC", kName, row);
            // A new row has an empty key cell, which converts to 0.
            const qint64 key = StrGrd_Data.cell(kKey, row).toLongLong();
            if (key != 0) {
                // Closed batches are history; an open one keeps its key, so its readings stay
                // with it, and is only removed while it holds no reading.
                if (batchClosed(dm(), key)) continue;
                // Clearing the number or the name of an existing open batch asks for its deletion.
                if (!number.isEmpty() && !name.isEmpty()) {
                    dm().exec("Update Tb_2_CBRW Set RWBH=?,RWMC=? Where BH=?", {number, name, key});
                } else if (dm().exists("Select 1 From Tb_2_CBJL Where RWBH=?", {key})) {
                    const QString stored =
                        dm().text("Select RWMC From Tb_2_CBRW Where BH=?", {key});
                    const QString why = QStringLiteral("抄表:") + stored +
                                        QStringLiteral(" 已有抄表数据,不能删除！");
                    throw Refusal(why.toStdString());
                } else {
                    dm().exec("Delete From Tb_2_CBRW Where BH=?", {key});
                }
                continue;
            }
            // A new row with either cell empty, such as the blank last row, is skipped.
            if (number.isEmpty() || name.isEmpty()) continue;
            // Checked under the write lock: two workstations never open two batches.
            const QString open = openBatchName(dm());
            if (!open.isEmpty()) throw Refusal(batchStillOpenText(open).toStdString());
            // The batch is inserted as open, with today's date and the operator's name.
            dm().exec("Insert Into Tb_2_CBRW (BH,RWBH,RWZT,RWMC,RWRQ,DJR) Values(?,?,?,?,?,?)",
                      {dm().nextKey("Tb_2_CBRW"), number, kBatchOpen, name, ctx().today(),
                       login().OperatorName});
        }
        t.commit();
    } catch (const CellError& e) {
        StrGrd_Data.setCurrent(e.row, e.col);
        message(QStringLiteral("数据写入失败!") + '\n' + QString::fromStdString(e.what()),
                QStringLiteral("提示"), Icon::Error);
        return;
    } catch (const Refusal& e) {
        message(QString::fromStdString(e.what()), QStringLiteral("提示"), Icon::Warning);
        return;
    } catch (const std::exception&) {
        message(QStringLiteral("数据写入失败!"), QStringLiteral("错误"), Icon::Error);
        return;
    }
    // The reload shows the keys and states as stored.
    fillGrid();
}

}  // namespace wy
