#pragma once

#include "app/StoredValues.h"
#include "rules/GameState.h"

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <utility>
#include <vector>

// The per-user settings: theme, the three switches, the camera, the score
// sheet position and the five player names. The file is read once at
// start-up (app/SettingsFile.h) and written a moment after they change and
// at exit (app/SettingsKeeper.h).
//
// Stored values and their types (one INI file, top level of the group the
// caller has selected):
//   "Theme1", "Sound", "Music"        number, 1 or 0 (any non-zero is true)
//   "Azimuth", "Elevation", "Scale"   8 raw bytes, a little-endian IEEE double
//   "ScoreX", "ScoreY"                number, signed 32-bit
//   "DrawShadows"                     number, 1 or 0
//   "Player1" ... "Player5"           text
//   "ComputerSpeed"                   number, 1 for Fast; missing for Normal
//                                     (any other number is refused)
//   "Expert1" ... "Expert5"           number, 1 when that seat's computer
//                                     plays perfectly; missing otherwise
//                                     (any other number is refused)
//
// "Nothing stored yet" (the first run) means: none of these fourteen names is
// present. A file that cannot be read, an empty file or one holding only
// foreign keys is therefore a first run, not a list of missing values.

// The text of the five name boxes, [1..5]; slot 0 is unused.
using TNameTexts = std::array<QString, MaxPlayers + 1>;

constexpr int SettingCount = 14;
// The computer's pace, kept beside the fourteen: like the window size and
// the language it is missing from files of earlier versions and from those
// of players who keep the usual pace, so its absence is no problem and no
// sign of a first run.
inline constexpr const char* ComputerSpeedSetting = "ComputerSpeed";
// In the order they are read and written.
extern const std::array<const char*, SettingCount> SettingNames;

struct TSettingsLoad {
    // The theme the settings choose ("Theme1"); start-up loads its pictures
    // once every value is read (LoadSettingsFile).
    bool ClassicTheme = true;
    // Stored values that were missing or malformed, one message each
    // ("Failed to get data for 'Scale'", "Invalid data type for 'Sound'").
    // Each of them has been replaced by its first-run value; report them once.
    QStringList Problems;
};

// Takes the settings from Stored, the values the settings file held when
// start-up read it, into Options, View and NameTexts; no picture is read.
// When nothing is stored, applies the first-run values (the Classic theme
// among them) and leaves NameTexts as they are. A stored name that is
// missing gives an empty text. When Frame.ForcedScale is non-zero the stored
// "Scale" is not read and Scale becomes ForcedScale. The azimuth is wrapped
// into [0, 2 pi); an elevation, zoom or sheet position outside the range the
// mouse keeps it in (for Frame's client size) is a problem like a
// wrong-typed value, and so is a pace that is neither 0 nor 1; a missing
// pace is the usual one, first run or not.
TSettingsLoad LoadSettings(const TStoredValues& Stored, const TWindowFrame& Frame, TOptions& Options, TPlayerView& View,
                           TNameTexts& NameTexts);

// Every stored value as it is written, by name: the fourteen of SettingNames
// in their order, then the window size, the language and the computer's
// pace. A null value is one not stored (the usual window size or pace),
// which a write removes from the file. What is stored
// is the theme chosen, the options, the camera and sheet position, and the
// texts of the name boxes; nothing else of the game.
using TSettingValues = std::vector<std::pair<QString, QVariant>>;
TSettingValues SettingValues(bool ClassicTheme, const TOptions& Options, const TPlayerView& View,
                             const TNameTexts& NameTexts);

// Which seats the computer plays perfectly, [1..5], kept with the names: a
// player who sets up games against the expert finds it set up so again.
// Like the pace they are missing from files of earlier versions, so their
// absence is no sign of a first run.
using TExpertSeats = std::array<bool, MaxPlayers + 1>;
struct TExpertSeatsLoad {
    TExpertSeats Seats{};
    // A value other than 1 or 0 (or missing) is refused, one message each,
    // and that seat plays by the rules of thumb.
    QStringList Problems;
};
TExpertSeatsLoad ReadExpertSeats(const TStoredValues& Stored);
// The five values as they are written, after those of SettingValues; a
// seat that is no expert is not stored, so a file stays as it was for a
// player who never chooses one.
void AddExpertSeatValues(TSettingValues& Values, const TExpertSeats& Seats);

// Writes Values (all fourteen, the window size, the language and the pace) and flushes
// them to disk: one writer, one judgement of success. Returns false when the
// file could not be written.
bool SaveSettings(const TSettingValues& Values, QSettings& Settings);
