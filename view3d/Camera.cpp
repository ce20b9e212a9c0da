#include "view3d/Camera.h"

#include "app/GameState.h"

#include <cmath>

void RotateAboutZ(TVector3& V, double A)
{
    const double x = V.X, y = V.Y;
    V.X = x * std::cos(A) - y * std::sin(A);
    V.Y = x * std::sin(A) + y * std::cos(A);
}

void RotateAboutX(TVector3& V, double A)
{
    const double z = V.Z, y = V.Y;
    V.Z = z * std::cos(A) - y * std::sin(A);
    V.Y = z * std::sin(A) + y * std::cos(A);
}

void RotateAboutY(TVector3& V, double A)
{
    const double x = V.X, z = V.Z;
    V.X = x * std::cos(A) - z * std::sin(A);
    V.Z = x * std::sin(A) + z * std::cos(A);
}

TVector3 ToViewSpace(const TGameState& State, TVector3 V)
{
    RotateAboutY(V, State.Azimuth);
    RotateAboutX(V, State.Elevation);
    return V;
}

int RoundHalfEven(double Value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; std::round would send halves away from zero.
    return int(std::nearbyint(Value));
}

QPoint ProjectPoint(const TGameState& State, double X, double Y, double Z)
{
    const double x1 = X * std::cos(State.Azimuth) - Z * std::sin(State.Azimuth);
    const double z1 = X * std::sin(State.Azimuth) + Z * std::cos(State.Azimuth);
    const double y1 = Y * std::cos(State.Elevation) + z1 * std::sin(State.Elevation);
    // The tray sits 100 pixels right of the client centre and the floor's
    // middle a little below it; the window's y grows downward.
    const double px = x1 * State.Scale + State.ClientW / 2.0 + 100.0;
    const double py = (State.ClientH + State.FloorLevel) / 2.0 - y1 * State.Scale + 120.0;
    return QPoint(RoundHalfEven(px), RoundHalfEven(py));
}

void UpdateLight(TGameState& State)
{
    TVector3 light = State.CameraLight;
    RotateAboutX(light, -State.Elevation);
    RotateAboutY(light, -State.Azimuth);
    State.LightDirection = light;
}
