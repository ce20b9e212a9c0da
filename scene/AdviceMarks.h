#pragma once

#include "rules/GameState.h"

#include <array>

class QPainter;

// What the advice adds to a tray frame: a ring around each die it would
// keep, and the row it would record lit with that row's score. Two equal
// looks draw the same pixels; with no advice the look is empty and the
// frame is drawn as it always was.
struct TAdviceLook {
    std::array<bool, DiceCount + 1> Ringed{};   // [1..5]
    int Row = 0;      // the advised row, 0 for none
    int Score = 0;    // the score written on it
    bool Any() const { return Row != 0 || Ringed != std::array<bool, DiceCount + 1>{}; }
    bool operator==(const TAdviceLook&) const = default;
};
TAdviceLook AdviceLookOf(const TAdviceShown& Advice);

// The rings around the dice to keep, over the dice wherever they stand.
void DrawAdviceRings(const TGameState& State, QPainter& Canvas);
// The advised row on the score sheet: a frame around the row and its score
// in the hover colour, as the hover writes it.
void DrawAdvisedRow(const TGameState& State, QPainter& Canvas);
