#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include "db/Money.h"

namespace wy {

qint64 storedUnits(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            return fixed::fromVariant(QVariant(qint64(sqlite3_value_int64(v))));
        case SQLITE_FLOAT:
            return fixed::fromVariant(QVariant(sqlite3_value_double(v)));
        case SQLITE_NULL:
            return 0;
        default:
            return fixed::parseStored(
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                         sqlite3_value_bytes(v)))
                .value_or(0);
    }
}

namespace {

Money moneyArg(sqlite3_value* v) {
    return Money::fromUnits(storedUnits(v));
}

// castMoney(amount): the amount in Chinese capital numerals, for receipts.
void castMoneyFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    try {
        QByteArray text = castMoney(moneyArg(argv[0])).toUtf8();
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    } catch (const std::exception& e) {  // never let an exception cross the C library
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

// sumMoney(amount): the exact total of a money column. SUM adds the columns' binary floating
// values in floating point, so a total over many rows drifts off the sum of what is stored;
// here every value becomes integer ten-thousandths and they add as 64-bit integers. The result
// is an INTEGER when whole, else the REAL nearest the exact total, which Row::money reads back
// exactly (a number, so comparisons and arithmetic in SQL keep working); no rows give 0.
struct MoneyTotal {
    qint64 units;
    bool overflow;
};

void sumMoneyStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
    auto* total = static_cast<MoneyTotal*>(sqlite3_aggregate_context(ctx, sizeof(MoneyTotal)));
    if (!total || total->overflow) return;
    try {
        total->units = fixed::add(total->units, storedUnits(argv[0]));
    } catch (const std::exception&) {  // never let an exception cross the C library
        total->overflow = true;
    }
}

void sumMoneyFinal(sqlite3_context* ctx) {
    auto* total = static_cast<MoneyTotal*>(sqlite3_aggregate_context(ctx, 0));
    if (total && total->overflow) {
        sqlite3_result_error(ctx, "sumMoney: 数值超出范围", -1);
        return;
    }
    const qint64 units = total ? total->units : 0;
    // Below 10^15 ten-thousandths the nearest REAL still rounds back to the exact total; past
    // that (above a hundred thousand million yuan) the total is handed over as decimal text.
    constexpr qint64 kExactAsReal = 1000000000000000;
    if (units % Money::kScale == 0) {
        sqlite3_result_int64(ctx, units / Money::kScale);
    } else if (units < kExactAsReal && units > -kExactAsReal) {
        sqlite3_result_double(ctx, double(units) / double(Money::kScale));
    } else {
        const QByteArray text = Money::fromUnits(units).toSql().toUtf8();
        sqlite3_result_text(ctx, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

void registerSqliteFunctions(sqlite3* db) {
    sqlite3_create_function_v2(db, "sumMoney", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               nullptr, sumMoneyStep, sumMoneyFinal, nullptr);
    sqlite3_create_function_v2(db, "castMoney", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               castMoneyFunction, nullptr, nullptr, nullptr);
}

}  // namespace wy
