#pragma once

#include "app/GameState.h"

#include <QString>

class QPainter;

// Draws one embossed menu text and returns the rectangle of its face text.
// The units digit of Mode places it across (1 left, 2 centred, 3 right, else
// X), the tens digit down (1 top, 2 middle, 3 bottom, else Y).
TRect DrawMenuText(const TGameState& State, QPainter& Canvas, const QString& Text, int Mode, int X, int Y,
                   int Offset);

// Composes the current menu screen in State.BackBuffer and records which
// items are shown and where. The controls themselves are the window's.
void DrawMenuScreen(TGameState& State);
