/*
 * Turns a chosen file into rows of cell text, with readSpreadsheet sending .xlsx to readXlsx and
 * .csv or .txt to parseCsv and reporting every refusal as a SpreadsheetError. For a workbook,
 * member pulls parts out of the zip and firstSheetPart follows the first sheet entry through the
 * workbook's relations. sharedStrings resolves cells that hold an index into the shared string
 * table, and columnOf places each cell by its reference so gaps stay empty.
 */
#include "reports/output/SpreadsheetReader.h"

#include <zip.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QXmlStreamReader>
#include <memory>
#include <optional>

namespace wy {

namespace {

[[noreturn]] void refuse(const QString& why) {
    throw SpreadsheetError(why.toStdString());
}

// One member of the workbook's zip, or nothing when it is not there.
std::optional<QByteArray> member(zip_t* z, const char* name) {
    zip_stat_t st;
    // The size from zip_stat sizes the buffer; a part that is absent, cannot be opened or reads
    // short yields nothing rather than partial data.
    if (zip_stat(z, name, 0, &st) != 0) return std::nullopt;
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen(z, name, 0), zip_fclose);
    if (!f) return std::nullopt;
    QByteArray data;
    data.resize(qsizetype(st.size));
    if (zip_fread(f.get(), data.data(), st.size) != zip_int64_t(st.size)) return std::nullopt;
    return data;
}

// Collects one string per si item, joining all its t runs, and the position in the list is the
// index that shared-string cells refer to.
QStringList sharedStrings(const QByteArray& xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    QString current;
    bool inItem = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") {
            inItem = true;
            current.clear();
        } else if (r.isStartElement() && r.name() == u"t" && inItem) {
            current += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            out << current;
            inItem = false;
        }
    }
    return out;
}

// "B12" → column 1 (0-based).
int columnOf(QStringView ref) {
    // Letters are read in base 26 with A=1: "B12" gives 2, returned as 1, and "AA3" gives 27,
    // returned as 26. A reference with no letters gives -1.
    int col = 0;
    for (QChar c : ref) {
        if (!c.isLetter()) break;
        col = col * 26 + (c.toUpper().unicode() - 'A' + 1);
    }
    return col - 1;
}

// The first sheet's part: the workbook's first <sheet>, through the workbook's relations.
QString firstSheetPart(zip_t* z) {
    const auto workbook = member(z, "xl/workbook.xml");
    const auto rels = member(z, "xl/_rels/workbook.xml.rels");
    // Without the workbook or its relations, the conventional first sheet part is tried.
    if (!workbook || !rels) return QStringLiteral("xl/worksheets/sheet1.xml");
    QString id;
    QXmlStreamReader w(*workbook);
    while (!w.atEnd() && id.isEmpty()) {
        w.readNext();
        if (w.isStartElement() && w.name() == u"sheet")
            for (const auto& a : w.attributes())
                if (a.name() == u"id") id = a.value().toString();
    }
    QXmlStreamReader r(*rels);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"Relationship" && r.attributes().value("Id") == id) {
            QString target = r.attributes().value("Target").toString();
            // A leading slash makes the target absolute within the package; otherwise it is
            // relative to the xl folder, so "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml".
            if (target.startsWith('/')) return target.mid(1);
            return "xl/" + target;
        }
    }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

SheetRows readXlsx(const QString& path) {
    int error = 0;
    std::unique_ptr<zip_t, int (*)(zip_t*)> z(
        zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error), zip_close);
    if (!z) refuse(QStringLiteral("不是有效的Excel(.xlsx)文件：") + path);
    // A workbook without a shared string table still reads with an empty list, and a shared-string
    // cell then gets empty text from value's default.
    const QStringList strings = sharedStrings(member(z.get(), "xl/sharedStrings.xml").value_or(""));
    const auto sheet = member(z.get(), firstSheetPart(z.get()).toUtf8().constData());
    if (!sheet) refuse(QStringLiteral("Excel文件中没有工作表：") + path);
    SheetRows rows;
    QXmlStreamReader r(*sheet);
    QStringList row;
    int rowNumber = 0, col = 0;
    QString type, value;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"row") {
            // Empty rows the sheet leaves out still count, so line numbers stay the sheet's.
            const int n = r.attributes().value("r").toInt();
            // For example, with only rows 1 and 4 present, rows 2 and 3 are added empty before row
            // 4. A row without an r attribute gives 0 and adds nothing.
            while (n > 0 && rowNumber + 1 < n) {
                rows.push_back({});
                ++rowNumber;
            }
            row.clear();
        } else if (r.isStartElement() && r.name() == u"c") {
            col = columnOf(r.attributes().value("r"));
            // A cell without a usable reference goes right after the previous cell.
            if (col < 0) col = int(row.size());
            type = r.attributes().value("t").toString();
            value.clear();
        } else if (r.isStartElement() && (r.name() == u"v" || r.name() == u"t")) {
            value += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"c") {
            QString text = value;
            if (type == u"s") text = strings.value(value.toInt());
            while (row.size() < col) row << QString();
            row << text;
        } else if (r.isEndElement() && r.name() == u"row") {
            rows.push_back(row);
            ++rowNumber;
        }
    }
    if (r.hasError()) refuse(QStringLiteral("Excel文件已损坏：") + r.errorString());
    return rows;
}

}  // namespace

SheetRows parseCsv(const QString& input) {
    QString text = input;
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // Tabs when the first line has them (a sheet copied as text), commas otherwise.
    const QChar sep = text.section('\n', 0, 0).contains('\t') ? QChar('\t') : QChar(',');
    SheetRows rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote is one literal quote, and separators and line breaks
            // are kept as text: a,"b,""c""" gives a and b,"c".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == sep) {
            row << cell;
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            // CR, LF and CRLF each end one row, so a CRLF pair does not produce an extra empty
            // row.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
        } else {
            cell += c;
        }
    }
    // A last line without a line break is kept, and a file ending in a line break adds no extra
    // row.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

SheetRows readSpreadsheet(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "xlsx") return readXlsx(path);
    if (suffix != "csv" && suffix != "txt")
        refuse(QStringLiteral("只能导入Excel(.xlsx)或CSV(.csv)文件：") + path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) refuse(QStringLiteral("无法打开文件：") + path);
    return parseCsv(QString::fromUtf8(f.readAll()));
}

}  // namespace wy
