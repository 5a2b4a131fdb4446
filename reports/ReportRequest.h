#pragma once
// What a condition window hands to the result window it feeds: the mode, the title and the
// conditions, each with its values. The result window keeps its own copy, so a condition window
// that was cancelled (or the scratch rows of another run) never changes what it refreshes.
#include <QStringList>
#include <QVariantMap>
#include <optional>

#include "db/SqlCondition.h"

namespace wy {

struct ReportRequest {
    int mode = 0;
    QString title;
    SqlCondition where;   // placed after the view name: " Where …"
    SqlCondition houses;  // modes 8 and 9: placed after "From Uvw_FY_KH"
    // Mode 6: the grouping columns and their captions, in display order.
    QStringList groupColumns, groupCaptions;
    // The financial ledger: "无", "按费项", "按小区" or "按房管".
    QString ledgerOrder;
    // The financial ledger: its period, for the title.
    QString from, to;
};

// The result window's inputs for a request ("Request" carries it whole).
QVariantMap requestParams(const ReportRequest& r);
// The request an opener passed; an empty request when there is none.
ReportRequest requestFromParam(const QVariant& v);

// A window that hands a request on when it closes with OK (the four-page wizards, the condition
// dialogs): the result window reopens it with Tag 2 and takes what it hands on.
class RequestSource {
public:
    virtual ~RequestSource() = default;
    virtual std::optional<ReportRequest> handedOn() const = 0;
};

}  // namespace wy

Q_DECLARE_METATYPE(wy::ReportRequest)
