#pragma once
// The key a new row of a table would get now: one more than the largest key the table ever had
// (its high-water mark in Tb_SYS_KeyMark, or the largest key present). Only to show a proposed
// key; the key a row really gets is taken with TDm::nextKey inside the adding transaction.
#include <QString>

namespace wy {

class TDm;

qint64 keyAfterMark(TDm& dm, const QString& table, const QString& column = QStringLiteral("BH"));

}  // namespace wy
