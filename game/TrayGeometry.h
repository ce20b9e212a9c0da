#pragma once

#include <cmath>

// The sizes of the tray, the dice and the text lines, constants never chosen
// at run time: a throw's path, the dice of a saved game and the theme
// pictures (the sheet is ruled every line height) all count on these very
// sizes. World units unless said otherwise; the world frame has Y up and the
// tray's floor centred under the origin.

// The floor is the square TrayMin..TrayMax in X and Z at this height, 300
// below the point the dice are thrown from.
constexpr int FloorLevel = -300;
// The inner faces of the four walls.
constexpr int TrayMinX = -300, TrayMaxX = 300;
constexpr int TrayMinZ = -300, TrayMaxZ = 300;
// The walls stand this high above the floor and this thick outside it; held
// dice wait on their top.
constexpr int WallHeight = 75;
constexpr int WallThickness = 40;

// A die is a cube of twice this edge: collisions at 2 x 15 = 30 between
// centres, and its corners are kept in units of it.
constexpr int DieHalfSize = 15;
// Centre to corner, the lever a rolling die turns on: 15 x sqrt(3).
inline const double DieRadius = std::sqrt(3.0) * DieHalfSize;
// A floor contact leaves the die lying when its rebound would rise no
// higher than this.
constexpr int RestHeight = 10;

// Pixels from one text line to the next: the status and player lines and
// the score sheet's rows alike (a 16 point font at 96 dots per inch).
constexpr int LineHeight = 21;
