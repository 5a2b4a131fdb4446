#pragma once
// Reading a large result where it stands: `TDm::forEachRecord` hands each record of a statement
// to the caller as a Cursor, which reads a column as the type the caller wants — a whole number,
// an exact amount, a text — with no QVariant and no Row made per record. On SQLite it reads the
// engine's own statement; on the server the Qt query. A value reads exactly as Row reads it.
#include <QString>
#include <QVariant>
#include <vector>

#include "db/Money.h"

namespace wy {

// The plain text of numbers shown one after another in one column ("98.5", "0"): a number equal
// to the one before shares its string, so a long list makes each repeated text once.
class PlainNumberText {
public:
    const QString& operator()(qint64 units);

private:
    bool made_ = false;
    qint64 units_ = 0;
    QString text_;
};

class Cursor {
public:
    virtual ~Cursor() = default;

    virtual int columnCount() const = 0;
    virtual bool isNull(int col) const = 0;
    // Trimmed text; NULL reads as empty text, numbers as the database shows them.
    virtual QString text(int col) const = 0;
    // Whether the column's text (trimmed) is `word`, without making a string of it.
    virtual bool textIs(int col, QStringView word) const;
    // A whole number; NULL or words read as 0, a fraction as its whole part.
    virtual qint64 integer(int col) const = 0;
    // An amount or quantity in exact ten-thousandths; NULL or words read as 0, a stored binary
    // value is rounded to the four places the column holds.
    virtual qint64 units(int col) const = 0;

    Money money(int col) const { return Money::fromUnits(units(col)); }
    Decimal decimal(int col) const { return Decimal::fromUnits(units(col)); }
    // A single record's number in its plain form ("98.5", "12"); empty for NULL. The same
    // number as the record before in that column gives the same string, made once.
    QString plainNumber(int col) const;

private:
    mutable std::vector<PlainNumberText> numberTexts_;  // per column
};

// How a stored value reads as text and as a whole number, for Row and the cursors alike.
QString storedText(const QVariant& v);
qint64 storedInteger(const QVariant& v);
// A stored binary floating value as text: whole ones without a fraction, others to 15 digits.
QString realText(double d);

}  // namespace wy
