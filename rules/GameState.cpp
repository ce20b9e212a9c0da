#include "rules/GameState.h"

void ResetGameState(TGameState& State)
{
    // Members are not copyable (dice are owned), so rebuild in place.
    State.~TGameState();
    new (&State) TGameState();
}

void ApplyFirstRunValues(TGameState& State)
{
    State.SoundOn = true;
    State.MusicOn = true;
    State.Azimuth = Defaults::Azimuth;
    State.Elevation = Defaults::Elevation;
    State.Scale = State.ForcedScale != 0.0 ? State.ForcedScale : Defaults::Scale;
    State.ScoreX = Defaults::ScoreX;
    State.ScoreY = Defaults::ScoreY;
    State.DrawShadows = true;
}
