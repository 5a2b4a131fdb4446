/*
 * Builds the print job for one receipt by reading the format's HTML layout and filling it with
 * named header values and two row sets, "metered" and "other", with one value map per line. The
 * helpers fix how numbers appear: amounts use Money's text, prices are trimmed to two to four
 * decimals, and readings use Decimal's SQL text. Stored header text is reformatted only when it
 * parses as money.
 */
#include "reports/output/ReceiptLayout.h"

#include <QFile>
#include <stdexcept>

#include "db/Money.h"
#include "reports/output/HtmlTemplate.h"

namespace wy {

namespace {

// Chops trailing zeros but keeps at least keepDecimals digits after the dot, and drops a dot left
// bare. With 2, "1.2500" becomes "1.25", "0.3750" becomes "0.375" and "3.0000" becomes "3.00";
// text without a dot is returned unchanged.
QString withoutTrailingZeros(QString t, int keepDecimals) {
    const qsizetype dot = t.indexOf('.');
    if (dot < 0) return t;
    while (t.size() > dot + 1 + keepDecimals && t.endsWith('0')) t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    return t;
}

QString readLayout(const QString& resource) {
    QFile f(resource);
    // A layout that cannot be opened throws, so no job is built around an empty page.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing layout " + resource.toStdString());
    return QString::fromUtf8(f.readAll());
}

TemplateValues lineValues(const ReceiptLine& l) {
    return {{"item", l.item},
            {"unit", l.unit},
            {"summary", l.summary},
            {"price", priceText(l.price)},
            {"amount", amountText(l.amount)},
            {"previous", readingText(l.previous)},
            {"current", readingText(l.current)},
            {"consumption", readingText(l.consumption)}};
}

QVector<TemplateValues> linesValues(const QVector<ReceiptLine>& lines) {
    QVector<TemplateValues> out;
    for (const ReceiptLine& l : lines) out.append(lineValues(l));
    return out;
}

Money sumOf(const QVector<ReceiptLine>& lines) {
    Money sum;
    for (const ReceiptLine& l : lines) sum += l.amount;
    return sum;
}

}  // namespace

QString amountText(Money amount) {
    return amount.toString();
}

QString priceText(Money price) {
    // A line without a unit price (a fixed amount) leaves the price empty.
    return price.isZero() ? QString() : withoutTrailingZeros(fixed::fixedText(price.units(), 4), 2);
}

QString readingText(Decimal reading) {
    return reading.toSql();
}

QString amountText(const QString& stored) {
    // Header fields are stored as text; one that Money::parse accepts is reprinted in Money's
    // format, and anything else is shown exactly as stored.
    const auto m = Money::parse(stored);
    return m ? m->toString() : stored;
}

PrintJob receiptJob(const ReceiptFormat& format, const ReceiptData& data) {
    const ReceiptHeader& h = data.header;
    // The metered subtotal is not part of the header row: it is what the metered lines add up to.
    const Money metered = sumOf(data.meteredLines);
    const TemplateValues values = {
        {"date", h.date},
        {"receiptNo", h.receiptNo},
        {"total", amountText(h.total)},
        {"totalInWords", h.totalInWords},
        {"entrance", h.entrance},
        {"houseName", h.houseName},
        {"owner", h.owner},
        {"residents", h.residents},
        {"phone", h.phone},
        {"floorArea", amountText(h.floorArea)},
        {"itemText", h.itemText.trimmed()},
        {"chargedArea", amountText(h.chargedArea)},
        {"otherTotal", amountText(h.otherTotal)},
        {"otherTotalInWords", h.otherTotalInWords},
        {"meteredTotal", metered.toString()},
        {"meteredTotalInWords", castMoney(metered)},
        {"preparedBy", h.preparedBy},
        {"cashier", h.cashier},
        {"paymentMethod", h.paymentMethod},
        {"payee", data.payee},
    };
    const TemplateRows rows = {{"metered", linesValues(data.meteredLines)},
                               {"other", linesValues(data.otherLines)}};

    PrintJob job;
    // The title is the caption, then a space and the receipt number when there is one; with no
    // number it is the caption alone.
    job.title = format.caption + (h.receiptNo.isEmpty() ? QString() : " " + h.receiptNo);
    job.html = fillTemplate(readLayout(format.layout), values, rows);
    job.pageWidthMm = format.pageWidthMm;
    job.pageHeightMm = format.pageHeightMm;
    return job;
}

}  // namespace wy
