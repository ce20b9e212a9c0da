#pragma once

#include "rules/GameState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One record of a headless game.
struct THeadlessTurn {
    int Player = 0;
    int Category = 0;
    int Value = 0;
    int Throws = 0;   // 1 to 3
};

struct THeadlessGame {
    bool Finished = false;            // the results came up before the tick limit
    std::vector<THeadlessTurn> Turns;
    long long Ticks = 0;              // 10 ms ticks of simulated time
};

// Far more simulated time than a five-player game needs (about 15 simulated
// minutes); a game that reaches it is stuck.
constexpr long long HeadlessTickLimit = 10'000'000;

// Plays a whole game of computer players through the game's own rules, dice
// physics and decisions: no window, no real timers. The delay timer fires
// once its interval has passed in simulated time, counted in headless ticks
// from the moment it was switched on. State must hold start-up values; the
// random source is seeded with Seed, so a seed replays the same game.
// AfterEach, when given, is shown the game after every tick and after every
// step of the computer's: every moment a window could save it. The seats of
// Experts ([1..5]) play perfectly; the perfect player's tables are waited
// for when any does.
THeadlessGame PlayHeadlessGame(TGameState& State, int Players, bool Professional, std::uint32_t Seed,
                               long long TickLimit = HeadlessTickLimit,
                               const std::function<void(const TGameState&)>& AfterEach = {},
                               const std::array<bool, MaxPlayers + 1>& Experts = {});
