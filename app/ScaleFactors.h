#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// The scale a desktop or a player asks Qt for through the environment:
// QT_SCALE_FACTOR for the whole application ("1.5"), QT_SCREEN_SCALE_FACTORS
// for each screen, in order or by name ("2;1", "DP-1=2;HDMI-1=1"). Qt takes
// any number it can read there: a factor of 0, a negative, infinite or huge
// one leaves it a window it cannot draw, so no window ever appears while the
// program runs on, and what it cannot read it drops without a word.
//
// The factors the game accepts: at 0.5 its 800 x 600 window is 400 x 300,
// about the smallest in which its text can still be read; at 8 it is
// 6400 x 4800, more than an 8K screen shows, and a window's picture far
// beyond any screen is memory spent for nothing.
inline constexpr double LeastScaleFactor = 0.5;
inline constexpr double GreatestScaleFactor = 8.0;

// Whether Text is one factor the game accepts, written as Qt reads it (a
// number with a dot, spaces around it allowed).
bool UsableScaleFactor(QByteArrayView Text);

// Whether every factor of a QT_SCREEN_SCALE_FACTORS list is one the game
// accepts; empty entries (a ';' at the end) are passed over, as Qt does.
bool UsableScreenScaleFactors(QByteArrayView Text);

struct TUnusableScale {
    const char* Variable;
    QByteArray Value;
};

// The scale variables of this process's environment that are set to
// something the game does not accept. An empty variable asks for nothing
// and is left alone.
std::vector<TUnusableScale> UnusableScaleVariables();

// The line that tells the player the variable's value is ignored (no line
// end), in the language in force.
QString UnusableScaleLine(const TUnusableScale& Unusable);
