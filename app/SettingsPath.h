#pragma once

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

// The largest settings file that is read, bytes. The game writes well under
// 4 KiB (sixteen values, the longest five names of 40 letters); a file far
// beyond that is not one of ours, and QSettings would read it whole into
// memory only to find that out.
constexpr qint64 MaxSettingsFileBytes = 1024 * 1024;

struct TSettingsAccess {
    // A regular file of at most MaxSettingsFileBytes: reading it cannot
    // block. False also when there is no file yet, which reads as nothing
    // stored.
    bool Readable = false;
    // A regular file larger than MaxSettingsFileBytes: damaged, not read.
    bool TooLarge = false;
    // Why the settings cannot be written there; empty when they can.
    QString NotSaved;
};

// Looks at the path, its folders and its lock file without opening anything.
TSettingsAccess CheckSettingsAccess(const QString& Path);

// The longest the game waits for the lock of the settings file, ms.
constexpr int SettingsLockWaitMs = 1000;

// Removes what a writer killed at the wrong moment leaves beside the file:
// the temporary copy (Path and six letters or digits) written before it
// replaces the file, and what QSettings leaves beside that copy. Only while the settings lock is free at once,
// so that a copy another running game is writing now is never touched.
// Returns the names removed.
QStringList RemoveSettingsLeftovers(const QString& Path);
