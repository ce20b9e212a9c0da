#include "view3d/Camera.h"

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

TVector3 ToViewSpace(const TCameraView& Camera, TVector3 V)
{
    RotateAboutY(V, Camera.Azimuth);
    RotateAboutX(V, Camera.Elevation);
    return V;
}

int RoundHalfEven(double Value)
{
    // nearbyint follows the current rounding mode, which is to-nearest-even
    // unless someone changed it; std::round would send halves away from zero.
    return int(std::nearbyint(Value));
}

QPointF ProjectExactly(const TCameraView& Camera, double X, double Y, double Z)
{
    const double x1 = X * std::cos(Camera.Azimuth) - Z * std::sin(Camera.Azimuth);
    const double z1 = X * std::sin(Camera.Azimuth) + Z * std::cos(Camera.Azimuth);
    const double y1 = Y * std::cos(Camera.Elevation) + z1 * std::sin(Camera.Elevation);
    // The tray sits 100 pixels right of the client centre and the floor's
    // middle a little below it; the window's y grows downward.
    const double px = x1 * Camera.Scale + Camera.ClientW / 2.0 + 100.0;
    const double py = (Camera.ClientH + Camera.FloorLevel) / 2.0 - y1 * Camera.Scale + 120.0;
    return QPointF(px, py);
}

QPoint ProjectPoint(const TCameraView& Camera, double X, double Y, double Z)
{
    const QPointF p = ProjectExactly(Camera, X, Y, Z);
    return QPoint(RoundHalfEven(p.x()), RoundHalfEven(p.y()));
}

QPointF ProjectPointAt(const TCameraView& Camera, double X, double Y, double Z, double Ratio)
{
    const QPointF p = ProjectExactly(Camera, X, Y, Z);
    return QPointF(RoundHalfEven(p.x() * Ratio) / Ratio, RoundHalfEven(p.y() * Ratio) / Ratio);
}

TVector3 LightInWorld(const TCameraView& Camera, TVector3 CameraLight)
{
    RotateAboutX(CameraLight, -Camera.Elevation);
    RotateAboutY(CameraLight, -Camera.Azimuth);
    return CameraLight;
}
