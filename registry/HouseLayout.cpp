/*
 * Edits a building's three layout tables, floors, entrances and door positions, through string
 * grids whose first row holds the headers. shape() gives each grid its headers, default data-row
 * count, table and remark column. setUpLayoutGrid builds the grid. loadLayout fills it from the
 * database, or with proposed rows, and records each row's key. saveLayout replaces the building's
 * rows in the table from the grid, and saveLayoutRemarks writes back only the last column of
 * stored rows. The cell helpers turn text into numbers and throw CellError with the cell's
 * position on bad input.
 */
#include "registry/HouseLayout.h"

#include "core/Control.h"
#include "db/TDm.h"
#include "forms/CellValues.h"

namespace wy {

namespace {

// dataRows is the least number of data rows a grid shows; table and remarkColumn name where
// saveLayout and saveLayoutRemarks write.
struct GridShape {
    QStringList headers;
    int dataRows;
    const char* table;
    const char* remarkColumn;
};

const GridShape& shape(LayoutGrid which) {
    static const GridShape floors{
        {"楼层号", "房型", "租赁单价/M2", "备注"}, 24, "Tb_SYS_LCSX", "LCBZ"};
    static const GridShape entrances{
        {"序号", "单元号", "单元/座", "梯户数", "备注"}, 24, "Tb_SYS_DYTH", "DYBZ2"};
    static const GridShape positions{{"单元系统号", "单元号", "梯户序号", "建筑面积", "收费面积",
                                      "房屋户型", "房屋朝向", "房屋结构", "备注"},
                                     119,
                                     "Tb_SYS_THXX",
                                     "THBZ1"};
    // The return after the switch is reached only for a value outside the three enumerators, which
    // then gets the floors shape.
    switch (which) {
        case LayoutGrid::Floors:
            return floors;
        case LayoutGrid::Entrances:
            return entrances;
        case LayoutGrid::Positions:
            return positions;
    }
    return floors;
}

// The cells as numbers of their columns, or CellError pointing at them.
QVariant area(const Control& grid, int col, int row) {
    // area and price return the parsed cell as a QVariant ready to bind.
    return cellDecimal(grid.cell(col, row), kAreaNumber, col, row, QStringLiteral("面积"))
        .toVariant();
}

QVariant price(const Control& grid, int col, int row) {
    return cellMoney(grid.cell(col, row), kPriceNumber, col, row, QStringLiteral("单价"))
        .toVariant();
}

qint64 integer(const Control& grid, int col, int row) {
    const auto v = cellInteger(grid.cell(col, row));
    // cellInteger signals failure with an empty optional; the thrown message quotes the offending
    // text.
    if (!v) throw CellError(col, row, QStringLiteral("不是整数:") + grid.cell(col, row));
    return *v;
}

// Cells are trimmed, so a cell of spaces counts as empty in saveLayout's row tests.
QString text(const Control& grid, int col, int row) {
    return grid.cell(col, row).trimmed();
}

// Empties the data rows and makes room for `rows` of them (never fewer than the grid's own).
void clearRows(Control& grid, LayoutGrid which, int rows) {
    // Shrinking to the header row before growing is what empties the old cells.
    grid.setRowCount(1);
    // Example: 30 stored floors give 31 rows, while 5 give 25, the 24-row default plus the header.
    grid.setRowCount(1 + std::max(rows, shape(which).dataRows));
}

}  // namespace

void setUpLayoutGrid(Control& grid, LayoutGrid which) {
    const GridShape& s = shape(which);
    grid.beginUpdate();
    grid.setColCount(int(s.headers.size()));
    grid.setFixedRows(1);
    grid.setRowCount(1 + s.dataRows);
    for (int c = 0; c < s.headers.size(); ++c) {
        grid.setCell(c, 0, s.headers[c]);
        // The last column, the remarks, is wider: 160 against 72.
        grid.setColWidth(c, c == s.headers.size() - 1 ? 160 : 72);
    }
    grid.setEditableCells(true);
    grid.endUpdate();
}

void setLayoutEditable(Control& grid, LayoutGrid which, bool generated) {
    // Before generation, only the Positions grid keeps its first three columns fixed. After
    // generation, every column but the last, the remarks, is fixed, which matches the only column
    // saveLayoutRemarks writes.
    const int firstEditable = which == LayoutGrid::Positions ? 3 : 0;
    grid.setFixedCols(generated ? grid.colCount() - 1 : firstEditable);
}

bool loadLayout(TDm& dm, Control& grid, LayoutGrid which, const LayoutBuilding& b,
                QVector<qint64>& keys) {
    Rows rows;
    QVector<QStringList> proposed;
    switch (which) {
        case LayoutGrid::Floors:
            rows = dm.rows(
                "SELECT LCXH,LCFX,LCDJ,LCBZ,BH FROM Uvw_SYS_LCSX WHERE LDBH=? "
                "ORDER BY LCXH",
                {b.building});
            // With no stored floors, one row per planned floor is proposed, numbered from 1, with
            // type 住宅 and price 0.
            if (rows.isEmpty())
                for (int n = 1; n <= b.floors; ++n)
                    proposed.append({QString::number(n), QStringLiteral("住宅"), "0", ""});
            break;
        case LayoutGrid::Entrances:
            rows = dm.rows(
                "SELECT DYXH,DYBZ,DYBZ1,DYTH,DYBZ2,BH FROM Uvw_SYS_DYTH WHERE LDBH=? "
                "ORDER BY DYXH",
                {b.building});
            if (rows.isEmpty())
                for (int n = 1; n <= b.entrances; ++n)
                    proposed.append(
                        {QString::number(n), QString::number(n), QStringLiteral("单元"), "3", ""});
            break;
        case LayoutGrid::Positions:
            rows = dm.rows(
                "SELECT DYBH,DYBZ,THXH,JZMJ,SYMJ,FYHX,FYCX,FYJG,THBZ1,BH FROM Uvw_SYS_THXX "
                "WHERE LDBH=? ORDER BY DYXH,THXH",
                {b.building});
            // Door positions are proposed from the stored entrances, one per unit of DYTH: an
            // entrance with DYTH 2 gives positions 1 and 2. Entrances must therefore be saved
            // before positions can be proposed.
            if (rows.isEmpty())
                for (const Row& e : dm.rows("SELECT BH,DYBZ,DYTH FROM Tb_SYS_DYTH WHERE LDBH=? "
                                            "AND DYTH>0 ORDER BY DYXH,BH",
                                            {b.building}))
                    for (int p = 1; p <= e.integer(2); ++p)
                        proposed.append({e.text(0), e.text(1), QString::number(p), "0", "0",
                                         QStringLiteral("两室一厅"), QStringLiteral("南"),
                                         QStringLiteral("钢筋"), ""});
            break;
    }
    // Each select lists the grid's columns first and the key last, so the key sits at index cols.
    const int cols = grid.colCount();
    keys.clear();
    grid.beginUpdate();
    if (!rows.isEmpty()) {
        clearRows(grid, which, int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < cols; ++c) grid.setCell(c, r + 1, rows[r].text(c));
            keys.append(rows[r].integer(cols));
        }
    } else {
        clearRows(grid, which, int(proposed.size()));
        for (int r = 0; r < proposed.size(); ++r) {
            grid.setRow(r + 1, proposed[r]);
            // Proposed rows get key 0, which saveLayoutRemarks skips.
            keys.append(0);
        }
    }
    grid.endUpdate();
    // True only when rows were proposed, meaning the grid holds unsaved defaults; false when data
    // was loaded or when nothing could be proposed.
    return rows.isEmpty() && !proposed.isEmpty();
}

