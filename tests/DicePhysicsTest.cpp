#include "rules/GameState.h"
#include "dice/Dice.h"
#include "game/Angles.h"
#include "rules/GameTick.h"
#include "rules/ThrowSimulation.h"
#include "support/DieFixtures.h"
#include "support/TestState.h"
#include "view3d/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

namespace {

// Positions after a contact are sums of a few doubles.
constexpr double Tolerance = 1e-9;

constexpr double QuarterTurn = Pi / 2;

bool IsFinite(TVector3 V) { return std::isfinite(V.X) && std::isfinite(V.Y) && std::isfinite(V.Z); }

bool IsFinite(const TDice& Die)
{
    bool finite = IsFinite(Die.Position) && IsFinite(Die.Velocity) && IsFinite(Die.Spin);
    for (int k = 1; k <= 8; ++k)
        finite = finite && IsFinite(Die.Corners[k]);
    return finite;
}

double Distance(TVector3 A, TVector3 B) { return VectorLength(VectorSub(A, B)); }

double HeightExtent(const TGameState& State, const TDice& Die)
{
    return Die.HighestY() - Die.LowestY();
}

// A tray as start-up leaves it, dice placed one by one, drop sounds counted.
class DicePhysics : public testing::Test {
protected:
    void SetUp() override { InitTestState(State, &Host); }

    TDice& PlaceDie(int Index, TVector3 Position)
    {
        State.Play.Dice[Index] = TDice();
        TDice& die = *State.Play.Dice[Index];
        die.Index = std::uint8_t(Index);
        die.Position = Position;
        return die;
    }

    // A die lying on the floor, its lowest corner just clear of it, settled
    // there long enough that it may rest as soon as it lies flat.
    TDice& PlaceSettledDie(int Index, double X, double Z)
    {
        TDice& die = PlaceDie(Index, {X, 0, Z});
        die.Moving = true;
        die.OnFloor = true;
        die.AirTime = -10.0;
        return die;
    }

    void PutOnFloor(TDice& Die)
    {
        Die.Position.Y += FloorLevel - Die.LowestY() + 0.01;
    }

    // Ticks until no die moves; returns the ticks taken, or -1 at the limit.
    int TickUntilRest(int TickLimit = 20000)
    {
        for (int tick = 1; tick <= TickLimit; ++tick)
            if (!StepDiceTick(State.Play, State.Timers.DelayTimer))
                return tick;
        return -1;
    }

