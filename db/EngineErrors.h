#pragma once
// The database engines' common error texts as a person should read them: what happened and what
// to do. The engine's own text stays with the error, goes to the console and, once the failed
// work has rolled back, into the operation log.
#include <QString>

#include "db/TDm.h"

namespace wy {

// A statement the engine refused. what() is the explanation shown to the person (the engine's
// text itself when it is not one of the common ones); engineText() is what the engine said.
class EngineError : public DbError {
public:
    explicit EngineError(const QString& engineText);
    // An error the database layer explains in its own words (a lost server connection: what
    // became of the work).
    EngineError(const QString& engineText, const QString& explanation);
    const QString& engineText() const { return engineText_; }

private:
    QString engineText_;
};

// A statement named a table or view this database does not have: the module it belongs to is
// not installed yet. Windows say so instead of showing the engine's text.
class MissingTableError : public EngineError {
public:
    using EngineError::EngineError;
};

// The explanation of an engine's text, or empty when it is not one of the common errors.
QString explainEngineError(const QString& engineText);
// What the engine said, for an error from TDm (the error's own text for any other).
QString engineText(const std::exception& e);

// The operation log's kind for errors of the engine (RZBZ1).
constexpr int kEngineErrorLogKind = 9;

}  // namespace wy
