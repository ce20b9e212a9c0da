#pragma once

#include <QFont>

// The game's display face, asked for by name. Where it is missing, a bold
// italic script stands in (see InstallFontSubstitutes).
inline constexpr const char* GameFontFamily = "Harlow Solid Italic";

// Point sizes are those of a 96 dpi screen; pixel sizes keep the layout the
// same whatever the real screen's resolution.
int PointsToPixels(int Points);
QFont GameFont(int Points);
QFont GameFontPixels(int Pixels);

// Call once after the application object exists.
void InstallFontSubstitutes();
