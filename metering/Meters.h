#pragma once
// Per-house meters: one per house and category, identified by the pair (Tb_2_FBXX.FYBH,
// Tb_2_FBXX.LBBH) and never by a number composed of the two, so that no two pairs can share a
// meter. Every meter, per-house or total/shared, has its own serial BH; readings refer to it.
#include <QString>

namespace wy {

class TDm;

inline const QString kHouseMeter = QStringLiteral("户表");

struct MeterCategory {
    qint64 key = 0;
    QString name;
    QString feeItem;
    bool found() const { return key != 0; }
};

MeterCategory meterCategory(TDm& dm, qint64 key);

// The BH of the house's meter of the category, or 0.
qint64 houseMeter(TDm& dm, qint64 house, qint64 category);

// Gives the house the category's meter when it has none (a meter it has keeps its row and so
// its base reading). Runs inside the caller's transaction.
void installHouseMeter(TDm& dm, qint64 house, const MeterCategory& category);
// Takes the category's meter and its link from the house. Inside the caller's transaction.
void removeHouseMeter(TDm& dm, qint64 house, qint64 category);

// Carries a category's name and fee item to its per-house meters (and its name to the
// total/shared meters of the old name), so that reading entry, generation and progress keep
// finding them after a rename. Inside the caller's transaction.
void carryCategoryToMeters(TDm& dm, const MeterCategory& category, const QString& oldName);

// The text shown when a category that still has meters is deleted.
QString categoryInUseText();

}  // namespace wy
