#pragma once

#include <QString>
#include <QStringList>

// A bound on how long the program may take to end once it has been asked to
// (a quit signal): past it, the end is taken to hang and the process goes
// at once, without leaving a lock of its own behind.
//
// The close waits for at most two locks, the settings' (SettingsLockWaitMs,
// 1 s) and the saved game's (2 s), and writes two small files; a record of
// a finished game would add the records' lock (RecordsLockWaitMs, 5 s).
// Ten seconds is more than all of these together with time to write: a
// close that takes longer waits on something that may never answer, such as
// a disk gone away or a sound device that does not let go, and a desktop
// session that is ending, or a player at a terminal, would otherwise wait
// for ever.
inline constexpr int CloseDeadlineMs = 10000;

// How the process ends when the deadline cuts its close short.
inline constexpr int CloseCutShortExitCode = 1;

// From now on the process lives at most Ms longer. Unless it has ended by
// then, the lock files (*.lock) in LockFolders that name this process on
// this host as their holder are removed, Message is written to standard
// error as one line, and the process exits with CloseCutShortExitCode,
// running nothing else. A lock another process holds is never touched. Only
// the first call in a process sets the deadline.
void ArmCloseDeadline(int Ms, const QStringList& LockFolders, const QString& Message);
