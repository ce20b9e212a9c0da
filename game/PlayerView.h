#pragma once

#include "game/GameConstants.h"

// How the player has arranged the view: the camera (radians; Scale in pixels
// per world unit) and where the score sheet lies (client pixels of its top
// left corner). All five are kept in the settings and with a saved game.
struct TPlayerView {
    double Azimuth = 0.0;
    double Elevation = 0.0;
    double Scale = 0.0;
    int ScoreX = 0, ScoreY = 0;
    bool operator==(const TPlayerView&) const = default;
};

// The view a first start (nothing stored) gives: the default camera and
// sheet, the zoom a small screen forces (ForcedScale, 0 for none) winning
// over the default one.
constexpr TPlayerView FirstRunView(double ForcedScale)
{
    return {Defaults::Azimuth, Defaults::Elevation, ForcedScale != 0.0 ? ForcedScale : Defaults::Scale, Defaults::ScoreX,
            Defaults::ScoreY};
}
