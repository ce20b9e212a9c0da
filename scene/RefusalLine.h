#pragma once

#include "game/Colors.h"

#include <QString>

class QPainter;

// What stands at the tray's top right (why the last click or key was
// refused, or else the advice asked for; TopRightLine), away from the score
// sheet, the player's name and the status lines, in the theme's text colour.
void DrawRefusalLine(const QString& Line, int ClientW, TColor TextColor, QPainter& Canvas);
