#pragma once

#include "game/GameConstants.h"

#include <cstdint>
#include <optional>

// Whether a drawing timer (GameTimer in play, ScrTimer on the menus) may
// sleep. A tick that finds nothing moving and nothing new to show lets it
// sleep, so that an idle window wakes nobody; input and the logic's own steps
// (the computer's delay timer) wake it, and DueAt, when set, is the moment
// something changes without either (the refusal line goes).
struct TTickSleep {
    bool Asleep = false;
    // Woken from sleep: its first tick comes at once, then every interval.
    bool Woken = false;
    std::optional<std::uint32_t> DueAt;   // host clock, ms; only while asleep
};

// The game's three timers as the logic wants them, and the host clock of the
// last game tick.
struct TTimers {
    TTimerSlot GameTimer;
    TTimerSlot ScrTimer;
    TTimerSlot DelayTimer;
    std::uint32_t LastTick = 0;    // 0 = no game tick yet
    TTickSleep GameSleep, MenuSleep;
};
