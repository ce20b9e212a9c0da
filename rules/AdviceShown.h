#pragma once

#include "game/GameConstants.h"
#include "game/Message.h"
#include "rules/ComputerPlayer.h"

#include <array>
#include <cstdint>

// What a decision was taken on: whose turn, which throw, the dice and the
// card. Advice answers one such moment and goes when the game leaves it.
struct TAdviceMoment {
    std::uint8_t Player = 0;
    bool Rerolled = false;
    bool ThirdThrow = false;
    std::array<int, DiceCount + 1> Faces{};   // [1..5]
    std::array<std::array<std::int32_t, MaxPlayers + 1>, TotalsRow + 1> ScoreTable{};
    bool operator==(const TAdviceMoment&) const = default;
};

// The advice on screen: the computer player's decision for the moment a
// person asked about, and the line that says it. Nothing is shown while
// Line says nothing.
struct TAdviceShown {
    TMessage Line;
    TComputerDecision Decision;
    TAdviceMoment For;
    bool Shown() const { return Line.Says(); }
};
