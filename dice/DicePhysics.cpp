#include "dice/Dice.h"
#include "game/Angles.h"
#include "game/GameConstants.h"
#include "game/TrayGeometry.h"

#include <cmath>
#include <utility>

// The motion of one die: sphere collisions with the dice after it, free
// flight under gravity, floor and wall contacts that turn velocity into spin
// and spin back into rolling, and the settling turn that tips a die lying on
// the floor onto a face. Times are clock units (100 ms), lengths world units.

namespace {

// Downward acceleration, world units per clock unit squared.
constexpr double Gravity = 9.8;
// Flight under constant gravity over Dt drops by Gravity/2 * Dt^2.
constexpr double HalfGravity = Gravity / 2;
// A rebound of vertical speed v rises v^2 / (2 * Gravity).
constexpr double TwiceGravity = 2 * Gravity;

// Velocity and spin are multiplied by this once per step (not per clock
// unit), so the air and the felt slow everything a little on every tick.
constexpr double Damping = 0.99;

// Share of the vertical speed a floor contact gives back, upward.
constexpr double FloorRestitution = 0.6;

// How strongly the moment of a contact push is added to the spin.
constexpr double ContactSpinGain = 0.8;

// Turns a velocity (world units per clock unit) into the drag part of the
// contact push, beside the unit upward part. It is one unit in the last place
// above 1.0 / 9.8; the literal keeps the exact figure the tuning was made with.
constexpr double VelocityToLever = 0.10204081632653061;

// Radians per clock unit for each unit of spin length.
constexpr double SpinRate = Pi / 20;

// A die rolls this much slower than its spin at the rolling radius would
// carry it, as if it slipped on the felt.
constexpr double RollingGain = 0.6;

// Gap (world units) two dice whose centres coincide are first parted by;
// the pushes that follow double it until they no longer touch.
constexpr double CoincidentCentresGap = 1.0;

// Gap (world units) left after pushing a die out of the floor or a wall, so
// that the next step starts clear of the surface.
constexpr double Clearance = 0.01;

// Smallest |X| and |Z| of a contact point (die units). A die lying exactly
// flat has its contact point right below its centre, which would give no
// moment at all; the floor keeps a small lever so that the settling turn
// never vanishes while the die is not yet at rest.
constexpr double MinimumLever = 0.1;

// Clock units a die must have spent lying on the floor before it may rest.
constexpr double SettlingTime = 5.0;

// Share of the spin a lying die keeps per step: more while it is still
// settling, so that it can tip over; less afterwards, so that it calms down.
constexpr double SettlingSpinRetention = 0.6;
constexpr double SettledSpinRetention = 0.3;

// Height of a die, in half edges, below which it counts as lying flat:
// flat it measures 2, balanced on an edge 2.83, standing on a corner 3.46.
constexpr double FlatHeightLimit = 2.1;

const TVector3 Down{0.0, -1.0, 0.0};

// a - b. (VectorSub takes the start point first and gives the way to the end.)
TVector3 Minus(TVector3 A, TVector3 B) { return VectorSub(B, A); }

// The time a step integrates, from the time that passed since the die's last
// step: none when the clocks run backwards or are not numbers (a NaN fails
// both tests), at most LongestDieStep; a throw's own steps pass unchanged.
double StepLength(double Elapsed)
{
    if (Elapsed > LongestDieStep)
        return LongestDieStep;
    return Elapsed >= 0.0 ? Elapsed : 0.0;
}

} // namespace

