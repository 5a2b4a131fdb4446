#pragma once
// Opening a file the program wrote (a workbook, a template) with the desktop's program for it.
#include <QString>

namespace wy {

class Shell;

// Opens `file` with the desktop's program for its kind. When the desktop has none, the file is
// kept: the person is told `cannotOpen` and offered a "另存为" to put it where he chooses, so the
// work is never lost. Returns where the file is in the end (the copy chosen, or `file`).
QString openDocument(Shell& shell, const QString& file, const QString& cannotOpen);

}  // namespace wy
