#pragma once

#include "rules/ThrowStage.h"

#include <QPoint>
#include <QRect>
#include <QString>

class QFontMetrics;

// The line that says which of the turn's throws the dice show and whether the
// player still has the extra throw: "Throw 1 of 2 · extra throw left", ...,
// "Extra throw".
QString ThrowLineText(const TThrowStage& Stage);

// Where it is written, in the status lines' font: beside End Game, right of
// the button and level with its caption, where neither the sheet at its
// usual place, the buttons, the status lines below nor the dice held on the
// far wall stand. The top left of its text cell in a client ClientH high.
QPoint ThrowLinePlace(int ClientH);

// The band of the window it may touch, whatever its text: the rows beside
// End Game, across the client.
QRect ThrowLineBand(int ClientW, int ClientH);
