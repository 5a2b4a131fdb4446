#pragma once
// Receivable generation: what the wizard asks for, the rows computed for review, posting them
// as receivables with the calculation log, and undoing a posting. Headless: the computation
// window shows and edits what these compute.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "db/Money.h"

namespace wy {

class TDm;

// Metered: one meter category row of the wizard: its fee item, category and summary text.
struct MeteredCategory {
    QString feeItem;
    QString category;
    QString summaryText;
};

struct GenerationRequest {
    int mode = 3;             // 1 household meters, 2 total/public meters, 3 by basis
    QList<qint64> buildings;  // the chosen buildings (BH of Tb_SYS_XQLD), in list order
    QString buildingNames;    // their LDMC, each followed by a blank
    int year = 0;
    qint64 summary = 0;                       // BH of Tb_2_SFRW, 0 for none
    qint64 readingBatch = 0;                  // BH of Tb_2_CBRW, 0 for none
    QString feeItem;                          // by basis: the fee item
    std::vector<MeteredCategory> categories;  // metered: the wizard's category rows
    QString summaryText;                      // by basis: the typed summary text
    QDate from, to;
    bool prorate = false;
    int precision = 2;
    int days() const { return from.isValid() && to.isValid() ? int(from.daysTo(to)) + 1 : 0; }
    // "(Select BH From Uvw_FYXX Where LDBH IN (1,2))"
    QString houseRange() const;
};

// One house under one standard, as the review grid shows it.
struct GeneratedRow {
    int standard = 0;  // index into the standards
    qint64 house = 0;
    qint64 owner = 0;
    QString feeItem;
    QString houseNumber, houseName, ownerName;
    Decimal area;
    QString summaryText;
    QString category;  // metered: the meter category
    Decimal previous, current;
    Money price;
    Decimal coefficient;
    Money base, apportioned, total;
};

// One standard of a run, as the standards list and the calculation log show it.
struct GeneratedStandard {
    QString feeItem, name, basis, houses;  // houses: the applicable-houses word
    Money price;
    Decimal coefficient;
    int count = 0;
    Decimal area, chargedArea;
    qint64 residents = 0;
    Money base, apportioned, total;
};

struct Generation {
    std::vector<GeneratedStandard> standards;
    std::vector<GeneratedRow> rows;
    // Texts to report: a standard without a computable basis, malformed move-in dates.
    QStringList problems;
};

// By basis: every house in the range and the scope of each active standard of the fee item,
// charged price × basis (× the proration factor), at the request's precision.
Generation computeByBasis(TDm& dm, const GenerationRequest& request,
                          const std::function<bool()>& cancelled = {});

// Household meters: each reading of the batch in the range and in the scope of each metered
// standard of a chosen category's fee item, priced under the standard's tiers (with the months
// per reading of the category) and its coefficient. A reading below its base is charged 0 and
// reported; a meter without a reading in the batch gives no row.
Generation computeMetered(TDm& dm, const GenerationRequest& request,
                          const std::function<bool()>& cancelled = {});

// Total and shared meters: the consumption of each such meter read in the batch is priced under
// the tiers of the metered standards of its fee item, and each house that shares the meter (in
// the range and the standard's scope) is charged that amount times the meter's coefficient, as
// its apportioned part (the base is 0).
Generation computeShared(TDm& dm, const GenerationRequest& request,
                         const std::function<bool()>& cancelled = {});

// The computation the request's mode asks for.
Generation computeGeneration(TDm& dm, const GenerationRequest& request,
                             const std::function<bool()>& cancelled = {});

// Recomputes a standard's sums from its rows (after the operator overwrote totals).
void resum(Generation& g);

struct PostingResult {
    qint64 posting = 0;  // key of the posting (Tb_2_SCPC)
    int inserted = 0;
};
// Posts the rows as receivables and one log row per standard, in one transaction; receivable
// keys are taken under the write lock. Throws on a database error (nothing is posted).
// `posted(n)` is told after each row; what it throws (a cancel) rolls the posting back.
PostingResult postGeneration(TDm& dm, const GenerationRequest& request, const Generation& g,
                             const QString& operatorName, const QString& today,
                             const QString& timeNow, const std::function<void(int)>& posted = {});

// Whether receivables of the same summary, fee item and reading batch were posted before.
bool postedBefore(TDm& dm, const GenerationRequest& request, const Generation& g);

struct UndoResult {
    int deleted = 0;
    int kept = 0;  // money was taken on them since
};
// Deletes the receivables of one posting that nothing was paid or offset against.
UndoResult undoPosting(TDm& dm, qint64 posting);

}  // namespace wy
