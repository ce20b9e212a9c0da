#pragma once

#include "game/CameraView.h"
#include "game/Vector3.h"

#include <QPoint>
#include <QPointF>

// The three elementary turns, in place, by A radians. RotateAboutX and
// RotateAboutY turn against the right-hand rule for a positive angle;
// RotateAboutZ follows it. The die set-up depends on these senses.
void RotateAboutZ(TVector3& V, double A);   // +X toward +Y
void RotateAboutX(TVector3& V, double A);   // +Z toward +Y
void RotateAboutY(TVector3& V, double A);   // +X toward +Z

// A world direction or offset in camera space: turned by the azimuth, then
// tilted by the elevation. Its Z grows toward the viewer (the depth key).
TVector3 ToViewSpace(const TCameraView& Camera, TVector3 V);

// Orthographic projection of a world point to a client pixel; reals become
// pixels by rounding to nearest with halves to even.
QPoint ProjectPoint(const TCameraView& Camera, double X, double Y, double Z);

// The same point before it is placed on a pixel, for a caller that must know
// it lies within reach of a pixel first.
QPointF ProjectExactly(const TCameraView& Camera, double X, double Y, double Z);

// The same point as drawing places it on a frame of Ratio device pixels to
// each client pixel: on the nearest device pixel (halves to even), in client
// coordinates; at ratio 1 that is ProjectPoint's pixel. The game's own answers
// (hit tests, bounds, the dice numbers) keep to ProjectPoint.
QPointF ProjectPointAt(const TCameraView& Camera, double X, double Y, double Z, double Ratio);

// A direction fixed to the camera (the light) carried into world space.
TVector3 LightInWorld(const TCameraView& Camera, TVector3 CameraLight);

// Nearest integer, exact halves to the even neighbour.
int RoundHalfEven(double Value);
