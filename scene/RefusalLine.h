#pragma once

#include "game/Colors.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QFontMetrics;
class QPainter;

// What stands at the tray's top right (why the last click or key was
// refused, or else the advice asked for; TopRightLine), in the theme's text
// colour. It has a room of its own there: right of the dice held on the far
// wall and of their numbers below them, as a first start's camera shows
// them, and far from the sheet, the buttons, the player's name and the
// status lines. A line too long for the room goes on over the rows below it,
// broken between words (WrappedLines); the rows start at one left, the
// widest ending a line's height from the window's right, so that a line that
// fits one row stands where it always did.

// The left of the room, in client pixels: the fifth hold slot's die ends at
// 503, and its ring and a gap lie between.
constexpr int TopRightLeft = 514;
// The most rows the room holds: the longest advice or refusal of any
// language takes three at most, a line of a hundred letters four; the fifth
// is to spare.
constexpr int TopRightRowsMost = 5;

// A row of the line: the top left of its text cell and its text.
struct TTopRightRow {
    QPoint At;
    QString Text;
};
// The rows Line is written on in a client ClientW wide, in Metrics, those
// of the font it is drawn in.
std::vector<TTopRightRow> TopRightRows(const QFontMetrics& Metrics, const QString& Line, int ClientW);
// The pixels the line can touch whatever it says: the room's rows, with the
// glyphs' smoothed edges and their ring. The line is drawn within it.
QRect TopRightBand(int ClientW);

void DrawRefusalLine(const QString& Line, int ClientW, TColor TextColor, QPainter& Canvas);
