#pragma once

#include "app/Settings.h"

#include <QMap>
#include <QString>
#include <QVariant>

// Writing the settings file so that nothing that was there is lost:
//
// - A write that fails at any step (the folder, a full disk, a write cut
//   short, the flush to disk, the rename) leaves the file as it was, byte
//   for byte: the new file is written beside it, read back and compared,
//   flushed to disk, and only then renamed over it.
// - Two copies of the game running at once each write only what they changed
//   themselves, over what the file holds at that moment: under the settings
//   lock the file is read again, this copy's changes go on top, and the rest
//   stays as the other copy left it.

// Values as a file holds them, by name; a name that is not stored is not in
// the map. Numbers read back from a file as text.
using TStoredValues = QMap<QString, QVariant>;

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

// Every value the file at Path holds (ours and any others), read afresh;
// empty when there is no regular file there.
TStoredValues ReadStoredValues(const QString& Path);

// The baseline of a copy that found FileBefore in the file just before it
// read it into the values Ours. Read in that order, a change another copy
// makes in between counts as that copy's.
TSettingsBaseline SettingsBaseline(const TStoredValues& FileBefore, const TSettingValues& Ours);
// The same, for a copy that reads the file at Path now.
TSettingsBaseline SettingsBaselineAt(const QString& Path, const TSettingValues& Ours);

// Writes Ours into the file at Path as described above, and brings Baseline
// (when given) up to date with what this copy wrote. A file that already holds
// every value it should is left alone. False, with a reason naming the file,
// when the file could not be written; it is then as it was before.
bool WriteSettingsMerged(const TSettingValues& Ours, const QString& Path, TSettingsBaseline* Baseline, QString* Problem);
