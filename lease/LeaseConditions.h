#pragma once
// The conditions of the lease search dialogs, with their values bound: what a person typed is
// never pasted into the statement.
#include <optional>

#include "db/SqlCondition.h"

namespace wy {

// The contract search (TFrm_9_FindHT), over Uvw_2_ZLHT.
struct ContractFilter {
    std::optional<qint64> estate, building;
    QString tenant, number, state;  // state: "有效" / "终止"; empty for all
    std::optional<std::pair<QString, QString>> signedBetween;
};
SqlCondition contractCondition(const ContractFilter& f);

// Outstanding rent of valid contracts (TFrm_9_findYSZJ), over Uvw_2_ZLHTFY.
struct RentDueFilter {
    std::optional<qint64> estate, building;
    QString houseNo, tenant, number;
};
SqlCondition rentDueCondition(const RentDueFilter& f);

// Lease money (TFrm_9_FindZLSK), over Uvw_2_ZLSK.
struct LeaseReceiptFilter {
    std::optional<qint64> estate, floor;
    QString houseNo, tenant, number, state, kind;  // state/kind empty for all
    std::pair<QString, QString> signedBetween, paidUpToBetween, endBetween, receivedBetween;
};
SqlCondition leaseReceiptCondition(const LeaseReceiptFilter& f);

}  // namespace wy
