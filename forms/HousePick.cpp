/*
 * Reduces several matching house rows to one index. No rows or one row need no question; otherwise
 * the numbered list is offered in an input box, and the 1-based answer is parsed as a whole
 * number.
 */
#include "forms/HousePick.h"

#include "core/Shell.h"
#include "db/Money.h"
#include "db/TypedNumber.h"

namespace wy {

std::optional<int> pickHouse(Shell& shell, const Rows& rows) {
    if (rows.empty()) return std::nullopt;
    if (rows.size() == 1) return 0;
    QString list;
    for (qsizetype i = 0; i < rows.size(); ++i)
        list += QStringLiteral("%1、%2,%3:%4  \n")
                    .arg(i + 1)
                    .arg(rows[i].text("LDMC"), rows[i].text("FYBH"), rows[i].text("KHXM"));
    const auto answer =
        shell.inputBox(QStringLiteral("请选择房源！"), list + QStringLiteral("请输入序号:"), "1");
    if (!answer) return std::nullopt;
    const TypedNumber n = parseTypedNumber(*answer, kWholeNumber);
    if (!n.ok()) {
        shell.message(QStringLiteral("序号") + numberErrorText(n.error, kWholeNumber));
        return std::nullopt;
    }
    // Units carry Money::kScale per whole, so an answer of 3 gives index 2.
    const qint64 chosen = n.units / Money::kScale - 1;
    if (chosen < 0 || chosen >= rows.size()) return std::nullopt;
    return int(chosen);
}

}  // namespace wy
