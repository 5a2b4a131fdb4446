#pragma once
// The files the program writes beside the data and at the places a person chooses: made
// readable by their owner only (a data file or a backup holds the operators' passwords), and the
// half-made files of a program that was stopped are removed later.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wy {

// Makes an empty file (or empties an existing one) readable and writable by its owner only.
// False when the file cannot be made.
bool createOwnerOnlyFile(const QString& file);
// Why createOwnerOnlyFile(file) failed, for the person: the folder is missing or may not be
// written.
QString cannotCreateReason(const QString& file);
// Takes the rights of everyone but the owner away from an existing file.
void restrictToOwner(const QString& file);

// Writes `bytes` to the open file `fd` (from its current position); false when it cannot.
// Bytes that lie in the program's own file (an uncompressed resource) are copied by the system
// from that file to `fd`, without passing through the program's memory; any others, or where
// that is not possible, are written in pieces of 64 KB.
bool writeProgramBytes(int fd, const QByteArray& bytes);

// The name of a half-made file of this program: `file` + "." + what ("new", "restore", "part")
// + this process's number. The number tells a later process whether its maker is gone.
QString workFileName(const QString& file, const QString& what);
// Removes from `folder` the half-made files (and their journals) of processes of this program
// that are gone: files named by workFileName() whose process no longer runs. Files of a running
// program and every other file stay. Returns the names removed.
QStringList removeLeftovers(const QString& folder);
bool processRunning(qint64 pid);

}  // namespace wy
