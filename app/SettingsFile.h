#pragma once

#include "app/Settings.h"
#include "app/SettingsStore.h"

#include <QString>

// The settings read from and written to one INI file, without ever blocking:
// a path that is not a regular file is never opened, and the lock QSettings
// takes while writing is waited for at most SettingsLockWaitMs.

struct TSettingsFileLoad : TSettingsLoad {
    // Why the settings will not be saved at exit; empty when they can be.
    QString NotSaved;
};

// LoadSettings on the file at Path when it is a regular file; otherwise the
// first-run values, as for a file that holds nothing. A file that is no
// settings file at all (OpenSettingsFile says why) is moved aside, to
// Path + ".damaged-" and the date and time, and the first-run values are
// used; the first of Problems then names the file and where it went. A file
// with values that are merely wrong or unknown stays where it is.
TSettingsFileLoad LoadSettingsFile(TGameState& State, const QString& Path, TNameTexts& NameTexts);

// Values (SettingValues) into the file at Path, by
// WriteSettingsMerged: with a Baseline only what this copy changed goes over
// what the file holds; without one every value is written. False, with the
// reason in Problem, when the file cannot be written, its lock stays held, or
// the write fails; the file is then as it was.
bool SaveSettingsFile(const TSettingValues& Values, const QString& Path, QString* Problem,
                      TSettingsBaseline* Baseline = nullptr);
