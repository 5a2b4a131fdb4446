/*
 * Matches the lines of an imported reading sheet to the reading grid, and writes the blank sheet a
 * reader fills in. matchImportedReadings finds the heading row, looks up each house number in a
 * hash over the grid rows, and grades each line with parseQuantity and readingDecreases.
 * importStateText turns each grade into the message shown. writeBlankReadingSheet writes the same
 * seven columns, either as CSV or through libxlsxwriter.
 */
#include "metering/ReadingImport.h"

#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace wy {

namespace {

// Tries the names in order and returns the first one found, so the exact heading wins over its
// shorter alternative; it returns -1 when none is there.
int findColumn(const QStringList& heads, std::initializer_list<const char*> names) {
    for (const char* n : names) {
        const int i = int(heads.indexOf(QString::fromUtf8(n)));
        if (i >= 0) return i;
    }
    return -1;
}

QStringList blankSheetHeads() {
    return {QStringLiteral("序号"),     QStringLiteral("房源号"), QStringLiteral("业主姓名"),
            QStringLiteral("房源全名"), QStringLiteral("表号"),   QStringLiteral("上次读数"),
            QStringLiteral("本次读数")};
}

// The 本次读数 cell is left empty for the reader; the row index i is shown counting from 1.
QStringList blankSheetRow(int i, const ReadingRow& r) {
    return {QString::number(i + 1), r.number, r.owner, r.name, QString::number(r.meter),
            quantityText(r.last),   QString()};
}

// Quotes a cell only when it holds a comma, a quote or a line feed, and doubles the quotes inside:
// a"b becomes "a""b".
QString csvCell(const QString& s) {
    if (!s.contains(',') && !s.contains('"') && !s.contains('\n')) return s;
    return '"' + QString(s).replace("\"", "\"\"") + '"';
}

}  // namespace

std::vector<ImportedLine> matchImportedReadings(const SheetRows& sheet,
                                                const std::vector<ReadingRow>& rows) {
    QHash<QString, int> byNumber;
    // When a house number appears twice in the grid, it maps to its later row, because insert
    // replaces the earlier entry.
    for (int i = 0; i < int(rows.size()); ++i) byNumber.insert(rows[i].number.trimmed(), i);
    int houseCol = 0, readingCol = 1, first = 0;
    for (int i = 0; i < int(sheet.size()) && i < 10; ++i) {
        QStringList heads;
        for (const QString& h : sheet[i]) heads << h.trimmed();
        const int h = findColumn(heads, {"房源号", "房号"});
        const int r = findColumn(heads, {"本次读数", "读数"});
        if (h >= 0 && r >= 0) {
            houseCol = h;
            readingCol = r;
            first = i + 1;
            break;
        }
    }
    std::vector<ImportedLine> out;
    for (int i = first; i < int(sheet.size()); ++i) {
        ImportedLine l;
        // Counted from 1, as the sheet program shows it.
        l.line = i + 1;
        l.house = sheet[i].value(houseCol).trimmed();
        l.reading = sheet[i].value(readingCol).trimmed();
        // Lines with neither a house nor a reading are dropped, not reported.
        if (l.house.isEmpty() && l.reading.isEmpty()) continue;
        const auto at = byNumber.constFind(l.house);
        const auto value = parseQuantity(l.reading);
        // An unknown house keeps row -1 and state UnknownHouse, whatever its reading holds.
        if (at == byNumber.constEnd()) {
            l.state = ImportedLine::State::UnknownHouse;
        } else {
            l.row = *at;
            // Decreases still counts in applies(), so it only warns, while Empty and NotANumber
            // keep the line out of the grid.
            if (l.reading.isEmpty())
                l.state = ImportedLine::State::Empty;
            else if (!value)
                l.state = ImportedLine::State::NotANumber;
            else if (readingDecreases(rows[*at].last, *value))
                l.state = ImportedLine::State::Decreases;
        }
        // The value is set even for an unknown house; callers decide by the state.
        if (value) l.value = *value;
        out.push_back(l);
    }
    return out;
}

QString importStateText(ImportedLine::State state) {
    switch (state) {
        case ImportedLine::State::Good:
            return {};
        case ImportedLine::State::UnknownHouse:
            return QStringLiteral("房号不在本楼栋的抄表范围内");
        case ImportedLine::State::NotANumber:
            return QStringLiteral("读数不是有效的数值");
        case ImportedLine::State::Decreases:
            return QStringLiteral("本次读数小于上次读数");
        case ImportedLine::State::Empty:
            return QStringLiteral("未填读数");
    }
    return {};
}

void writeBlankReadingSheet(const QString& path, const std::vector<ReadingRow>& rows) {
    if (QFileInfo(path).suffix().compare("csv", Qt::CaseInsensitive) == 0) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw SpreadsheetError(QStringLiteral("无法写入文件：").append(path).toStdString());
        QStringList lines{blankSheetHeads().join(',')};
        for (int i = 0; i < int(rows.size()); ++i) {
            QStringList cells;
            for (const QString& c : blankSheetRow(i, rows[i])) cells << csvCell(c);
            lines << cells.join(',');
        }
        f.write("\xEF\xBB\xBF");  // spreadsheet programs then read the Chinese text as UTF-8
        f.write(lines.join("\r\n").toUtf8() + "\r\n");
        return;
    }
    // workbook_new takes the path in the file system's encoding, and a null workbook means the
    // file could not be created.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    if (!wb) throw SpreadsheetError(QStringLiteral("无法写入文件：").append(path).toStdString());
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    auto put = [ws](int row, const QStringList& cells) {
        for (int c = 0; c < cells.size(); ++c)
            worksheet_write_string(ws, lxw_row_t(row), lxw_col_t(c), cells[c].toUtf8().constData(),
                                   nullptr);
    };
    put(0, blankSheetHeads());
    for (int i = 0; i < int(rows.size()); ++i) put(i + 1, blankSheetRow(i, rows[i]));
    // Columns 0 to 6 all get width 14.
    worksheet_set_column(ws, 0, 6, 14, nullptr);
    // libxlsxwriter writes the file only when the workbook is closed, so write errors surface
    // here.
    if (workbook_close(wb) != LXW_NO_ERROR)
        throw SpreadsheetError(QStringLiteral("无法写入文件：").append(path).toStdString());
}

}  // namespace wy
