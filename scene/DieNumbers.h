#pragma once

#include "rules/GameState.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QFontMetrics;
class QPainter;

// The dice numbered 1..5 from left to right as the player sees them now:
// Order[n] is the index of the n-th die. A held die counts where it lay
// before it was set aside, so its number stays when it moves onto the rim
// and the same key puts it back. Turning the camera renumbers the dice.
std::array<int, DiceCount + 1> DiceLeftToRight(const TDiceSet& Dice, const TCameraView& Camera);

// Whether the numbers are worth showing: keys are in use and a hold key
// would mean something for the player at the table.
bool DieNumbersShown(const TInput& Input, const TGameInPlay& Play);

// What a number may never be written over: the score sheet and the push
// buttons on show, in client pixels.
std::vector<QRect> NumberObstacles(const TGameState& State);

// Where die number n (1..5, left to right) is written: the top left of its
// text cell, or nothing for a die hidden whole under the sheet or a button.
// Just above the die as a rule, below it where the window ends above; when
// the sheet or a button covers part of the die or would meet that cell,
// above, below, left or right of a visible part of the die, the place
// nearest its centre that is clear of them and inside the window. Metrics are
// those of the font the numbers are written in.
std::array<std::optional<QPoint>, DiceCount + 1> DieNumberPlaces(const TGameState& State, const QFontMetrics& Metrics);

// The pixels the text cell of Text written at At may touch: the glyphs, their
// smoothed edges and the dark ring around them.
QRect TextCellReach(const QFontMetrics& Metrics, QPoint At, const QString& Text);

// Writes each die's number beside it (DieNumberPlaces), in the status text
// colour.
void DrawDieNumbers(const TGameState& State, QPainter& Canvas);
