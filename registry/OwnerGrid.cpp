/*
 * Fills, pastes into and saves the owner grid of the house wizard. The select list of kOwnerSelect
 * follows OwnerCol order, so column c of a result lands in grid column c, both when loadOwners
 * fills rows from 1 onward and when reloadOwnerRow refreshes one row by its house key. pasteOwners
 * copies tab-separated spreadsheet lines onto the rows whose house number matches. saveOwners
 * writes every row holding a house key back to Tb_FYXX and replaces its owner record in
 * Tb_SYS_KHXX. The cell helpers trim and convert text and throw CellError with the column and row,
 * so the caller can point at the bad cell.
 */
#include "registry/OwnerGrid.h"

#include "core/Control.h"
#include "db/PreparedStatement.h"
#include "db/TDm.h"
#include "forms/CellValues.h"
#include "registry/HouseOrder.h"

namespace wy {

namespace {

// Holds one header per OwnerCol, in the same order and 23 in all; setUpOwnerGrid indexes it by
// column number.
const QStringList& headers() {
    static const QStringList h{"房源系统号", "客户系统号",   "房号",        "全称",     "建筑面积",
                               "收费面积",   "房型",         "房态",        "姓名",     "人口",
                               "性别",       "民族",         "生日",        "身份证号", "电话号码",
                               "手机号码",   "联系地址",     "邮编",        "籍贯",     "工作单位",
                               "车库号",     "开始入住日期", "房源交易日期"};
    return h;
}

// The grid columns that cells 2 to 14 of a pasted line go to.
const int kPasteTargets[kPasteColumns - 1] = {
    OwnerCol::OwnerName, OwnerCol::Built,  OwnerCol::Charged,  OwnerCol::Residents,
    OwnerCol::Sex,       OwnerCol::Nation, OwnerCol::Birthday, OwnerCol::IdCard,
    OwnerCol::Phone,     OwnerCol::Mobile, OwnerCol::Work,     OwnerCol::Garage,
    OwnerCol::MoveIn};

QString cell(const Control& g, int col, int row) {
    return g.cell(col, row).trimmed();
}

// Unlike cell, this hands the raw, untrimmed text to cellText, together with the table and column
// it will be written to and the cell's position.
QString text(const Control& g, int col, int row, const char* table, const char* column) {
    return cellText(g.cell(col, row), table, column, col, row);
}

// The text is checked against the kAreaNumber format; the label 面积 names the field if it fails.
QVariant area(const Control& g, int col, int row) {
    return cellDecimal(cell(g, col, row), kAreaNumber, col, row, QStringLiteral("面积"))
        .toVariant();
}

// When cellDate returns nothing, the row fails with the bad text quoted; no date is substituted.
QString date(const Control& g, int col, int row) {
    const auto v = cellDate(cell(g, col, row));
    if (!v) throw CellError(col, row, QStringLiteral("日期格式不对:") + cell(g, col, row));
    return *v;
}

// An empty cell counts as 0 residents; "3" gives 3, while "-1" or any text that is not an integer
// throws.
qint64 residents(const Control& g, int row) {
    const QString t = cell(g, OwnerCol::Residents, row);
    if (t.isEmpty()) return 0;
    const auto v = cellInteger(t);
    if (!v || *v < 0)
        throw CellError(OwnerCol::Residents, row, QStringLiteral("人口不是整数:") + t);
    return *v;
}

}  // namespace

// Row 0 holds the headers, and the two key columns (house and owner) stay fixed. Those keys and
// the birthday get width 0, so they are carried but not seen. The three rows are the header plus
// the same spare pair that loadOwners appends.
void setUpOwnerGrid(Control& grid) {
    grid.beginUpdate();
    grid.setColCount(OwnerCol::Count);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    grid.setRowCount(3);
    for (int c = 0; c < OwnerCol::Count; ++c) {
        grid.setCell(c, 0, headers()[c]);
        grid.setColWidth(c, 72);
    }
    grid.setColWidth(OwnerCol::House, 0);
    grid.setColWidth(OwnerCol::Owner, 0);
    grid.setColWidth(OwnerCol::Birthday, 0);
    grid.setColWidth(OwnerCol::Name, 110);
    grid.setColWidth(OwnerCol::IdCard, 140);
    grid.setColWidth(OwnerCol::Address, 140);
    grid.setColWidth(OwnerCol::Work, 110);
    grid.setColWidth(OwnerCol::MoveIn, 90);
    grid.setColWidth(OwnerCol::Deal, 90);
    grid.setEditableCells(true);
    grid.endUpdate();
}

namespace {
// Callers append the condition after WHERE; the 23 columns must stay in OwnerCol order.
const char* const kOwnerSelect =
    "SELECT BH,KHBH,FYBH,FYMC,JZMJ,SYMJ,FYFX,FYZT,KHXM,RZRS,XB,MZ,CSRQ,ZJBH,DHHM,SJHM,DZ,YB,"
    "JG,ZY,HTBH,RZRQ,ZZRQ FROM Uvw_FY_KH WHERE ";
}

// The row's hidden house key picks one view row; when column 0 of the result is null, the grid row
// is left as it was.
void reloadOwnerRow(TDm& dm, Control& grid, int row) {
    const Row r =
        dm.first(QString(kOwnerSelect) + "BH=?", {grid.cell(OwnerCol::House, row).toLongLong()});
    if (r.isNull(0)) return;
    QStringList cells;
    for (int c = 0; c < OwnerCol::Count; ++c) cells << r.text(c);
    grid.setRow(row, cells);
}

// Shrinking to the header row first drops every earlier row; then, for example, 40 houses give 43
// rows: the header, the houses and two empty rows for typing.
void loadOwners(TDm& dm, Control& grid, qint64 estate, qint64 building) {
    QString sql = QString(kOwnerSelect) + "(XQBH=?)";
    Binds binds{estate};
    if (building != 0) {
        sql += " AND (LDBH=?)";
        binds << building;
    }
    const Rows rows = dm.rows(sql + " ORDER BY " + houseOrder(), binds);
    grid.beginUpdate();
    grid.setRowCount(1);
    grid.setRowCount(int(rows.size()) + 3);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < OwnerCol::Count; ++c) grid.setCell(c, r + 1, rows[r].text(c));
    // The cursor starts on the first house's number.
    grid.setCurrent(1, OwnerCol::Number);
    grid.endUpdate();
}

