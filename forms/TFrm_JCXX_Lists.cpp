#include "forms/TFrm_JCXX_Lists.h"

#include <map>
#include <stdexcept>
#include <string>

namespace wy {

namespace {

QStringList splitColumns(const QString& list) {
    // Commas inside parentheses belong to an expression, not between columns.
    QStringList out;
    QString cur;
    int depth = 0;
    for (QChar c : list) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
            out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty()) out << cur.trimmed();
    return out;
}

std::vector<ListMaker>& makers() {
    static std::vector<ListMaker> m;
    return m;
}

// Built on first use from every subsystem's registered lists; a selector registered twice is a
// programming error that must not silently replace a list.
const std::map<int, ListConfig>& configs() {
    static const std::map<int, ListConfig> m = [] {
        std::map<int, ListConfig> out;
        for (ListMaker make : makers())
            for (ListConfig c : make()) {
                if (c.order.isEmpty()) c.order = "Order by BH";
                if (c.direction.isEmpty()) c.direction = "ASC";
                if (!out.emplace(c.selector, c).second)
                    throw std::logic_error("list " + std::to_string(c.selector) +
                                           " is registered twice");
            }
        return out;
    }();
    return m;
}

}  // namespace

QStringList ListConfig::sortFields() const {
    // The columns between "Select" and the last "From"; each sorts by what it selects.
    const int from = select.lastIndexOf(QLatin1String(" From "), -1, Qt::CaseInsensitive);
    const QString list = select.mid(6, from - 6);
    QStringList fields;
    for (const QString& column : splitColumns(list)) {
        const int as = column.lastIndexOf(QLatin1String(" As "), -1, Qt::CaseInsensitive);
        const QString shown = (as < 0 ? column : column.left(as)).trimmed();
        fields << sortBy.value(shown, shown);
    }
    return fields;
}

const ListConfig* listConfig(int selector) {
    auto it = configs().find(selector);
    return it == configs().end() ? nullptr : &it->second;
}

bool registerLists(ListMaker make) {
    makers().push_back(make);
    return true;
}

QList<int> listSelectors() {
    QList<int> out;
    for (const auto& [selector, c] : configs()) out << selector;
    return out;
}

}  // namespace wy
