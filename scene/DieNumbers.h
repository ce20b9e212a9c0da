#pragma once

#include "dice/Dice.h"
#include "game/CameraView.h"
#include "game/Colors.h"
#include "game/Input.h"
#include "rules/GameInPlay.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QFontMetrics;
class QPainter;

// Where each die number 1..5 is written: the top left of its text cell, or
// nothing for a number not written.
using TDieNumberPlaces = std::array<std::optional<QPoint>, DiceCount + 1>;

// The dice numbered 1..5 from left to right as the player sees them now:
// Order[n] is the index of the n-th die. A held die counts where it lay
// before it was set aside, so its number stays when it moves onto the rim
// and the same key puts it back. Turning the camera renumbers the dice.
std::array<int, DiceCount + 1> DiceLeftToRight(const TDiceSet& Dice, const TCameraView& Camera);

// Whether the numbers are worth showing: keys are in use and a hold key
// would mean something for the player at the table.
bool DieNumbersShown(const TInput& Input, const TGameInPlay& Play);

// What a number may never be written over: the score sheet (where its
// picture lies, SheetPlace) and the push buttons on show, in client pixels of
// a window ClientH high.
std::vector<QRect> NumberObstacles(const QRect& Sheet, bool RollAgainVisible, bool EndGameVisible, int ClientH);

// Where die number n (1..5, left to right) is written: the top left of its
// text cell, or nothing for a die hidden whole under an obstacle (the sheet
// or a button). Just above the die as a rule, below it where the window ends
// above; when an obstacle covers part of the die or would meet that cell,
// above, below, left or right of a visible part of the die, the place
// nearest its centre that is clear of them and inside the window. Metrics are
// those of the font the numbers are written in.
TDieNumberPlaces DieNumberPlaces(const TDiceSet& Dice, const TCameraView& Camera, const std::vector<QRect>& Obstacles,
                                 const QFontMetrics& Metrics);

// The pixels the text cell of Text written at At may touch: the glyphs, their
// smoothed edges and the dark ring around them.
QRect TextCellReach(const QFontMetrics& Metrics, QPoint At, const QString& Text);

// Writes each die's number at its place, in the status text colour, in the
// painter's font.
void DrawDieNumbers(const TDieNumberPlaces& Places, TColor TextColor, QPainter& Canvas);
