#pragma once

#include "dice/Dice.h"

#include <array>

// A die as a frame shows it: where it is, how it is turned and whether it is
// held. Two equal looks draw the same pixels.
struct TDieLook {
    TVector3 Position;
    std::array<TVector3, 9> Corners;
    bool Held = false;
};
bool operator==(const TDieLook& A, const TDieLook& B);
using TDieLooks = std::array<TDieLook, DiceCount + 1>;   // [1..5]

TDieLook LookOf(const TDice& Die);
// A die placed, turned and held as Look has it, and at rest: the die the
// frame draws, rings, shadows and measures, which read nothing else of a die.
TDice DieOf(const TDieLook& Look);
