/*
 * Packs a request whole under "Request" and reads it back, giving an empty request when none
 * converts.
 */
#include "reports/ReportRequest.h"

namespace wy {

QVariantMap requestParams(const ReportRequest& r) {
    return {{"Request", QVariant::fromValue(r)}};
}

ReportRequest requestFromParam(const QVariant& v) {
    return v.canConvert<ReportRequest>() ? v.value<ReportRequest>() : ReportRequest{};
}

}  // namespace wy
