#pragma once

#include <QStringList>

struct TGameState;

// Composes every full-window picture of the frame again at Ratio device
// pixels to each scene pixel: the back buffer, the theme's pictures (read at
// the density nearest above, 1x or 2x, and tiled over the client once) and
// the menu background. A picture whose file can no longer be read is made
// from the one there is, so the window still shows every pixel it has; the
// reasons are returned. Drops the results picture, which the next frame
// makes at the new ratio.
QStringList RecomposePictures(TGameState& State, double Ratio);
