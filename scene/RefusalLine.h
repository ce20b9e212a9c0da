#pragma once

class QPainter;
struct TGameState;

// Why the last click or key was refused, or else the advice asked for, at
// the tray's top right, away from the score sheet, the player's name and the
// status lines.
void DrawRefusalLine(const TGameState& State, QPainter& Canvas);
