#pragma once
// The office's own settings (企业名称 and the like: rows of Tb_SYS_Param with BJ=9), read and
// written the one way every window uses.
#include <QString>
#include <utility>
#include <vector>

namespace wy {
class TDm;

// The value of one setting ("" when the office has none by that name).
QString companySetting(TDm& dm, const QString& name);
// Every setting, name and value, in the order the settings window shows them.
std::vector<std::pair<QString, QString>> companySettings(TDm& dm);
// Changes the value of an existing setting; run inside the caller's transaction.
void setCompanySetting(TDm& dm, const QString& name, const QString& value);
}  // namespace wy
