#pragma once
// What a clerk chose last (an estate, a building, a folder), kept per operator on this
// workstation so that the next time the window opens where he left it.
#include <QString>

namespace wy {

struct Context;

// The value kept under `key` for the logged-in operator, or empty.
QString remembered(Context& ctx, const QString& key);
// Keeps `value` under `key` for the logged-in operator.
void remember(Context& ctx, const QString& key, const QString& value);

// The operator number that logged in last on this workstation (before anyone is logged in).
QString lastLoginNumber(Context& ctx);
void rememberLoginNumber(Context& ctx, const QString& number);

}  // namespace wy
