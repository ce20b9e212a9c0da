#pragma once

#include "app/Settings.h"
#include "app/SettingsStore.h"

#include <QString>

// The settings read from and written to one INI file, without ever blocking:
// a path that is not a regular file is never opened, and the lock QSettings
// takes while writing is waited for at most SettingsLockWaitMs.

// The settings file as start-up reads it, once. Everything start-up takes
// from the settings comes from Values, in this order: the language, the
// name boxes' texts, the options and the view, the theme and the window
// size; so all of them come from the same file, as it was at one moment.
struct TStoredSettings {
    // Every value the file held: none when there was no regular file, and
    // none of a file that is no settings file at all.
    TStoredValues Values;
    // Such a file has been moved aside (OpenSettingsFile says why it is
    // none), to its path + ".damaged-" and the date and time: one line
    // naming the file and where it went, said first of the settings'
    // problems. Empty when the file was a settings file or there was none.
    QString SetAside;
    // Why the settings will not be saved at exit; empty when they can be.
    QString NotSaved;
};

// Reads the file at Path as described above. A file with values that are
// merely wrong or unknown stays where it is.
TStoredSettings ReadSettingsFile(const QString& Path);

struct TSettingsFileLoad : TSettingsLoad {
    // False when the theme's pictures could not be read; start-up cannot go
    // on then, and ThemeError says why.
    bool ThemeLoaded = false;
    QString ThemeError;
};

// The settings Stored holds into State and NameTexts (LoadSettings), then
// the pictures of the theme they choose. The problems begin with SetAside.
TSettingsFileLoad LoadSettingsFile(TGameState& State, const TStoredSettings& Stored, TNameTexts& NameTexts);

// Values (SettingValues) into the file at Path, by
// WriteSettingsMerged: with a Baseline only what this copy changed goes over
// what the file holds; without one every value is written. False, with the
// reason in Problem, when the file cannot be written, its lock stays held, or
// the write fails; the file is then as it was.
bool SaveSettingsFile(const TSettingValues& Values, const QString& Path, QString* Problem,
                      TSettingsBaseline* Baseline = nullptr);
