#pragma once
// A condition text that carries its values: one "?" in the text per value, in order. Conditions
// composed from what a person typed or chose are bound like every other statement, never pasted.
#include <QString>

#include "db/TDm.h"

namespace wy {

struct SqlCondition {
    QString text;
    Binds values;

    // Appends a clause and the values of its "?" marks.
    SqlCondition& add(const QString& clause, const Binds& clauseValues = {}) {
        text += clause;
        values += clauseValues;
        return *this;
    }
    SqlCondition& add(const SqlCondition& other) { return add(other.text, other.values); }
    bool isEmpty() const { return text.isEmpty(); }
};

}  // namespace wy
