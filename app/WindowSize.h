#pragma once

#include "app/StoredValues.h"
#include "rules/GameState.h"

#include <QMargins>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QVariant>

// The window size the player chose on the options screen, kept with the
// other settings as "WindowSize", a number: the percentage of the 800 x 600
// client, one of WindowSizePercents.
//
// Qt scales a whole application by one factor chosen before it starts
// (QT_SCALE_FACTOR): the window, its controls, its text and the mouse then
// grow together while every coordinate the game sees stays logical. So a
// new size is taken when the game next starts.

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

// Sets the application's scale factor for a window of Percent, on top of any
// factor the desktop already asks for. Call before the application object
// exists; returns the factor now applied for the window size alone.
double ApplyWindowSize(int Percent);

// Which window sizes fit a screen's available area (in the application's
// logical pixels, while the window size Applied is in force), with room for
// the window's frame.
std::array<bool, WindowSizeCount> WindowSizesThatFit(QSize Available, QMargins Frame, int Applied);

// The window size to start at: Stored when its window fits Available (the
// screen's free area in the desktop's own logical pixels) with room for
// Frame, else the largest size below it that does, else 100 %. A size stored
// on a larger screen would otherwise give a window cut off by this one.
int FittingWindowSize(int Stored, QSize Available, QMargins Frame);

// The frame a window system usually puts around a window: a title bar and
// thin borders. The real one is known only once a window is shown, too late
// to choose the scale of the whole application.
inline constexpr QMargins UsualWindowFrame{2, 32, 2, 2};
