#pragma once

#include "game/Colors.h"

#include <QString>

class QPainter;

// Why the last click or key was refused, at the tray's top right, away from
// the score sheet, the player's name and the status lines, in the theme's
// text colour.
void DrawRefusalLine(const QString& Refusal, int ClientW, TColor TextColor, QPainter& Canvas);
