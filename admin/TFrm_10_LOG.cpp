/*
 * Shows the system logs in one grid, with a tree choosing which log. A click on a tree node or on
 * Refresh passes the node index to ShowEntry. ShowEntry re-lays the columns with layOut, queries
 * Tb_SYS_LOG, Uvw_FY_KH or Tb_SYS_SFLOG, and hands the rows to fill. The text logs differ only by
 * their RZBZ1 filter. The clear button empties Tb_SYS_LOG and Tb_SYS_SFLOG together in one
 * transaction.
 */
#include "admin/TFrm_10_LOG.h"

#include "db/TDm.h"
#include "forms/StatusPanels.h"

namespace wy {

WY_REGISTER_WINDOW(TFrm_10_LOG);

namespace {
// The widest view uses eight columns, a running number plus seven fields, so the last two stay
// hidden.
constexpr int kColumns = 10;
}

TFrm_10_LOG::TFrm_10_LOG(Context& ctx)
    : Window(ctx, "TFrm_10_LOG", QStringLiteral("系统监控记录")),
      Tr_LEFT(add(ControlKind::Tree, "Tr_LEFT")),
      StrGrd_LOG(add(ControlKind::Grid, "StrGrd_LOG")),
      Btn_Refresh(add(ControlKind::Button, "Btn_Refresh", QStringLiteral("刷  新"))),
      Btn_Clear(add(ControlKind::Button, "Btn_Clear", QStringLiteral("清除全部"))),
      Btn_Close(add(ControlKind::Button, "Btn_Close", QStringLiteral("   关  闭   "))),
      Stu_LOG(add(ControlKind::Status, "Stu_LOG")) {
    style.maximized = true;
    // The five log entries hang under this single root node.
    const int root = Tr_LEFT.addNode(QStringLiteral("系统监控记录"));
    for (const char* entry :
         {"登陆纪录", "建筑面积<>收费面积", "变更费表读数", "手工修改费用", "其它日志"})
        Tr_LEFT.addNode(QString::fromUtf8(entry), root);
    // Row 0 is fixed and holds the headers that layOut writes.
    StrGrd_LOG.setFixedRows(1);
    // An empty header list gives eight blank columns, widths 50 then seven of 120, so the grid has
    // a shape before any node is chosen.
    layOut({});
    StrGrd_LOG.addRow();
    on(Tr_LEFT, Event::Click, [this](const EventArgs& a) {
        // The tree's index is set from the clicked row before the view is built, so a later
        // Refresh rebuilds the same node.
        Tr_LEFT.setItemIndex(a.row);
        ShowEntry(a.row);
    });
    on(Btn_Refresh, Event::Click, [this] { ShowEntry(Tr_LEFT.itemIndex()); });
    on(Btn_Clear, Event::Click, [this] { Btn_ClearClick(); });
    on(Btn_Close, Event::Click, [this] { Close(); });
}

void TFrm_10_LOG::FormShow() {
    Tr_LEFT.setExpanded(true);
    Stu_LOG.setItems(operatorPanels(login()));
}

// Ten columns under the headers: the first 50 wide, the others 120; columns without a header
// (and always the last two) are hidden.
void TFrm_10_LOG::layOut(const QStringList& headers) {
    // Example: textLog has 3 headers, so columns 0–2 get widths 50, 120 and 120, and columns 3–9
    // get 0.
    const int shown = headers.isEmpty() ? 8 : int(headers.size());
    // Drops the previous view's rows before the header row is written again.
    StrGrd_LOG.setRowCount(0);
    StrGrd_LOG.setColCount(kColumns);
    StrGrd_LOG.setRow(0, headers);
    for (int c = 0; c < kColumns; ++c)
        StrGrd_LOG.setColWidth(c, c >= shown ? 0 : c == 0 ? 50 : 120);
}

void TFrm_10_LOG::ShowEntry(int node) {
    const QStringList textLog = {QStringLiteral("序号"), QStringLiteral("日期"),
                                 QStringLiteral("日志记录")};
    // Every case, including default, reaches endUpdate below.
    StrGrd_LOG.beginUpdate();
    switch (node) {
        case Logins:
        case MeterReadings:
        case FeeChanges: {
            layOut(textLog);
            // Column 2 holds the log text, so it is widened from 120 to 600 after layOut.
            StrGrd_LOG.setColWidth(2, 600);
            // RZBZ1 picks the text log: 1, 3, or no value.
            const QString kind = node == Logins          ? "RZBZ1=1"
                                 : node == MeterReadings ? "RZBZ1=3"
                                                         : "RZBZ1 IS NULL";
            // RQ and RZMS land in columns 1 and 2, after the running number.
            fill(dm().rows("SELECT RQ,RZMS FROM Tb_SYS_LOG WHERE " + kind), false);
            break;
        }
        case AreaDifferences:
            layOut({QStringLiteral("序号"), QStringLiteral("房号"), QStringLiteral("楼栋"),
                    QStringLiteral("业主"), QStringLiteral("状态"), QStringLiteral("建筑面积"),
                    QStringLiteral("收费面积"), QStringLiteral("差异面积")});
            // Only rows with SYMJ<JZMJ are selected, so CYMJ is negative. Example: JZMJ 100.50 and
            // SYMJ 98.25 give -2.25, and the total is negative too.
            fill(
                dm().rows("SELECT FYBH,FYMC,KHXM,FYFX,JZMJ,SYMJ,(SYMJ-JZMJ) AS CYMJ FROM Uvw_FY_KH "
                          "WHERE SYMJ<JZMJ"),
                true);
            break;
        case Calculations:
            layOut({QStringLiteral("序号"), QStringLiteral("计算项目"), QStringLiteral("计算标准"),
                    QStringLiteral("计算面积"), QStringLiteral("计算户数"),
                    QStringLiteral("应收金额"), QStringLiteral("分摊金额"),
                    QStringLiteral("应收总额")});
            fill(dm().rows("SELECT SFFX,BZMC,JZMJ,ZHS,FYJE,FTJE,FYZE FROM Tb_SYS_SFLOG"), false);
            break;
        default:
            // Nothing is re-laid or queried here, so the previous view stays on screen.
            break;  // the root
    }
    StrGrd_LOG.endUpdate();
}

// One row per result row under a running number, then one more row: for the area differences
// it carries their total when that is not zero.
void TFrm_10_LOG::fill(const Rows& rows, bool areaDifferences) {
    // Accumulates the area differences for the closing row.
    Decimal total;
    for (const Row& r : rows) {
        // The running number is the grid's row count before this row is added, so numbering
        // follows on from the rows already there, header included.
        QStringList cells{QString::number(StrGrd_LOG.rowCount())};
        for (int c = 0; c < r.size(); ++c) cells << r.text(c);
        if (areaDifferences) {
            // The last column is re-read as a decimal, shown to two places in place of its raw
            // text, and added to the total.
            const Decimal difference = r.decimal(r.size() - 1);
            cells.last() = difference.toString(2);
            total += difference;
        }
        StrGrd_LOG.addRow(cells);
    }
    // The trailing row is added for every view; for the text logs and the calculations it stays
    // empty.
    const int last = StrGrd_LOG.addRow();
    // The total is tested after rounding half away to two places. Example: -0.004 rounds to zero,
    // so no total line is written.
    if (areaDifferences && !total.rounded(Rounding::halfAwayTo(2)).isZero())
        StrGrd_LOG.setCell(1, last, QStringLiteral("差异合计:") + total.toString(2));
}

void TFrm_10_LOG::Btn_ClearClick() {
    try {
        // Both tables are emptied inside one transaction, committed only after the second delete
        // succeeds.
        Transaction t(dm());
        dm().exec("DELETE FROM Tb_SYS_LOG");
        dm().exec("DELETE FROM Tb_SYS_SFLOG");
        t.commit();
    } catch (const std::exception& e) {
        message(errorMessage(e), QStringLiteral("错误"), Icon::Error);
    }
}

}  // namespace wy
