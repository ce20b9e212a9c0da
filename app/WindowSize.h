#pragma once

#include "app/StoredValues.h"
#include "rules/GameState.h"

#include <QMargins>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QString>
#include <QVariant>

// The window size the player chose on the options screen, kept with the
// other settings as "WindowSize", a number: the percentage of the 800 x 600
// client, one of WindowSizePercents. Choosing one sets the window to that
// size at once; the window can be resized and maximised besides, and the
// size it was left at is kept too ("WindowWidth", "WindowHeight" in window
// pixels, "WindowMaximized" 1 or 0), so that it opens as it was closed.

inline constexpr const char* WindowSizeSetting = "WindowSize";

struct TWindowSizeLoad {
    int Percent = 100;
    // A stored value that is not a number or not one of the sizes; the
    // window then keeps its 100 %.
    QString Problem;
};

// The window size Stored (what the settings file held when it was read)
// chooses. A missing value is 100 % (and no problem): a settings file from
// before the choice existed, or a player who keeps the usual size, for whom
// nothing is stored. The program entry reads it before the application
// object exists; it is written with the other settings (SaveSettings).
TWindowSizeLoad ReadWindowSize(const TStoredValues& Stored);
void WriteWindowSize(QSettings& Settings, int Percent);
// The value WriteWindowSize stores; null for the usual size, which is not stored.
QVariant WindowSizeValue(int Percent);

inline constexpr const char* WindowWidthSetting = "WindowWidth";
inline constexpr const char* WindowHeightSetting = "WindowHeight";
inline constexpr const char* WindowMaximizedSetting = "WindowMaximized";

// The client of a window size, in window pixels.
QSize PresetClientSize(int Percent);

// The smallest and largest client the window takes: the usual size, where
// every text and picture of the game was made to be read (a screen too small
// for it gets a window that fills it instead), and a client beyond any
// screen made, which would be memory spent for nothing.
inline constexpr QSize LeastClientSize{800, 600};
inline constexpr QSize GreatestClientSize{7680, 5760};

struct TWindowPlaceLoad {
    QSize Client;            // invalid: none kept, the chosen size's client
    bool Maximized = false;
    QStringList Problems;    // values that are not numbers or out of range
};

// The size the window was left at, from Stored. A missing or refused width
// or height leaves both unused.
TWindowPlaceLoad ReadWindowPlace(const TStoredValues& Stored);
// The values SaveSettings stores for a window left at Client (invalid for
// none) and Maximized.
QVariant WindowWidthValue(QSize Client);
QVariant WindowHeightValue(QSize Client);
QVariant WindowMaximizedValue(bool Maximized);

// The client to open at: the one the window was left at when it fits
// Available with room for Frame, else the client of FittingWindowSize.
QSize StartingClientSize(QSize Kept, int StoredPercent, QSize Available, QMargins Frame);

// Which window sizes fit a screen's available area (in the application's
// logical pixels, while the whole application is scaled by Applied %), with
// room for the window's frame.
std::array<bool, WindowSizeCount> WindowSizesThatFit(QSize Available, QMargins Frame, int Applied);

// The window size to start at: Stored when its window fits Available (the
// screen's free area in the desktop's own logical pixels) with room for
// Frame, else the largest size below it that does, else 100 %. A size stored
// on a larger screen would otherwise give a window cut off by this one.
int FittingWindowSize(int Stored, QSize Available, QMargins Frame);

// The frame a window system usually puts around a window: a title bar and
// thin borders. The real one is known only once a window is shown, too late
// for the size it opens at.
inline constexpr QMargins UsualWindowFrame{2, 32, 2, 2};
