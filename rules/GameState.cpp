#include "rules/GameState.h"

void ResetGameState(TGameState& State)
{
    // Members are not copyable (dice are owned), so rebuild in place.
    State.~TGameState();
    new (&State) TGameState();
}

void ApplyFirstRunValues(TGameState& State)
{
    State.Options.SoundOn = true;
    State.Options.MusicOn = true;
    State.View.Azimuth = Defaults::Azimuth;
    State.View.Elevation = Defaults::Elevation;
    State.View.Scale = State.Frame.ForcedScale != 0.0 ? State.Frame.ForcedScale : Defaults::Scale;
    State.View.ScoreX = Defaults::ScoreX;
    State.View.ScoreY = Defaults::ScoreY;
    State.Options.DrawShadows = true;
}
