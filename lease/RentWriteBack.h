#pragma once
// A rent receivable's paid amount copied into its schedule period and the contract. Registered
// as a receivable hook (fees/ReceivableHooks.h): every window that saves or voids a payment,
// offsets a prepayment or deletes a receivable calls receivableChanged(dm, key), which runs this.
#include <QtGlobal>

namespace wy {

class TDm;

// The period linked to the receivable takes the receivable's paid amount; a receivable that is
// gone (deleted while unpaid) frees its period to be offered again. Each contract concerned then
// takes its rent received (the sum over its schedule) and the date its rent is paid up to.
// A receivable that is not a rent receivable changes nothing.
void writeBackRent(TDm& dm, qint64 receivableKey);

// Rent received and "paid up to" of a contract, from its stored schedule.
void refreshContractRent(TDm& dm, qint64 contract);

}  // namespace wy