TDieStepEvents TDice::Step(TDiceSet& Dice, double Now)
{
    TDieStepEvents events;
    // Collisions with the dice numbered after this one: each pair is looked at
    // once per tick, by its lower-numbered die. Dice are treated as spheres
    // and simply swap velocities; resting dice take part too, so a flying die
    // can knock one awake. Held dice stand aside on the rim and take no part:
    // a held die is never stepped, so one knocked into motion would never
    // come to rest again and the turn could not end.
    const double collisionDistance = 2.0 * DieHalfSize;
    for (int j = Index + 1; j <= DiceCount && !Held; ++j) {
        TDice* other = Dice[j] ? &*Dice[j] : nullptr;
        if (!other || other->Held)
            continue;
        if (VectorLength(Minus(other->Position, Position)) < collisionDistance) {
            std::swap(Velocity, other->Velocity);
            Moving = true;
            other->Moving = true;
            // Each centre moves away by half the gap, so the two end twice as
            // far apart as they were. Two centres on one spot (a die taken
            // back onto one that came to rest exactly where it had lain) have
            // no gap to widen and are parted along X instead.
            TVector3 gap = Minus(Position, other->Position);
            if (VectorLengthSq(gap) == 0.0)
                gap = MakeVector(CoincidentCentresGap, 0.0, 0.0);
            const TVector3 half = VectorScale(gap, 0.5);
            Position = VectorAdd(Position, half);
            other->SetPosition(Minus(other->Position, half));
        }
    }

    if (!Moving || Held)
        return events;

    // The step is whatever time passed since this die last moved; an idle die
    // that was knocked awake integrates over its whole idle time.
    const double dt = StepLength(Now - LastTime);

    RotateBySpin(dt);
    Spin = VectorScale(Spin, Damping);

    Position.X += Velocity.X * dt;
    Position.Y += -HalfGravity * (dt * dt) + Velocity.Y * dt;
    Position.Z += Velocity.Z * dt;

    Velocity.Y += -Gravity * dt;
    Velocity = VectorScale(Velocity, Damping);

    if (LowestY() <= FloorLevel) {
        BounceFloor();
        events.TouchedFloor = true;
    }
    if (MaxX() >= TrayMaxX || MinX() <= TrayMinX)
        BounceWallX();
    if (MaxZ() >= TrayMaxZ || MinZ() <= TrayMinZ)
        BounceWallZ();

    if (OnFloor) {
        Position.Y += (FloorLevel - LowestY()) + Clearance;

        // Gravity at the centre, about the contact point, tips a die resting
        // on an edge or a corner so that its centre drops away from the
        // contact: the moment of (0, -1, 0) applied at -C.
        const TVector3 contact = ContactPoint();
        const TVector3 tipping = VectorCross(VectorNegate(contact), Down);
        const double retention =
            Now - AirTime < SettlingTime ? SettlingSpinRetention : SettledSpinRetention;
        Spin = VectorAdd(VectorScale(Spin, retention), tipping);

        Velocity.X = -SpinRate * DieRadius * Spin.Z * RollingGain;
        Velocity.Z = -SpinRate * DieRadius * Spin.X * RollingGain;

        // Rest only once the die lies flat: one on an edge or a corner would
        // otherwise show no clear face.
        const bool flat =
            HighestY() - LowestY() < FlatHeightLimit * DieHalfSize;
        if (Now - AirTime > SettlingTime && flat) {
            Moving = false;
            Velocity = TVector3{};
        }
    } else {
        AirTime = Now;
    }

    LastTime = Now;
    return events;
}

namespace {

// The corner farthest along Axis, toward larger values when Largest is set.
// Corners are scanned 1..8 and only a strictly more extreme one replaces the
// choice, so equally extreme corners keep the lower number.
int ExtremeCorner(const std::array<TVector3, 9>& Corners, double TVector3::*Axis, bool Largest)
{
    int found = 1;
    for (int k = 2; k <= 8; ++k)
        if (Largest ? Corners[k].*Axis > Corners[found].*Axis : Corners[k].*Axis < Corners[found].*Axis)
            found = k;
    return found;
}

} // namespace

double TDice::LowestY() const
{
    return Position.Y + DieHalfSize * Corners[ExtremeCorner(Corners, &TVector3::Y, false)].Y;
}

double TDice::HighestY() const
{
    return Position.Y + DieHalfSize * Corners[ExtremeCorner(Corners, &TVector3::Y, true)].Y;
}

// The wall searches leave the corner they found in WallCornerX / WallCornerZ
// for the wall contact that may follow.

double TDice::MinX()
{
    WallCornerX = Corners[ExtremeCorner(Corners, &TVector3::X, false)];
    return Position.X + DieHalfSize * WallCornerX.X;
}

double TDice::MaxX()
{
    WallCornerX = Corners[ExtremeCorner(Corners, &TVector3::X, true)];
    return Position.X + DieHalfSize * WallCornerX.X;
}

double TDice::MinZ()
{
    WallCornerZ = Corners[ExtremeCorner(Corners, &TVector3::Z, false)];
    return Position.Z + DieHalfSize * WallCornerZ.Z;
}

double TDice::MaxZ()
{
    WallCornerZ = Corners[ExtremeCorner(Corners, &TVector3::Z, true)];
    return Position.Z + DieHalfSize * WallCornerZ.Z;
}

