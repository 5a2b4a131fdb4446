/*
 * Keeps registered receivable hooks in a function-local list, so registrations made by static
 * initializers in other files find it built, and calls them in registration order.
 */
#include "fees/ReceivableHooks.h"

#include <vector>

namespace wy {

namespace {
std::vector<ReceivableHook>& hooks() {
    static std::vector<ReceivableHook> list;
    return list;
}
}  // namespace

bool registerReceivableHook(ReceivableHook hook) {
    hooks().push_back(hook);
    return true;
}

void receivableChanged(TDm& dm, qint64 receivableKey) {
    for (ReceivableHook hook : hooks()) hook(dm, receivableKey);
}

}  // namespace wy
