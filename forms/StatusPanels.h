#pragma once
// The operator's panels a window's status bar starts with, as the main window shows them.
#include <QStringList>

#include "core/Session.h"

namespace wy {

// "用户工号", number, "用户姓名", name, "当前日期", login date; with a `note` caption ("注释栏",
// "操作状态") also that caption and an empty last panel for the hint or the state it names.
QStringList operatorPanels(const LoginContext& lc, const QString& note = {});

}  // namespace wy
