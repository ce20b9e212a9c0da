#include "game/Vector3.h"

#include <cmath>

TVector3 MakeVector(double X, double Y, double Z) { return TVector3{X, Y, Z}; }

TVector3 VectorAdd(TVector3 A, TVector3 B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }

TVector3 VectorSub(TVector3 A, TVector3 B) { return {B.X - A.X, B.Y - A.Y, B.Z - A.Z}; }

TVector3 VectorScale(TVector3 V, double F) { return {V.X * F, V.Y * F, V.Z * F}; }

TVector3 VectorNegate(TVector3 V) { return {-V.X, -V.Y, -V.Z}; }

double VectorDot(TVector3 A, TVector3 B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }

TVector3 VectorCross(TVector3 A, TVector3 B)
{
    return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X};
}

double VectorLength(TVector3 V) { return std::sqrt(VectorLengthSq(V)); }

double VectorLengthSq(TVector3 V) { return V.X * V.X + V.Y * V.Y + V.Z * V.Z; }

double FaceLightFactor(TVector3 A, TVector3 B, TVector3 C, TVector3 LightDirection)
{
    const TVector3 normal = VectorCross(VectorSub(A, B), VectorSub(B, C));
    double facing = VectorDot(normal, LightDirection);
    if (facing < 0.0)
        facing = 0.0;
    const double lengths = VectorLength(LightDirection) * VectorLength(normal);
    if (lengths == 0.0)
        return 1.0;
    return facing / lengths;
}
