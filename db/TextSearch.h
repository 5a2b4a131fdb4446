#pragma once
// Finding rows by part of a text a person typed (a house number, a name).
#include <QStringList>

#include "db/TDm.h"

namespace wy {

// "(UPPER(A) LIKE ? ESCAPE '!' Or UPPER(B) LIKE ? ESCAPE '!')": a row one of whose columns
// contains `text` (letter case ignored; % and _ typed are plain characters). The values are
// appended to `binds`, never pasted. Empty for an empty text.
QString containsText(const QStringList& columns, const QString& text, Binds& binds);

}  // namespace wy
