#include "rules/TickSleep.h"

#include <algorithm>

void PlanGameSleep(TTimers& Timers, const TInput& Input, const TPlayStep* Step, bool FrameWaits, bool FrameChanged)
{
    bool stillDice = true;
    if (Step) {
        stillDice = !Step->AnyMoving && !Step->StoppedAtDeadline;
        for (int i = 1; i <= DiceCount; ++i)
            stillDice = stillDice && !Step->CameToRest[i];
    }
    TTickSleep& sleep = Timers.GameSleep;
    sleep.Woken = false;
    sleep.Asleep = stillDice && !FrameWaits && !FrameChanged;
    sleep.DueAt.reset();
    if (sleep.Asleep && Input.Refusal.Says())
        sleep.DueAt = Input.RefusalUntil;
}

void PlanMenuSleep(TTimers& Timers, bool FrameChanged)
{
    TTickSleep& sleep = Timers.MenuSleep;
    sleep.Woken = false;
    sleep.Asleep = !FrameChanged;
    sleep.DueAt.reset();
}

void WakeTicks(TTimers& Timers, std::uint32_t Now)
{
    TTimers& timers = Timers;
    // The tick at once counts one interval, as a tick of a timer that had
    // never stopped would; the first tick of all keeps its own count.
    if (timers.GameSleep.Asleep && timers.LastTick != 0)
        timers.LastTick = Now - std::uint32_t(FrameIntervalMs);
    for (TTickSleep* sleep : {&timers.GameSleep, &timers.MenuSleep})
        if (sleep->Asleep)
            *sleep = TTickSleep{false, true, std::nullopt};
}

std::optional<int> TickTimerWait(const TTimerSlot& Slot, const TTickSleep& Sleep, std::uint32_t Now)
{
    if (!Slot.Enabled)
        return std::nullopt;
    if (Sleep.Asleep) {
        if (!Sleep.DueAt)
            return std::nullopt;
        // Signed: a moment already past is due at once.
        return std::max(0, int(std::int32_t(*Sleep.DueAt - Now)));
    }
    return Sleep.Woken ? 0 : Slot.Interval;
}
