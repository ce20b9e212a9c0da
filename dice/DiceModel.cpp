#include "dice/Dice.h"
#include "game/GameConstants.h"
#include "game/TrayGeometry.h"
#include "view3d/Camera.h"

TDice::TDice()
{
    // The unit cube: corners 1-4 make the +Z face, 5-8 the -Z face.
    Corners = {{{0, 0, 0},
                {+1, +1, +1}, {-1, +1, +1}, {-1, -1, +1}, {+1, -1, +1},
                {+1, +1, -1}, {-1, +1, -1}, {-1, -1, -1}, {+1, -1, -1}}};
}

void TDice::SetPosition(TVector3 P)
{
    PrevPosition = Position;
    Position = P;
}

void TDice::Launch()
{
    if (Held)
        return;
    for (int k = 1; k <= 8; ++k) {
        RotateAboutX(Corners[k], StartAngles.X);
        RotateAboutZ(Corners[k], StartAngles.Z);
        RotateAboutY(Corners[k], StartAngles.Y);
    }
    Moving = true;
}

int TDice::Value() const
{
    // Corners 1, 3, 6 and 8 form a tetrahedron and every face holds exactly
    // two of them, so the two that stand above the centre name the face up.
    // Later tests override earlier ones.
    int value = 0;
    if (Corners[1].Y > 0) {
        if (Corners[3].Y > 0) value = 1;
        if (Corners[6].Y > 0) value = 3;
        if (Corners[8].Y > 0) value = 2;
    } else {
        if (Corners[3].Y < 0) value = 6;
        if (Corners[6].Y < 0) value = 4;
        if (Corners[8].Y < 0) value = 5;
    }
    return value;
}

QPoint TDice::ProjectCorner(const TCameraView& Camera, TVector3 C) const
{
    const double half = DieHalfSize;
    return ProjectPoint(Camera, Position.X + half * C.X, Position.Y + half * C.Y, Position.Z + half * C.Z);
}

QPointF TDice::DrawnCorner(const TCameraView& Camera, double Ratio, TVector3 C) const
{
    const double half = DieHalfSize;
    return ProjectPointAt(Camera, Position.X + half * C.X, Position.Y + half * C.Y,
                          Position.Z + half * C.Z, Ratio);
}
