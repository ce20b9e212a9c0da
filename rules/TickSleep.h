#pragma once

#include "game/Input.h"
#include "game/Timers.h"
#include "rules/PlayStep.h"

#include <cstdint>
#include <optional>

// When the drawing timers are needed. The window ticks while anything moves
// and sleeps otherwise; these rules say which, as plain data in
// State.Timers (GameSleep, MenuSleep), and the window carries them out.

// After a game tick. Step is what its play step did (none when the results
// are shown); FrameWaits says its frame was left for a later tick (the
// display is not ready for it), FrameChanged that it showed something new.
// The timer sleeps after a tick in which nothing moved, nothing came to rest
// and nothing new was shown; the refusal line's end is then due.
void PlanGameSleep(TTimers& Timers, const TInput& Input, const TPlayStep* Step, bool FrameWaits, bool FrameChanged);

// After a menu tick: the menu sleeps after a tick that drew nothing new.
void PlanMenuSleep(TTimers& Timers, bool FrameChanged);

// Input, or a step of the logic outside the ticks, or a due moment: both
// drawing timers wake, their first tick at once. The throw's clock goes on
// from Now as though the game timer had ticked through its sleep, so that
// the time asleep is no jump in a throw (a sleeping game timer has no die in
// flight, and the next throw is launched after this).
void WakeTicks(TTimers& Timers, std::uint32_t Now);

// How a drawing timer runs now: every Slot.Interval ms while it is awake,
// its first tick at once (0) after it woke, and while it sleeps once at its
// due moment or not at all (none). None too while Slot is off.
std::optional<int> TickTimerWait(const TTimerSlot& Slot, const TTickSleep& Sleep, std::uint32_t Now);
