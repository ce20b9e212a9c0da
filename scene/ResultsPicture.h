#pragma once

#include <QImage>

struct TGameState;

// The results table: the theme's score sheet widened to one column per
// player, with the names, the recorded cells and the totals.
QImage ComposeResultsPicture(const TGameState& State);
