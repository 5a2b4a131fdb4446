#pragma once
// Temp_Where: the house range of a query run. Each connection has its own rows (a TEMP table
// made by db/connection/temp_where.sql). The range picker writes one condition row (Flag 0) per
// excluded house; the query wizards turn them into their house condition here.
#include <QList>
#include <QString>

namespace wy {

class TDm;

// "(FYH In (Select BH From Uvw_FYXX Where (BH<>7) And (BH<>9)))" from the condition rows in the
// order they were written; empty when no house is excluded. `column` names the house key of the
// statement it goes into ("BH" for the house view itself).
QString excludedHousesCondition(TDm& dm, const QString& column = QStringLiteral("FYH"));

// The excluded houses' keys, for a query that keeps its range beyond this connection (a saved
// report, a statement run on a job's own connection, where this connection's rows are not seen).
QList<qint64> excludedHouses(TDm& dm);

}  // namespace wy