bool pasteOwners(Control& grid, const QString& text) {
    QStringList lines = text.split('\n');
    // A copied block ends with a line break; the empty rest is no line of data.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    grid.beginUpdate();
    bool complete = true;
    for (QString line : lines) {
        // Lines copied from a spreadsheet end in CR LF; the CR left after splitting on LF is
        // removed so that it does not stick to the last cell.
        if (line.endsWith('\r')) line.chop(1);
        const QStringList cells = line.split('\t', Qt::KeepEmptyParts);
        if (cells.size() != kPasteColumns) {
            complete = false;
            break;
        }
        // Each line goes to the first grid row with the same trimmed house number. A line whose
        // number is empty or matches no row changes nothing, and the paste goes on. Cells are
        // copied trimmed, empty ones included, so an empty spreadsheet cell clears the grid cell.
        const QString number = cells[0].trimmed();
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (number.isEmpty() || cell(grid, OwnerCol::Number, r) != number) continue;
            for (int i = 0; i < kPasteColumns - 1; ++i)
                grid.setCell(kPasteTargets[i], r, cells[i + 1].trimmed());
            break;
        }
    }
    grid.endUpdate();
    return complete;
}

void saveOwners(TDm& dm, const Control& grid) {
    PreparedStatement updateHouse(
        dm,
        "UPDATE Tb_FYXX SET FYZT=?,FYFX=?,JZMJ=?,SYMJ=?,FYMC=?,FYBH=?,RZRQ=?,RZRS=?,YZBH=? "
        "WHERE BH=?");
    PreparedStatement deleteOwner(dm, "DELETE FROM Tb_SYS_KHXX WHERE BH=?");
    PreparedStatement insertOwner(
        dm,
        "INSERT INTO Tb_SYS_KHXX (BH,KHXM,XB,MZ,CSRQ,ZJBH,DHHM,SJHM,DZ,YB,JG,ZY,HTBH,RZRQ,"
        "ZZRQ,FYBH,KHLB,DPMC,JYRXM) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // One new record per named owner of a house row, under keys taken together.
    int named = 0;
    // Counting first lets reserveKeys hand out all new owner keys at once, starting at the
    // returned key; the loop below takes them one by one in the rows that have a name, so 5 named
    // rows use five consecutive keys.
    for (int r = 1; r < grid.rowCount(); ++r)
        if (cellInteger(cell(grid, OwnerCol::House, r)) &&
            !cell(grid, OwnerCol::OwnerName, r).isEmpty())
            ++named;
    // With no named row, no key is reserved and nextOwner is never taken.
    qint64 nextOwner = named > 0 ? dm.reserveKeys("Tb_SYS_KHXX", named) : 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const auto house = cellInteger(cell(grid, OwnerCol::House, r));
        // Rows without an integer house key, such as the empty rows at the end, are skipped.
        if (!house) continue;
        const QString number = text(grid, OwnerCol::Number, r, "Tb_FYXX", "FYBH");
        if (number.isEmpty()) throw CellError(OwnerCol::Number, r, QStringLiteral("房号不能为空"));
        const QString name = text(grid, OwnerCol::OwnerName, r, "Tb_SYS_KHXX", "KHXM");
        // All three dates are read before anything is written for the row, so a bad date stops the
        // row before its old owner record is deleted.
        const QString moveIn = date(grid, OwnerCol::MoveIn, r);
        const QString birthday = date(grid, OwnerCol::Birthday, r);
        const QString deal = date(grid, OwnerCol::Deal, r);

        // The record loaded with the row is replaced. What the grid does not show (category,
        // shop, shop keeper) goes over to the new record while the name stays the same.
        QString category, shop, keeper;
        if (const auto old = cellInteger(cell(grid, OwnerCol::Owner, r))) {
            const Row o =
                dm.first("SELECT KHXM,KHLB,DPMC,JYRXM FROM Tb_SYS_KHXX WHERE BH=?", {*old});
            // Only an unchanged name keeps category, shop and shop keeper; a changed name starts
            // them empty.
            if (o.text(0) == name) {
                category = o.text(1);
                shop = o.text(2);
                keeper = o.text(3);
            }
            // The old record is deleted even when the name is now empty; the house then gets owner
            // 0.
            deleteOwner.run({*old});
        }
        qint64 owner = 0;
        if (!name.isEmpty()) {
            owner = nextOwner++;
            const auto owners = [&](int col, const char* column) {
                return text(grid, col, r, "Tb_SYS_KHXX", column);
            };
            insertOwner.run({owner, name, owners(OwnerCol::Sex, "XB"),
                             owners(OwnerCol::Nation, "MZ"), birthday,
                             owners(OwnerCol::IdCard, "ZJBH"), owners(OwnerCol::Phone, "DHHM"),
                             owners(OwnerCol::Mobile, "SJHM"), owners(OwnerCol::Address, "DZ"),
                             owners(OwnerCol::Postcode, "YB"), owners(OwnerCol::Native, "JG"),
                             owners(OwnerCol::Work, "ZY"), owners(OwnerCol::Garage, "HTBH"), moveIn,
                             deal, *house, category, shop, keeper});
        }
        // YZBH receives owner, which is the new record's key or 0 for none; every house column is
        // rewritten from the grid, not only the changed ones.
        updateHouse.run({text(grid, OwnerCol::State, r, "Tb_FYXX", "FYZT"),
                         text(grid, OwnerCol::Nature, r, "Tb_FYXX", "FYFX"),
                         area(grid, OwnerCol::Built, r), area(grid, OwnerCol::Charged, r),
                         text(grid, OwnerCol::Name, r, "Tb_FYXX", "FYMC"), number, moveIn,
                         residents(grid, r), owner, *house});
    }
}

}  // namespace wy