void saveLayout(TDm& dm, const Control& grid, LayoutGrid which, const LayoutBuilding& b) {
    const QString table = QString::fromLatin1(shape(which).table);
    // Saving replaces the building's whole table, so each save gives the rows new keys.
    dm.exec("DELETE FROM " + table + " WHERE LDBH=?", {b.building});
    // Door positions belong to the entrances by their keys, which a new save replaces.
    if (which == LayoutGrid::Entrances)
        dm.exec("DELETE FROM Tb_SYS_THXX WHERE LDBH=?", {b.building});
    int filled = 0;
    for (int r = 1; r < grid.rowCount(); ++r)
        if (!text(grid, 0, r).isEmpty()) ++filled;
    // A grid with no filled row leaves the table emptied and reserves no keys.
    if (filled == 0) return;
    // Both loops skip rows with an empty first cell, so the reserved block is used exactly: key
    // goes up by one per inserted row.
    qint64 key = dm.reserveKeys(table, filled);
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (text(grid, 0, r).isEmpty()) continue;
        switch (which) {
            case LayoutGrid::Floors:
                dm.exec(
                    "INSERT INTO Tb_SYS_LCSX (BH,LCBH,XQBH,LDBH,LCXH,LCDJ,LCFX,LCBZ) "
                    "VALUES (?,?,?,?,?,?,?,?)",
                    {key, key, b.estate, b.building, integer(grid, 0, r), price(grid, 2, r),
                     text(grid, 1, r), text(grid, 3, r)});
                break;
            case LayoutGrid::Entrances:
                dm.exec(
                    "INSERT INTO Tb_SYS_DYTH (BH,DYBH,XQBH,LDBH,DYXH,DYTH,DYBZ,DYBZ1,DYBZ2) "
                    "VALUES (?,?,?,?,?,?,?,?,?)",
                    {key, key, b.estate, b.building, integer(grid, 0, r), integer(grid, 3, r),
                     text(grid, 1, r), text(grid, 2, r), text(grid, 4, r)});
                break;
            case LayoutGrid::Positions:
                // The column list names FYCX before FYHX, so grid columns 6 and 5 are bound in
                // that order.
                dm.exec(
                    "INSERT INTO Tb_SYS_THXX (BH,THBH,XQBH,LDBH,DYBH,THXH,JZMJ,SYMJ,FYCX,"
                    "FYHX,FYJG,THBZ1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
                    {key, key, b.estate, b.building, integer(grid, 0, r), integer(grid, 2, r),
                     area(grid, 3, r), area(grid, 4, r), text(grid, 6, r), text(grid, 5, r),
                     text(grid, 7, r), text(grid, 8, r)});
                break;
        }
        ++key;
    }
}