TVector3 TDice::ContactPoint() const
{
    const int lowest = ExtremeCorner(Corners, &TVector3::Y, false);

    // A die lying on an edge or a face touches with all corners at the same
    // height; it is then supported at their middle.
    TVector3 sum = Corners[lowest];
    int count = 1;
    for (int k = 1; k <= 8; ++k) {
        if (k != lowest && Corners[k].Y == Corners[lowest].Y) {
            sum = VectorAdd(sum, Corners[k]);
            ++count;
        }
    }
    TVector3 contact = VectorScale(sum, 1.0 / count);

    if (std::abs(contact.X) < MinimumLever)
        contact.X = MinimumLever;
    if (std::abs(contact.Z) < MinimumLever)
        contact.Z = MinimumLever;
    return contact;
}

void TDice::ApplyContact(TVector3 P)
{
    // The surface pushes back at P against U: upward, plus a drag against the
    // velocity. Its moment about the centre goes into the spin.
    const TVector3 push = VectorAdd(VectorScale(Velocity, VelocityToLever), Down);
    Spin = VectorAdd(Spin, VectorScale(VectorCross(P, push), -ContactSpinGain));

    // Rolling: a spin about +Z carries the die toward -X. Rolling without
    // slipping would carry a spin about +X toward +Z, but the throws are tuned
    // with the same minus sign on both components, so both keep it.
    Velocity.X = -SpinRate * DieRadius * Spin.Z * RollingGain;
    Velocity.Z = -SpinRate * DieRadius * Spin.X * RollingGain;
}

void TDice::BounceFloor()
{
    ApplyContact(ContactPoint());
    Velocity.Y = -Velocity.Y * FloorRestitution;
    Position.Y += (FloorLevel - LowestY()) + Clearance;
    // It lies on the floor when its rebound would lift it no more than
    // RestHeight.
    OnFloor = Velocity.Y * Velocity.Y / TwiceGravity <= RestHeight;
}

namespace {

// What tells one pair of opposite walls from the other: the coordinate
// across them, where they stand, the die's extent toward each and the corner
// that touched.
struct TWallAxis {
    double TVector3::*Coordinate;
    int TrayMin;
    int TrayMax;
    double (TDice::*MinExtent)();
    double (TDice::*MaxExtent)();
    TVector3 TDice::*Corner;
};

void BounceOffWall(TDice& Die, const TWallAxis& Axis)
{
    double& position = Die.Position.*Axis.Coordinate;
    const double least = (Die.*Axis.MinExtent)();
    if (least <= Axis.TrayMin)
        position += Axis.TrayMin - least + Clearance;
    else
        position += Axis.TrayMax - (Die.*Axis.MaxExtent)() - Clearance;

    // The new speed across the wall comes from the spin, but keeps the
    // direction the die was travelling in; a floor contact is what finally
    // turns it away.
    double& speed = Die.Velocity.*Axis.Coordinate;
    const double travel = speed > 0 ? +1.0 : -1.0;
    Die.ApplyContact(Die.*Axis.Corner);
    if ((speed > 0 && travel < 0) || (speed <= 0 && travel > 0))
        speed = -speed;
}

} // namespace

void TDice::BounceWallX()
{
    BounceOffWall(*this, {&TVector3::X, TrayMinX, TrayMaxX, &TDice::MinX,
                                 &TDice::MaxX, &TDice::WallCornerX});
}

void TDice::BounceWallZ()
{
    BounceOffWall(*this, {&TVector3::Z, TrayMinZ, TrayMaxZ, &TDice::MinZ,
                                 &TDice::MaxZ, &TDice::WallCornerZ});
}

void TDice::RotateBySpin(double Dt)
{
    const double spinLengthSq = VectorLengthSq(Spin);
    if (spinLengthSq == 0.0)
        return;
    const double spinLength = std::sqrt(spinLengthSq);
    const double angle = SpinRate * Dt * spinLength;
    const double cosAngle = std::cos(angle);
    // Spin x across has the length of across times |Spin|; one factor takes
    // the |Spin| out and applies the sine, for all eight corners.
    const double sinPerSpin = std::sin(angle) / spinLength;

    // Rodrigues: keep the part along the axis, turn the part across it.
    for (int k = 1; k <= 8; ++k) {
        const TVector3 corner = Corners[k];
        const TVector3 along = VectorScale(Spin, VectorDot(corner, Spin) / spinLengthSq);
        const TVector3 across = Minus(corner, along);
        const TVector3 turned = VectorCross(Spin, across);
        Corners[k] = VectorAdd(VectorAdd(along, VectorScale(across, cosAngle)),
                               VectorScale(turned, sinPerSpin));
    }
}
