#include "dice/Dice.h"
#include "game/GameConstants.h"
#include "game/TrayGeometry.h"

#include <cmath>

// The last resort of a throw that does not end: whatever kept the die moving,
// it now lies still and flat, so that its face can be read and the turn goes
// on.

namespace {

// Gap left between the lowest corner and the floor, as after a floor contact.
constexpr double FloorClearance = 0.01;

// Turns V about the unit Axis by the angle whose cosine and sine are given
// (Rodrigues' rotation).
TVector3 Turned(TVector3 V, TVector3 Axis, double Cos, double Sin)
{
    const TVector3 along = VectorScale(Axis, VectorDot(V, Axis));
    const TVector3 across = VectorSub(along, V);   // V - along
    return VectorAdd(VectorAdd(along, VectorScale(across, Cos)), VectorScale(VectorCross(Axis, across), Sin));
}

} // namespace

void TDice::SettleWhereItLies()
{
    Moving = false;
    Velocity = TVector3{};
    Spin = TVector3{};

    // The die's own axes run between corners 1 and 2 (X), 1 and 4 (Y) and
    // 1 and 5 (Z); the one nearest to the vertical becomes exactly vertical.
    TVector3 upright{};
    for (const int k : {2, 4, 5}) {
        const TVector3 axis = VectorScale(VectorSub(Corners[1], Corners[k]), 0.5);
        if (std::abs(axis.Y) > std::abs(upright.Y))
            upright = axis;
    }
    const double length = VectorLength(upright);
    if (length > 0.0) {
        const TVector3 from = VectorScale(upright, 1.0 / length);
        const TVector3 to{0.0, from.Y < 0 ? -1.0 : 1.0, 0.0};
        // The turn about from x to takes from onto to; its sine is the length
        // of that cross product and its cosine their dot product.
        const TVector3 cross = VectorCross(from, to);
        const double sine = VectorLength(cross);
        if (sine > 0.0) {
            const TVector3 axis = VectorScale(cross, 1.0 / sine);
            const double cosine = VectorDot(from, to);
            for (int k = 1; k <= 8; ++k)
                Corners[k] = Turned(Corners[k], axis, cosine, sine);
        }
    }

    if (!Held)
        Position.Y += (FloorLevel - LowestY()) + FloorClearance;
}