void saveLayoutRemarks(TDm& dm, const Control& grid, LayoutGrid which,
                       const QVector<qint64>& keys) {
    const GridShape& s = shape(which);
    // The remark is always the grid's last column, and grid row i + 1 pairs with keys[i] as
    // loadLayout filled them.
    const int col = grid.colCount() - 1;
    for (int i = 0; i < keys.size(); ++i)
        if (keys[i] > 0)
            dm.exec("UPDATE " + QString::fromLatin1(s.table) + " SET " +
                        QString::fromLatin1(s.remarkColumn) + "=? WHERE BH=?",
                    {text(grid, col, i + 1), keys[i]});
}

QString readinessReport(TDm& dm, const LayoutBuilding& b) {
    const qint64 floors = dm.integer("SELECT COUNT(*) FROM Tb_SYS_LCSX WHERE LDBH=?", {b.building});
    const qint64 entrances =
        dm.integer("SELECT COUNT(*) FROM Tb_SYS_DYTH WHERE LDBH=?", {b.building});
    const qint64 wanted =
        dm.integer("SELECT COALESCE(SUM(DYTH),0) FROM Tb_SYS_DYTH WHERE LDBH=?", {b.building});
    const qint64 positions =
        dm.integer("SELECT COUNT(*) FROM Tb_SYS_THXX WHERE LDBH=?", {b.building});
    // Complete needs exact matches, for example 6 planned floors with 6 stored, and as many door
    // positions as the entrances' DYTH sum: entrances of 2 and 3 need 5.
    const bool complete = floors == b.floors && entrances == b.entrances && positions == wanted;
    QStringList l{"", "", ""};
    l << QStringLiteral("楼号:") + b.estateName + "/" + b.buildingName;
    l << QStringLiteral("    1、本栋楼宇是否已经生成房源？") +
             (b.generated ? QStringLiteral("是") : QStringLiteral("否"))
      << "";
    l << QStringLiteral("    2、楼层数: %1层 ,已建立：%2层。").arg(b.floors).arg(floors) << "";
    l << QStringLiteral("    3、单元数: %1个单元 ,已建立：%2个单元。")
             .arg(b.entrances)
             .arg(entrances)
      << "";
    l << QStringLiteral("    4、梯户数：%1个梯户 ,已建立：%2个梯户。").arg(wanted).arg(positions)
      << "";
    // Three outcomes: ready to generate, already generated, or layout incomplete.
    if (complete && !b.generated)
        l << QStringLiteral("    恭喜！现在可以批量生成此楼栋的房源信息了！");
    else if (complete)
        l << QStringLiteral("    本栋房源已批量生成！");
    else
        l << QStringLiteral(
            "    对不起！现在还不能批量生成本栋房源！(楼层、单元、梯户要建立完整才可以生成房源，"
            "请在本窗口第1-3步标签页中补充建立本楼栋资料)");
    l << ""
      << ""
      << "";
    l << QStringLiteral("说明:")
      << QStringLiteral(
             "    "
             "房号规则:"
             "生成房源时将按你选择的房号规则编制房号，毕竟各个物业单位的房号编制方法可能不一样·")
      << QStringLiteral(
             "    "
             "房号前缀:如果我们需要使用本软件管理两个以上的小区,"
             "建议生成房源时在房号前面加一个前缀用以区别不同小区")
      << QStringLiteral(
             "             "
             "比如要生成南湖小区的房源可以在房号前面加NH,要生成旭东小区的房源可以加XD.")
      << QStringLiteral("    何为梯户数？指同一单元同一楼层的房源数")
      << QStringLiteral(
             "    "
             "建筑面积和收费面积的区别？主要针对收费计算面积与建筑面积不同的情况!如果面积没有规律,"
             "可以在生成房源后通过excel资料导入更新!");
    return l.join('\n');
}

}  // namespace wy
