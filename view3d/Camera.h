#pragma once

#include "view3d/Vector3.h"

#include <QPoint>

struct TGameState;

// The three elementary turns, in place, by A radians. RotateAboutX and
// RotateAboutY turn against the right-hand rule for a positive angle;
// RotateAboutZ follows it. The die set-up depends on these senses.
void RotateAboutZ(TVector3& V, double A);   // +X toward +Y
void RotateAboutX(TVector3& V, double A);   // +Z toward +Y
void RotateAboutY(TVector3& V, double A);   // +X toward +Z

// A world direction or offset in camera space: turned by the azimuth, then
// tilted by the elevation. Its Z grows toward the viewer (the depth key).
TVector3 ToViewSpace(const TGameState& State, TVector3 V);

// Orthographic projection of a world point to a client pixel; reals become
// pixels by rounding to nearest with halves to even.
QPoint ProjectPoint(const TGameState& State, double X, double Y, double Z);

// Carries the camera-fixed light into world space; call after every turn of
// the camera.
void UpdateLight(TGameState& State);

// Nearest integer, exact halves to the even neighbour.
int RoundHalfEven(double Value);
