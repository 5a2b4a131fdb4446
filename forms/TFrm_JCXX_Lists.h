#pragma once
// The lists the list window TFrm_JCXX shows, one configuration per selector: the statement in
// its parts, the column headers, the key column, how rows are deleted and which editor adds
// and modifies them. Each subsystem registers its lists from its own folder
// (<subsystem>/Lists.cpp).
#include <QHash>
#include <QStringList>
#include <functional>
#include <vector>

namespace wy {

class TDm;

struct ListConfig {
    int selector = 0;
    QString caption;
    // The statement: select part, where part, order part and direction.
    QString select;
    QString where;
    QString order;
    QString direction;
    QStringList headers;  // one per statement column (the running number column comes first)
    int keyPos = 0;       // 1-based position of BH among the statement columns
    bool keyShown = false;
    QHash<QString, QString> sortBy;  // a shown column that sorts by another table column
    // Deleting: the statement with "?" for the key; empty when the list does not delete.
    QString deleteSql;
    QString keptText;  // shown when the guarded statement kept the row
    // Rows that only make sense with the deleted one (a building's layout, a manager's house
    // assignments, operators' rights to an estate), deleted with it in the same transaction;
    // "?" is the key.
    QStringList alsoDelete;
    qint64 protectedKey = 0;  // a key never deleted, with its message
    QString protectedText;
    QString noDeleteText;  // shown instead of deleting, for lists that do not delete
    // A delete that undoes what the row did elsewhere, in its own transaction, instead of
    // deleteSql; it throws (with the text to show) to keep the row.
    std::function<void(TDm& dm, qint64 key)> deleteWith;
    // Editors by window class name; an empty add editor makes Add only reload the list.
    QString addEditor;
    QString modifyEditor;
    int addKeyLength = 9;
    int modifyKeyLength = 9;
    bool keyReadOnly = true;
    QStringList buttonCaptions;  // add, modify, delete; empty for the usual ones

    // The table column each statement column shows, for sorting by a header.
    QStringList sortFields() const;
};

// Deleting a row of a list by its serial key.
inline QString deleteByKey(const QString& table) {
    return "Delete From " + table + " WHERE BH=?";
}

// Each subsystem registers its own lists from its own folder: WY_REGISTER_LISTS(fn) with fn
// returning the subsystem's ListConfigs.
using ListMaker = std::vector<ListConfig> (*)();
bool registerLists(ListMaker make);
#define WY_REGISTER_LISTS(fn) \
    [[maybe_unused]] static const bool wy_lists_registered_##fn = ::wy::registerLists(fn)

// The configuration of a selector, or nullptr for an unknown one.
const ListConfig* listConfig(int selector);
QList<int> listSelectors();

}  // namespace wy
