#pragma once

// The one vector type of the 3D view: points, offsets, directions, velocities
// and spins alike. A plain value; every operation takes copies, so a result
// may overwrite one of its own inputs.
struct TVector3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool operator==(const TVector3&) const = default;
};

TVector3 MakeVector(double X, double Y, double Z);
TVector3 VectorAdd(TVector3 A, TVector3 B);
// The vector from A to B: the second argument minus the first. Every caller
// passes the start point first.
TVector3 VectorSub(TVector3 A, TVector3 B);
TVector3 VectorScale(TVector3 V, double F);
TVector3 VectorNegate(TVector3 V);
double VectorDot(TVector3 A, TVector3 B);
TVector3 VectorCross(TVector3 A, TVector3 B);
double VectorLength(TVector3 V);
double VectorLengthSq(TVector3 V);

// Brightness in [0, 1] of the face through three consecutive corners A, B, C
// (ordered so that the normal points into the die) under a light travelling
// along LightDirection: the cosine between the two, never negative, and 1.0
// when the face or the light is degenerate.
double FaceLightFactor(TVector3 A, TVector3 B, TVector3 C, TVector3 LightDirection);
