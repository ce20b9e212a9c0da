#pragma once

#include "game/GameConstants.h"

#include <cstdint>

// The game's three timers as the logic wants them, and the host clock of the
// last game tick.
struct TTimers {
    TTimerSlot GameTimer;
    TTimerSlot ScrTimer;
    TTimerSlot DelayTimer;
    std::uint32_t LastTick = 0;    // 0 = no game tick yet
};
