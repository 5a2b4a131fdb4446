/*
 * Builds status-bar panel texts as caption/value pairs from the login context, plus an optional
 * note caption and empty panel.
 */
#include "forms/StatusPanels.h"

namespace wy {

QStringList operatorPanels(const LoginContext& lc, const QString& note) {
    QStringList panels{QStringLiteral("用户工号"), lc.OperatorNo,
                       QStringLiteral("用户姓名"), lc.OperatorName,
                       QStringLiteral("当前日期"), lc.LoginDate};
    if (!note.isEmpty()) panels << note << QString();
    return panels;
}

}  // namespace wy
