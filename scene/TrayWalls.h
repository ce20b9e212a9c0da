#pragma once

#include "view3d/Vector3.h"

#include <array>

struct TGameState;

// The four tray walls as the camera sees them: the two far walls show their
// inner faces and are drawn before the dice, the two near walls their outer
// faces and are drawn after.
enum TWall { wFarMaxZ, wFarMinZ, wFarMaxX, wFarMinX, wNearMinZ, wNearMaxZ, wNearMaxX, wNearMinX };

struct TWallGeometry {
    std::array<TVector3, 4> Face;   // P0..P3: texture top-left at P0, top-right P1, bottom-left P3
    std::array<TVector3, 4> Rim;    // R0..R3: the top of the wall, a trapezoid
};

// Which walls are far and near follows from the azimuth alone.
TWall FarZWall(double Azimuth);
TWall FarXWall(double Azimuth);
TWall NearZWall(double Azimuth);
TWall NearXWall(double Azimuth);

TWallGeometry WallGeometry(const TGameState& State, TWall Wall);
