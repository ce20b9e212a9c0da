#include "rules/GameTick.h"

#include "rules/Advice.h"
#include "rules/Refusal.h"

#include <algorithm>

std::optional<TGameTick> StepGameTick(TGameState& State, std::uint32_t Now)
{
    ExpireRefusal(State.Input, Now);
    ExpireAdvice(State.Advice, State.Play, State.Timers);
    if (State.Play.GameOver)
        return std::nullopt;
    TGameTick tick;
    for (int i = 1; i <= DiceCount; ++i)
        if (State.Play.Dice[i])
            tick.Before[i] = *State.Play.Dice[i];
    tick.Step = StepPlay(State.Play, State.Timers.DelayTimer, CameraView(State));
    return tick;
}

void AdvanceGameClock(TGameInPlay& Play, TTimers& Timers, std::uint32_t Now)
{
    if (Timers.LastTick == 0) {
        Play.SimTime += 0.5;
    } else {
        const std::uint32_t elapsed = Now - Timers.LastTick;   // wraps safely
        Play.SimTime += std::min(elapsed / 100.0, MaxClockAdvance);
    }
    Timers.LastTick = Now;
}
