#pragma once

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
