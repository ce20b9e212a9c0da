#pragma once

#include <QImage>

struct TGameInPlay;
struct TTheme;

// The results table: the theme's score sheet widened to one column per
// player, with the names, the recorded cells and the totals of the game,
// composed at the frame's pixel ratio.
QImage ComposeResultsPicture(const TGameInPlay& Play, const TTheme& Theme, double PixelRatio);
