/*
 * Keys the shell's remembered values: a clerk's choices go under a per-operator path, and the last
 * login number goes under one fixed key that needs no login.
 */
#include "core/Remembered.h"

#include "core/Session.h"
#include "core/Shell.h"

namespace wy {

namespace {
QString operatorKey(const Context& ctx, const QString& key) {
    // Operator ab1 with key estate gives operators/AB1/estate; the uppercasing lets ab1 and AB1
    // share entries.
    return QStringLiteral("operators/") + ctx.login.OperatorNo.toUpper() + '/' + key;
}
const QString kLastLogin = QStringLiteral("login/last");
}  // namespace

QString remembered(Context& ctx, const QString& key) {
    return ctx.shell.remembered(operatorKey(ctx, key));
}

void remember(Context& ctx, const QString& key, const QString& value) {
    ctx.shell.remember(operatorKey(ctx, key), value);
}

QString lastLoginNumber(Context& ctx) {
    return ctx.shell.remembered(kLastLogin);
}

void rememberLoginNumber(Context& ctx, const QString& number) {
    ctx.shell.remember(kLastLogin, number);
}

}  // namespace wy
