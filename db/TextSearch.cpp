/*
 * Builds one case-blind LIKE test per column, all bound to the same escaped pattern and joined by
 * Or, so a match in any column selects the row.
 */
#include "db/TextSearch.h"

namespace wy {

QString containsText(const QStringList& columns, const QString& text, Binds& binds) {
    const QString typed = text.trimmed().toUpper();
    if (typed.isEmpty() || columns.isEmpty()) return {};
    QString pattern = typed;
    // "!" is doubled before "%" and "_" are escaped, so the added escapes are not escaped again:
    // "a%b" becomes "%A!%B%".
    pattern.replace('!', "!!").replace('%', "!%").replace('_', "!_");
    pattern = '%' + pattern + '%';
    QStringList terms;
    for (const QString& c : columns) {
        terms << "UPPER(" + c + ") LIKE ? ESCAPE '!'";
        binds << pattern;
    }
    return '(' + terms.join(" Or ") + ')';
}

}  // namespace wy
