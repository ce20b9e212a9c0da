#pragma once

#include "app/Settings.h"
#include "app/StoredValues.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

// Writing the settings file so that nothing that was there is lost:
//
// - A write that fails at any step (the folder, a full disk, a write cut
//   short, the flush to disk, the rename) leaves the file as it was, byte
//   for byte: the new file is composed beside it, read back and compared,
//   and then replaced by the game's one checked writer (app/KeptFile.h).
// - Two copies of the game running at once each write only what they changed
//   themselves, over what the file holds at that moment: under the settings
//   lock the file is read again, this copy's changes go on top, and the rest
//   stays as the other copy left it.
// - A file that is not a settings file at all (far too large, or not INI) is
//   never written over: start-up sets it aside (app/SettingsFile.h).


// What one copy of the game knows of each value, as of the last time it read
// or wrote that value: its own value then, and the file's. A value counts as
// changed by this copy when its own value differs from Ours, and as changed
// by another copy when the file's differs from File. A value another copy
// changed and this one left alone keeps what this copy last read of it, so
// that it stays the other copy's at every later write.
struct TSettingsBaseline {
    bool Known = false;   // false: nothing known, every value of ours is written
    TStoredValues Ours;   // as SettingValues gives them
    TStoredValues File;   // as read from the file
};

// The file at Path opened for reading, when it is a regular file that can
// be read without blocking and holds settings at all. Null when it cannot be
// read, with the reason in Damage when that is the file itself: larger than
// MaxSettingsFileBytes (not opened), or not INI that QSettings can parse.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& Path, QString* Damage);

// Every value the file at Path holds (ours and any others), read afresh;
// empty when there is no regular file there or it is damaged
// (OpenSettingsFile), whose values are nothing to go by.
TStoredValues ReadStoredValues(const QString& Path);

// The baseline of a copy that found FileBefore in the file just before it
// read it into the values Ours. Read in that order, a change another copy
// makes in between counts as that copy's.
TSettingsBaseline SettingsBaseline(const TStoredValues& FileBefore, const TSettingValues& Ours);
// The same, for a copy that reads the file at Path now.
TSettingsBaseline SettingsBaselineAt(const QString& Path, const TSettingValues& Ours);

// Writes Ours into the file at Path as described above, and brings Baseline
// (when given) up to date with what this copy wrote. A file that already
// holds every value it should is left alone. False, with a reason naming
// the file, when the file could not be written or is damaged; it is then as
// it was before.
bool WriteSettingsMerged(const TSettingValues& Ours, const QString& Path, TSettingsBaseline* Baseline, QString* Problem);
