#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

// Where the settings file lives and whether it can be used without blocking.
// QSettings opens its file as soon as it is made and waits, without limit,
// for the file to open and for its lock when it writes; these checks come
// first so that neither wait can happen.

// The current user's settings file, where QSettings keeps the INI file of
// the organisation "Ivel" and the application "Quintor": Ivel/Quintor.ini in
// the XDG config folder.
QString UserSettingsPath();

struct TSettingsAccess {
    // A regular file: reading it cannot block. False also when there is no
    // file yet, which reads as nothing stored.
    bool Readable = false;
    // Why the settings cannot be written there; empty when they can.
    QString NotSaved;
};

// Looks at the path, its folders and its lock file without opening anything.
TSettingsAccess CheckSettingsAccess(const QString& Path);

// The longest the game waits for the lock of the settings file, ms.
constexpr int SettingsLockWaitMs = 1000;

// Whether the lock QSettings takes while it writes the file is free, or can
// be taken over by QLockFile's rules for stale locks (a dead process of this
// host at once, any other once older than the stale time), within
// SettingsLockWaitMs. The probe releases the lock again at once. False, with
// the reason, when the lock stays held or cannot be made.
bool SettingsLockFree(const QString& Path, QString* Reason);

// Why the settings lock Lock (made for the file at Path) could not be taken:
// who holds it, or that it cannot be made.
QString SettingsLockProblem(const QLockFile& Lock, const QString& Path);

// Removes what a writer killed at the wrong moment leaves beside the file:
// the temporary copy (Path and six letters or digits) written before it
// replaces the file, and what QSettings leaves beside that copy. Only while the settings lock is free at once,
// so that a copy another running game is writing now is never touched.
// Returns the names removed.
QStringList RemoveSettingsLeftovers(const QString& Path);
