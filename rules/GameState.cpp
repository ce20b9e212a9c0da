#include "rules/GameState.h"

void ResetGameState(TGameState& State)
{
    // Members are not copyable (dice are owned), so rebuild in place.
    State.~TGameState();
    new (&State) TGameState();
}

void ApplyFirstRunValues(TOptions& Options, TPlayerView& View, double ForcedScale)
{
    Options.SoundOn = true;
    Options.MusicOn = true;
    View = FirstRunView(ForcedScale);
    Options.DrawShadows = true;
}
