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
    View.Azimuth = Defaults::Azimuth;
    View.Elevation = Defaults::Elevation;
    View.Scale = ForcedScale != 0.0 ? ForcedScale : Defaults::Scale;
    View.ScoreX = Defaults::ScoreX;
    View.ScoreY = Defaults::ScoreY;
    Options.DrawShadows = true;
}