    TRecordingHost Host;
    TGameState State;
};

// ---- Contacts with the floor and the walls --------------------------------

struct TTouchCase {
    const char* Name;
    TVector3 Start;         // centre of an unturned die in the air
    TVector3 Expected;      // centre after one step of zero length
    int DropSounds;
};
void PrintTo(const TTouchCase& Case, std::ostream* Out) { *Out << Case.Name; }

// An unturned die reaches 15 from its centre in every axis direction; the
// floor is at Y = -300 and the walls at +-300.
const TTouchCase TouchCases[] = {
    {"FloorTouchedExactly", {0, -285, 0}, {0, -284.99, 0}, 1},
    {"FloorClear", {0, -284.9, 0}, {0, -284.9, 0}, 0},
    {"WallPlusXTouchedExactly", {285, 0, 0}, {284.99, 0, 0}, 0},
    {"WallPlusXClear", {284.9, 0, 0}, {284.9, 0, 0}, 0},
    {"WallMinusXTouchedExactly", {-285, 0, 0}, {-284.99, 0, 0}, 0},
    {"WallMinusXClear", {-284.9, 0, 0}, {-284.9, 0, 0}, 0},
    {"WallPlusZTouchedExactly", {0, 0, 285}, {0, 0, 284.99}, 0},
    {"WallMinusZTouchedExactly", {0, 0, -285}, {0, 0, -284.99}, 0},
    {"WallMinusZClear", {0, 0, -284.9}, {0, 0, -284.9}, 0},
};

class DieTouch : public DicePhysics, public testing::WithParamInterface<TTouchCase> {};

TEST_P(DieTouch, ExactContactCountsAsTouchingAndPushesTheDieClear)
{
    const TTouchCase& c = GetParam();
    TDice& die = PlaceDie(1, c.Start);
    die.Moving = true;

    const TDieStepEvents events = die.Step(State.Play.Dice, 0.0);   // zero length: only the contact rules can move it

    EXPECT_NEAR(die.Position.X, c.Expected.X, Tolerance);
    EXPECT_NEAR(die.Position.Y, c.Expected.Y, Tolerance);
    EXPECT_NEAR(die.Position.Z, c.Expected.Z, Tolerance);
    EXPECT_EQ(events.TouchedFloor ? 1 : 0, c.DropSounds);
}

INSTANTIATE_TEST_SUITE_P(FloorAndWalls, DieTouch, testing::ValuesIn(TouchCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class DieFloorSound : public DicePhysics, public testing::WithParamInterface<bool> {};

TEST_P(DieFloorSound, EveryFloorContactIsToldWhateverTheSoundOption)
{
    State.Options.SoundOn = GetParam();
    TDice& die = PlaceDie(1, {0, -290, 0});
    die.Moving = true;

    int contacts = 0;
    for (int step = 0; step < 2; ++step) {
        die.Position.Y = -290;   // sunk into the floor again
        contacts += die.Step(State.Play.Dice, 0.0).TouchedFloor ? 1 : 0;
    }

    EXPECT_EQ(contacts, 2);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, DieFloorSound, testing::Bool());

struct TWallTravelCase {
    const char* Name;
    double X;               // centre, touching one of the X walls
    double VelocityX;
    bool ExpectPositive;    // sign of the X velocity after the contact
};
void PrintTo(const TWallTravelCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The X speed after a wall contact comes from the spin, but the die keeps the
// direction it travelled in, whatever the spin says.
const TWallTravelCase WallTravelCases[] = {
    {"IntoPlusWall", 285, 12, true},
    {"AwayFromPlusWall", 285, -12, false},
    {"IntoMinusWall", -285, -12, false},
    {"AwayFromMinusWall", -285, 12, true},
};

class DieWallTravel : public DicePhysics, public testing::WithParamInterface<TWallTravelCase> {};

TEST_P(DieWallTravel, KeepsItsDirectionOfTravel)
{
    const TWallTravelCase& c = GetParam();
    for (const TVector3 spin : {TVector3{0, 0, 9}, TVector3{0, 0, -9}, TVector3{3, -4, 0}}) {
        TDice& die = PlaceDie(1, {c.X, 0, 0});
        die.Moving = true;
        die.Velocity = {c.VelocityX, 0, 0};
        die.Spin = spin;

        die.Step(State.Play.Dice, 0.0);

        EXPECT_EQ(die.Velocity.X > 0, c.ExpectPositive) << "spin Z " << spin.Z << ", X " << spin.X;
        EXPECT_LT(std::abs(die.Position.X), 285.0);
    }
}

INSTANTIATE_TEST_SUITE_P(XWalls, DieWallTravel, testing::ValuesIn(WallTravelCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Collisions between dice -----------------------------------------------

struct TCollisionCase {
    const char* Name;
    TVector3 Offset;        // centre of die 2 seen from die 1
    bool Collides;
};
void PrintTo(const TCollisionCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TCollisionCase CollisionCases[] = {
    {"AlongXJustInside", {29.9, 0, 0}, true},
    {"AlongXExactlyAnEdgeApart", {30, 0, 0}, false},
    {"AlongZJustInside", {0, 0, -29.9}, true},
    {"SlantedExactlyAnEdgeApart", {18, 24, 0}, false},   // 18-24-30 triangle
    {"SlantedJustInside", {17.94, 0, -23.92}, true},     // 29.9 apart
    {"SameSpot", {0, 0, 0}, true},
};

class DieCollision : public DicePhysics, public testing::WithParamInterface<TCollisionCase> {};

TEST_P(DieCollision, CloserThanAnEdgeSwapsVelocitiesAndDoublesTheDistance)
{
    const TCollisionCase& c = GetParam();
    const TVector3 start1{10, -100, 20};
    const TVector3 start2 = VectorAdd(start1, c.Offset);
    const TVector3 velocity1{1, 2, 3};
    const TVector3 velocity2{-4, 5, -6};
    // Die 1 rests and is stepped at the clock of its last step, so a
    // collision wakes it for a step of zero length: it moves nothing and
    // only damps the velocity it took over.
    TDice& die1 = PlaceDie(1, start1);
    die1.Velocity = velocity1;
    TDice& die2 = PlaceDie(2, start2);
    die2.Velocity = velocity2;

    die1.Step(State.Play.Dice, die1.LastTime);

    const TVector3 expected1 = c.Collides ? VectorScale(velocity2, 0.99) : velocity1;
    const TVector3 expected2 = c.Collides ? velocity1 : velocity2;
    EXPECT_DOUBLE_EQ(die1.Velocity.X, expected1.X);
    EXPECT_DOUBLE_EQ(die1.Velocity.Z, expected1.Z);
    EXPECT_EQ(die2.Velocity.X, expected2.X);
    EXPECT_EQ(die2.Velocity.Y, expected2.Y);
    EXPECT_EQ(die1.Moving, c.Collides);
    EXPECT_EQ(die2.Moving, c.Collides);

    const double startDistance = VectorLength(c.Offset);
    // Two centres on one spot have no gap to double: they are parted by one
    // unit, or they would lie inside each other for good.
    const double expectedDistance = !c.Collides ? startDistance : startDistance == 0.0 ? 1.0 : 2.0 * startDistance;
    EXPECT_NEAR(Distance(die1.Position, die2.Position), expectedDistance, Tolerance);
    // Both move by half the gap, so the midpoint stays.
    const TVector3 midpoint = VectorScale(VectorAdd(die1.Position, die2.Position), 0.5);
    const TVector3 startMidpoint = VectorScale(VectorAdd(start1, start2), 0.5);
    EXPECT_NEAR(Distance(midpoint, startMidpoint), 0.0, Tolerance);
    if (c.Collides) {
        EXPECT_EQ(die2.PrevPosition.X, start2.X);   // moved through SetPosition
        EXPECT_EQ(die2.PrevPosition.Z, start2.Z);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, DieCollision, testing::ValuesIn(CollisionCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DicePhysics, ACollisionAt29Point9EndsTheCentres59Point8Apart)
{
    TDice& die1 = PlaceDie(1, {0, 0, 0});
    TDice& die2 = PlaceDie(2, {29.9, 0, 0});

    die1.Step(State.Play.Dice, die1.LastTime);

    EXPECT_NEAR(die2.Position.X - die1.Position.X, 59.8, Tolerance);
}

// A held die stands aside on the rim and is never stepped: one knocked into
// motion would never rest again and the turn could not end. It must neither
// be woken nor trade velocity, whichever die of the pair looks at it.
struct THeldReachCase {
    const char* Name;
    int HeldIndex;
    int FlyingIndex;
};
void PrintTo(const THeldReachCase& Case, std::ostream* Out) { *Out << Case.Name; }

const THeldReachCase HeldReachCases[] = {
    {"HeldDieNumberedFirst", 1, 2},
    {"HeldDieNumberedLast", 2, 1},
};

class HeldDieInReach : public DicePhysics, public testing::WithParamInterface<THeldReachCase> {};

TEST_P(HeldDieInReach, IsNeitherKnockedAwakeNorTradesVelocity)
{
    const THeldReachCase& c = GetParam();
    // In mid-air, clear of the floor and the walls, so that the flying die's
    // zero-length step changes nothing but by damping.
    const TVector3 heldAt{0, -100, 0};
    TDice& held = PlaceDie(c.HeldIndex, heldAt);
    held.Held = true;
    TDice& flying = PlaceDie(c.FlyingIndex, {0, -100, 20});   // 20 apart
    flying.Moving = true;
    flying.Velocity = {3, 1, -8};
    flying.LastTime = 1.0;

    State.Play.SimTime = 1.0;
    StepDiceTick(State.Play, State.Timers.DelayTimer);

    EXPECT_FALSE(held.Moving);
    EXPECT_EQ(held.Velocity.X, 0.0);
    EXPECT_EQ(held.Velocity.Z, 0.0);
    EXPECT_EQ(held.Position.X, heldAt.X);
    EXPECT_EQ(held.Position.Y, heldAt.Y);
    EXPECT_EQ(held.Position.Z, heldAt.Z);
    // The flying die kept its own velocity (damped by the step) and flew on.
    EXPECT_DOUBLE_EQ(flying.Velocity.X, 3 * 0.99);
    EXPECT_DOUBLE_EQ(flying.Velocity.Z, -8 * 0.99);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, HeldDieInReach, testing::ValuesIn(HeldReachCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TWakeCase {
    const char* Name;
    int RestingIndex;
    int MovingIndex;
};
void PrintTo(const TWakeCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The pair is looked at by its lower-numbered die, so both orders matter.
const TWakeCase WakeCases[] = {
    {"RestingDieNumberedFirst", 1, 2},
    {"RestingDieNumberedLast", 2, 1},
};

class DieWake : public DicePhysics, public testing::WithParamInterface<TWakeCase> {};

TEST_P(DieWake, ARestingDieHitByAMovingOneMovesAgainAndRestsInsideTheTray)
{
    const TWakeCase& c = GetParam();
    TDice& resting = PlaceDie(c.RestingIndex, {0, 0, 0});
    PutOnFloor(resting);
    resting.OnFloor = true;
    const TVector3 restingAt = resting.Position;
    // It came to rest long ago: its last step was at clock 0. The other die
    // rolls into it along the floor.
    TDice& moving = PlaceDie(c.MovingIndex, {29, 0, 0});
    PutOnFloor(moving);
    moving.Moving = true;
    moving.Velocity = {-20, 0, 0};
    moving.Spin = {0, 0, 5};
    moving.LastTime = 3.0;
    State.Play.SimTime = 3.0;

    StepDiceTick(State.Play, State.Timers.DelayTimer);

    EXPECT_TRUE(resting.Moving);
    EXPECT_GT(Distance(resting.Position, restingAt), 1.0);

    ASSERT_GT(TickUntilRest(), 0);
    for (const TDice* die : {&resting, &moving}) {
        EXPECT_LE(std::abs(die->Position.X), TrayMaxX);
        EXPECT_LE(std::abs(die->Position.Z), TrayMaxZ);
        EXPECT_GE(die->LowestY(), FloorLevel);
        EXPECT_GE(die->Value(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothOrders, DieWake, testing::ValuesIn(WakeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Time step, spin and damping --------------------------------------------

TEST_F(DicePhysics, AStepOfZeroLengthMovesNothingButStillDamps)
{
    TDice& die = PlaceDie(1, {40, -100, -60});
    die.Moving = true;
    die.Velocity = {3, -2, 1};
    die.Spin = {1, 2, 3};
    die.LastTime = 2.0;

    die.Step(State.Play.Dice, 2.0);

    EXPECT_EQ(die.Position.X, 40);
    EXPECT_EQ(die.Position.Y, -100);
    EXPECT_EQ(die.Position.Z, -60);
    EXPECT_DOUBLE_EQ(die.Velocity.X, 3 * 0.99);
    EXPECT_DOUBLE_EQ(die.Velocity.Y, -2 * 0.99);
    EXPECT_DOUBLE_EQ(die.Spin.Z, 3 * 0.99);
    EXPECT_NEAR(die.Corners[1].X, 1.0, Tolerance);
    EXPECT_EQ(die.LastTime, 2.0);
}

TEST_F(DicePhysics, ZeroSpinTurnsNothingHoweverLongTheStep)
{
    TDice die;
    const auto before = die.Corners;
    for (const double dt : {0.0, 0.1, 1e6}) {
        die.RotateBySpin(dt);
        for (int k = 1; k <= 8; ++k) {
            EXPECT_EQ(die.Corners[k].X, before[k].X) << "dt " << dt;
            EXPECT_EQ(die.Corners[k].Y, before[k].Y) << "dt " << dt;
            EXPECT_EQ(die.Corners[k].Z, before[k].Z) << "dt " << dt;
        }
    }
}

struct TTurnCase {
    const char* Name;
    TVector3 Spin;
    int CornerOneEndsAt;    // where corner 1 lands after Dt = 5
};
void PrintTo(const TTurnCase& Case, std::ostream* Out) { *Out << Case.Name; }

// A spin of length 2 for 5 clock units turns by pi/20 * 5 * 2 = a quarter
// turn, right-handed about the spin.
const TTurnCase TurnCases[] = {
    {"AboutPlusX", {2, 0, 0}, 4},    // Y toward Z: (1,1,1) -> (1,-1,1)
    {"AboutPlusY", {0, 2, 0}, 5},    // Z toward X: (1,1,1) -> (1,1,-1)
    {"AboutPlusZ", {0, 0, 2}, 2},    // X toward Y: (1,1,1) -> (-1,1,1)
    {"AboutMinusZ", {0, 0, -2}, 4},  // (1,1,1) -> (1,-1,1)
};

class DieSpin : public testing::TestWithParam<TTurnCase> {};

TEST_P(DieSpin, TurnsRightHandedAtPiOver20PerUnitPerClockUnit)
{
    const TTurnCase& c = GetParam();
    TDice die;
    const TDice unturned;
    die.Spin = c.Spin;

    die.RotateBySpin(5.0);

    const TVector3 target = unturned.Corners[c.CornerOneEndsAt];
    EXPECT_NEAR(die.Corners[1].X, target.X, Tolerance);
    EXPECT_NEAR(die.Corners[1].Y, target.Y, Tolerance);
    EXPECT_NEAR(die.Corners[1].Z, target.Z, Tolerance);
    // Opposite corners stay opposite: the cube turns as a whole.
    EXPECT_NEAR(die.Corners[7].X, -target.X, Tolerance);
    EXPECT_NEAR(die.Corners[7].Y, -target.Y, Tolerance);
}

INSTANTIATE_TEST_SUITE_P(Axes, DieSpin, testing::ValuesIn(TurnCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DieSpinExtremes, TinyAndHugeSpinsKeepTheCornersFiniteAndTheCubeWhole)
{
    for (const TVector3 spin : {TVector3{1e-160, 0, 0}, TVector3{0, 3e-170, 2e-170},
                                TVector3{1e6, -2e6, 5e5}}) {
        TDice die;
        die.Spin = spin;
        die.RotateBySpin(0.1);
        for (int k = 1; k <= 8; ++k) {
            ASSERT_TRUE(IsFinite(die.Corners[k])) << "corner " << k << " spin " << spin.X;
            EXPECT_NEAR(VectorLength(die.Corners[k]), std::sqrt(3.0), 1e-9);
        }
        EXPECT_NEAR(Distance(die.Corners[1], die.Corners[2]), 2.0, 1e-9);
    }
}

// ---- Clocks from elsewhere -------------------------------------------------

struct THostileClock {
    const char* Name;
    double LastTime;   // every die's last step
    double Now;        // the throw's clock
};
void PrintTo(const THostileClock& Case, std::ostream* Out) { *Out << Case.Name; }

// Clocks no throw gives, as a damaged saved game may hand them over. With
// each the step used to integrate a time of no real length, which left the
// dice at NaN.
const THostileClock HostileClocks[] = {
    {"LastStepFarAhead", 1e300, 0.0},
    {"LastStepFarBehind", -1e300, 0.0},
    {"ClockFarAhead", 0.0, 1e300},
    {"LastStepInfinite", std::numeric_limits<double>::infinity(), 0.0},
    {"LastStepMinusInfinite", -std::numeric_limits<double>::infinity(), 3.0},
    {"LastStepNotANumber", std::numeric_limits<double>::quiet_NaN(), 3.0},
};

class DieHostileClock : public DicePhysics, public testing::WithParamInterface<THostileClock> {};

// A die in flight, and two at rest inside each other that the step pushes
// apart and wakes: whatever the clocks, every die stays a finite cube and
// the throw comes to rest.
TEST_P(DieHostileClock, LeavesEveryDieFiniteAndTheThrowComesToRest)
{
    const THostileClock& c = GetParam();
    TDice& flying = PlaceDie(1, {-100, -150, 80});
    flying.Moving = true;
    flying.Velocity = {12, -3, -7};
    flying.Spin = {4, -2, 6};
    TDice& resting = PlaceDie(2, {50, 0, 50});
    PutOnFloor(resting);
    resting.OnFloor = true;
    TDice& inside = PlaceDie(3, VectorAdd(resting.Position, {DieHalfSize / 2.0, 0.0, 0.0}));
    inside.OnFloor = true;
    for (TDice* die : {&flying, &resting, &inside})
        die->LastTime = die->AirTime = c.LastTime;
    State.Play.SimTime = c.Now;

    bool rested = false;
    for (int tick = 1; tick <= 20000 && !rested; ++tick) {
        rested = !StepDiceTick(State.Play, State.Timers.DelayTimer);
        for (int i = 1; i <= 3; ++i) {
            const TDice& die = *State.Play.Dice[i];
            ASSERT_TRUE(IsFinite(die)) << "die " << i << " after tick " << tick << " at (" << die.Position.X
                                       << ", " << die.Position.Y << ", " << die.Position.Z << ")";
        }
    }
    EXPECT_TRUE(rested);
}

INSTANTIATE_TEST_SUITE_P(Clocks, DieHostileClock, testing::ValuesIn(HostileClocks),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Settling and rest -----------------------------------------------------

TEST(DieContactPoint, TakesTheMiddleOfEqualLowestCornersWithAMinimumLever)
{
    TDice flat;
    const TVector3 p = flat.ContactPoint();
    EXPECT_EQ(p.X, 0.1);   // the middle of the -Y face, moved off the centre line
    EXPECT_EQ(p.Y, -1.0);
    EXPECT_EQ(p.Z, 0.1);

    TDice turned;
    turned.StartAngles = {0.3, 0.5, 0.7};
    turned.Launch();
    int lowest = 1;
    for (int k = 2; k <= 8; ++k)
        if (turned.Corners[k].Y < turned.Corners[lowest].Y)
            lowest = k;
    const TVector3 q = turned.ContactPoint();
    EXPECT_EQ(q.X, turned.Corners[lowest].X);
    EXPECT_EQ(q.Y, turned.Corners[lowest].Y);
    EXPECT_EQ(q.Z, turned.Corners[lowest].Z);
}

enum class TPose { Flat, SlightlyTilted, OnEdgeAlongX, OnEdgeAlongZ, OnCorner };

struct TRestCase {
    const char* Name;
    TPose Pose;
    bool RestsAtOnce;   // lies flat enough to rest on the first step
};
void PrintTo(const TRestCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TRestCase RestCases[] = {
    {"Flat", TPose::Flat, true},
    {"SlightlyTilted", TPose::SlightlyTilted, true},
    {"BalancedOnAnEdgeAlongX", TPose::OnEdgeAlongX, false},
    {"BalancedOnAnEdgeAlongZ", TPose::OnEdgeAlongZ, false},
    {"StandingOnACorner", TPose::OnCorner, false},
};

class DieRest : public DicePhysics, public testing::WithParamInterface<TRestCase> {};

TEST_P(DieRest, ComesOnlyWhenTheDieLiesFlatAndShowsAFace)
{
    const TRestCase& c = GetParam();
    TDice& die = PlaceSettledDie(1, 0, 0);
    for (int k = 1; k <= 8; ++k) {
        switch (c.Pose) {
        case TPose::Flat: break;
        case TPose::SlightlyTilted: RotateAboutX(die.Corners[k], 0.02); break;
        case TPose::OnEdgeAlongX: RotateAboutX(die.Corners[k], QuarterTurn / 2); break;
        case TPose::OnEdgeAlongZ: RotateAboutZ(die.Corners[k], QuarterTurn / 2); break;
        case TPose::OnCorner: break;
        }
    }
    if (c.Pose == TPose::OnCorner)
        StandOnCorner(die);
    PutOnFloor(die);

    StepDiceTick(State.Play, State.Timers.DelayTimer);
    EXPECT_EQ(!die.Moving, c.RestsAtOnce);

    ASSERT_GT(TickUntilRest(), 0) << "still moving at the tick limit";
    EXPECT_LT(HeightExtent(State, die), 2.1 * DieHalfSize);
    EXPECT_GE(die.Value(), 1);
    EXPECT_LE(die.Value(), 6);
    EXPECT_EQ(die.Velocity.X, 0.0);
    EXPECT_EQ(die.Velocity.Z, 0.0);
    EXPECT_GE(die.LowestY(), FloorLevel);
}

INSTANTIATE_TEST_SUITE_P(Poses, DieRest, testing::ValuesIn(RestCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(DicePhysics, AFlatDieThatJustLandedRestsOnlyAfterTheSettlingTime)
{
    TDice& die = PlaceSettledDie(1, 0, 0);
    die.AirTime = 0.0;
    PutOnFloor(die);

    ASSERT_GT(TickUntilRest(), 0);
    EXPECT_GT(die.LastTime, 5.0);
}

// A die that a fault keeps moving is stopped in place: flat on the face
// nearest to up, on the floor where it is, or on the rim when held.
struct TSettleCase {
    const char* Name;
    TVector3 Angles;   // turns about X, Z and Y, as a launch applies them
};
void PrintTo(const TSettleCase& Case, std::ostream* Out) { *Out << Case.Name; }

const TSettleCase SettleCases[] = {
    {"AlreadyFlat", {0, 0, 0}},
    {"AFewDegreesOffFlat", {0.1, -0.05, 0.7}},
    {"BalancedOnAnEdgeTippedTowardOne", {QuarterTurn / 2 + 0.1, 0, 0}},
    {"StandingOnACorner", {0.6155, QuarterTurn / 2, 0.3}},
    {"UpsideDownAndSkewed", {2 * QuarterTurn - 0.2, 0.15, 1.0}},
};

// The pips of the face whose middle stands highest: the face nearest to up.
int HighestFace(const TDice& Die)
{
    int pips = 0;
    double highest = -10;
    for (int pair = 1; pair <= 3; ++pair) {
        for (const TFaceInfo& face : DieFaces[pair]) {
            double middle = 0;
            for (const int k : face.Corners)
                middle += Die.Corners[k].Y / 4;
            if (middle > highest) {
                highest = middle;
                pips = face.Pips;
            }
        }
    }
    return pips;
}

class DieSettle : public DicePhysics, public testing::WithParamInterface<TSettleCase> {};

TEST_P(DieSettle, LiesFlatOnTheFaceNearestToUpWhereItWas)
{
    const TSettleCase& c = GetParam();
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held" : "in the tray");
        TDice& die = PlaceDie(1, {40, -120, -60});
        die.StartAngles = c.Angles;
        die.Launch();
        die.Velocity = {5, -3, 2};
        die.Spin = {1, 2, 3};
        die.Held = held;
        const int faceUp = HighestFace(die);

        die.SettleWhereItLies();

        EXPECT_FALSE(die.Moving);
        EXPECT_EQ(VectorLength(die.Velocity), 0.0);
        EXPECT_NEAR(HeightExtent(State, die), 2 * DieHalfSize, Tolerance);
        EXPECT_EQ(die.Value(), faceUp);
        EXPECT_EQ(die.Position.X, 40);
        EXPECT_EQ(die.Position.Z, -60);
        if (held)
            EXPECT_EQ(die.Position.Y, -120);
        else
            EXPECT_NEAR(die.LowestY(), FloorLevel + 0.01, Tolerance);
        // Still a whole cube: opposite corners an edge's diagonal apart.
        EXPECT_NEAR(Distance(die.Corners[1], die.Corners[7]), 2 * std::sqrt(3.0), Tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, DieSettle, testing::ValuesIn(SettleCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- Whole throws ------------------------------------------------------------

// Everything the tray must hold true of every die after every tick.
class TTrayWatch {
public:
    void operator()(const TGameInPlay& Play)
    {
        for (int i = 1; i <= DiceCount; ++i) {
            const TDice& die = *Play.Dice[i];
            if (!IsFinite(die))
                Report(Play, i, "a coordinate is not finite");
            else if (std::abs(die.Position.X) > TrayMaxX
                     || std::abs(die.Position.Z) > TrayMaxZ)
                Report(Play, i, "the centre left the tray sideways");
            else if (die.Position.Y < FloorLevel)
                Report(Play, i, "the centre sank below the floor");
        }
    }

    int Faults = 0;
    std::string FirstFault;

private:
    void Report(const TGameInPlay& Play, int Index, const char* What)
    {
        if (Faults++ == 0) {
            const TDice& die = *Play.Dice[Index];
            std::ostringstream text;
            text << "die " << Index << " at clock " << Play.SimTime << ": " << What << " ("
                 << die.Position.X << ", " << die.Position.Y << ", " << die.Position.Z << ")";
            FirstFault = text.str();
        }
    }
};

TEST(DiceThrows, TenThousandSeededThrowsComeToRestInsideTheTrayOnAFace)
{
    constexpr int Throws = 10000;
    constexpr int TickLimit = 5000;   // 500 clock units; throws rest within about 100
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host, 20240611);

    TTrayWatch watch;
    int unfinished = 0;
    int badValues = 0;
    std::array<int, 7> faceCounts{};
    for (int n = 0; n < Throws; ++n) {
        const TThrowResult result = RunThrowToRest(state, FixedTickLength, TickLimit, std::ref(watch));
        if (!result.CameToRest) {
            ++unfinished;
            continue;
        }
        for (int i = 1; i <= DiceCount; ++i) {
            const int value = result.Values[i];
            if (value < 1 || value > 6)
                ++badValues;
            else
                ++faceCounts[value];
        }
    }

    EXPECT_EQ(unfinished, 0);
    EXPECT_EQ(watch.Faults, 0) << watch.FirstFault;
    EXPECT_EQ(badValues, 0);
    // A coarse check of fairness: with 50,000 dice a fair face comes up
    // 8,333 times give or take 83; a tenth off is far beyond chance.
    const double expected = Throws * DiceCount / 6.0;
    for (int face = 1; face <= 6; ++face)
        EXPECT_NEAR(faceCounts[face], expected, expected / 10) << "face " << face;
}

// The longest step real throws take, a die's idle time when it is knocked
// awake included, at the headless tick and at the longest tick the window
// takes: far below LongestDieStep, which therefore never changes a throw.
TEST(DiceThrows, NoThrowStepsALongerTimeThanTheLongestDieStep)
{
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host, 4711);
    for (const double tickLength : {FixedTickLength, MaxClockAdvance}) {
        double longest = 0.0;
        std::array<double, DiceCount + 1> lastTimes{};
        const TTickObserver watch = [&](const TGameInPlay& Play) {
            for (int i = 1; i <= DiceCount; ++i) {
                longest = std::max(longest, Play.Dice[i]->LastTime - lastTimes[i]);
                lastTimes[i] = Play.Dice[i]->LastTime;
            }
        };
        for (int n = 0; n < 2000; ++n) {
            lastTimes.fill(0.0);   // the throw's dice are new, their clocks at 0
            ASSERT_TRUE(RunThrowToRest(state, tickLength, DefaultTickLimit, watch).CameToRest);
        }
        EXPECT_GT(longest, 5 * tickLength) << "some die was knocked awake after lying idle";
        EXPECT_LT(longest, LongestDieStep / 10) << "tick " << tickLength;
    }
}

TEST(DiceThrows, TheSameSeedReplaysTheSameThrows)
{
    auto run = [](std::array<double, 4>& Digest) {
        TGameState state;
        InitTestState(state, nullptr, 777);
        Digest = {};
        for (int n = 0; n < 50; ++n) {
            const TThrowResult result = RunThrowToRest(state);
            Digest[0] += result.Ticks;
            Digest[1] += result.Values[1] + 10 * result.Values[5];
            Digest[2] += state.Play.Dice[3]->Position.X * (n + 1);
            Digest[3] += state.Play.Dice[4]->Corners[2].Y * (n + 1);
        }
    };
    std::array<double, 4> first, second;
    run(first);
    run(second);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first[i], second[i]) << "digest " << i;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
