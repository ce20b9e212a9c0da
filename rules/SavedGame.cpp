#include "rules/SavedGame.h"

#include "dice/Dice.h"
#include "rules/GameState.h"
#include "rules/HeadlessTick.h"
#include "rules/PlayStep.h"
#include "rules/StartUpValues.h"

namespace {

bool AnyDieMoving(const TDiceSet& Dice)
{
    for (const auto& die : Dice)
        if (die && die->Moving)
            return true;
    return false;
}

} // namespace

bool GameInPlay(const TGameInPlay& Play)
{
    // The push buttons of the game stand from the start of a game until its
    // results come up.
    return Play.PlayerCount > 0 && Play.EndGameVisible && !Play.GameOver;
}

TSavedGame SavedGameOf(const TGameInPlay& Play, const TPlayerView& View, const TTimerSlot& DelayTimer)
{
    TSavedGame saved{Play, View, std::nullopt};
    if (AnyDieMoving(Play.Dice)) {
        // The play step changes the game, here the saved copy, and the
        // computer's timer, which the valuation restarts: a copy of it too.
        TTimerSlot delayTimer = DelayTimer;
        // The play step stops every throw by RestDeadline, so this ends.
        while (AnyDieMoving(saved.Play.Dice))
            HeadlessTick(saved.Play, delayTimer);
    }
    if (Play.IsComputer[Play.CurrentPlayer])
        saved.ComputerStep = TComputerStep(DelayTimer.Tag);
    return saved;
}

void ContinueSavedGame(TGameState& State, const TSavedGame& Saved)
{
    State.Play = Saved.Play;
    State.View = Saved.View;
    UpdateLight(State.Light, CameraView(State));

    State.Menu.MenuScreen = msMain;
    State.Input.HoverCategory = 0;
    State.Input.Refusal = {};
    State.Frame.ResultBitmap.reset();

    State.Timers.GameTimer.Enabled = true;
    State.Timers.ScrTimer.Enabled = false;
    // The clock starts afresh, as at a start of the program: the last tick
    // was another window's, maybe long ago.
    State.Timers.LastTick = 0;
    if (Saved.ComputerStep && State.Play.IsComputer[State.Play.CurrentPlayer])
        ScheduleComputerStep(State.Timers.DelayTimer, *Saved.ComputerStep);
    else
        PauseComputer(State.Timers.DelayTimer);
}

TSaveMark SaveMarkOf(const TGameInPlay& Play)
{
    TSaveMark mark;
    mark.InPlay = GameInPlay(Play);
    mark.GameOver = Play.GameOver;
    for (int c = 1; c <= CategoryCount; ++c)
        for (int p = 1; p <= MaxPlayers; ++p)
            if (Play.ScoreTable[c][p] != EmptyCell && p <= Play.PlayerCount)
                ++mark.RecordedCells;
    return mark;
}

TSaveAction SaveActionAfter(const TSaveMark& Before, const TSaveMark& Now, bool ThrowCameToRest)
{
    if (Now.GameOver && !Before.GameOver)
        return TSaveAction::Remove;
    if (!Now.InPlay)
        return TSaveAction::None;
    if (!Before.InPlay || Now.RecordedCells != Before.RecordedCells || ThrowCameToRest)
        return TSaveAction::Save;
    return TSaveAction::None;
}
