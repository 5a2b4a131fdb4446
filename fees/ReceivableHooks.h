#pragma once
// Records beside a receivable that keep a copy of what was paid on it (a lease's rent schedule
// and contract). Every command that changes a receivable's paid amount (a payment saved or
// voided at a counter, an offset from a prepayment) or deletes a receivable calls
// receivableChanged(dm, key) for it inside its own transaction, after the receivable is written;
// the subsystem that keeps the copy registers how it follows:
//   WY_REGISTER_RECEIVABLE_HOOK(lease, writeBackRent);
// A hook reads the receivable as it now is (gone when it was deleted).
#include <QtGlobal>

namespace wy {

class TDm;

using ReceivableHook = void (*)(TDm& dm, qint64 receivableKey);
bool registerReceivableHook(ReceivableHook hook);
void receivableChanged(TDm& dm, qint64 receivableKey);

}  // namespace wy

#define WY_REGISTER_RECEIVABLE_HOOK(name, hook)                    \
    [[maybe_unused]] static const bool wy_receivable_hook_##name = \
        ::wy::registerReceivableHook(hook)
