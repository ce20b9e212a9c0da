#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>

// Keeping a file of the game's (the saved game, the records, the settings):
// one way to lock it against another copy of the game and one way to
// replace it, so that a failure at any step keeps the old file whole and
// says what really went wrong.

// Takes Lock, made for the file at Path (Path + ".lock"), waiting at most
// WaitMs for another copy of the game. A lock that cannot be made at all (a
// folder or link in its place, a read-only disk, a folder without write
// permission, a full disk) fails at once instead of waiting. False, with the
// cause in Why, when the lock is not held.
bool LockKeptFile(QLockFile& Lock, const QString& Path, int WaitMs, QString* Why);

// Replaces the file at Path by Bytes: a new file is written beside it, flushed
// to the disk, read back and compared, given the old file's permissions and
// only then renamed over it; a link at Path is followed. False, with the
// cause in Why (it does not name the file: the caller does), when any step
// fails; the old file is then as it was and nothing is left beside it.
bool WriteKeptFile(const QString& Path, const QByteArray& Bytes, QString* Why);

// Why the lock beside Path can never be made, found without waiting:
// something other than a file in its place, or a missing folder; empty when
// neither.
QString KeptFileLockBlocker(const QString& Path);

// Why a new file of Bytes bytes cannot be written in Folder, found by writing
// one there and removing it again: for a writer that was told only that its
// write failed. Empty when such a file can be written.
QString NewFileFault(const QString& Folder, qint64 Bytes);

// Path as every message about a kept file names it: in quotes, with the
// system's separators.
QString QuotedPath(const QString& Path);

// The cause named by errno Error, in words a player understands: a full disk,
// a read-only disk, no permission, not a regular file; the system's own
// words for anything else.
QString KeptFileFault(int Error);
