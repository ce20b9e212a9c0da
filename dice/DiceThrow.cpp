#include "dice/DiceThrow.h"

#include "dice/Dice.h"
#include "game/Angles.h"
#include "game/GameConstants.h"

#include <QtGlobal>
#include <array>
#include <cmath>

namespace {

// World units; the floor is at Y = -300.
const std::array<TVector3, DiceCount + 1> StartPositions = {{
    {0, 0, 0},                                   // slot 0 unused
    {0, 0, 0},
    {100, 0, 100},
    {100, 0, -100},
    {-100, 0, -100},
    {-100, 0, 100},
}};

// Spin components are drawn in tenths: -10.0 ... 9.9.
constexpr int SpinSteps = 200;
constexpr int SpinOffset = 100;
constexpr double SpinStep = 10.0;   // divisor: tenths to spin units

constexpr int DegreesInTurn = 360;

// Horizontal speeds -15 ... 14, vertical 0 down to -4, world units per clock unit.
constexpr int HorizontalSpeeds = 30;
constexpr int HorizontalOffset = 15;
constexpr int DownwardSpeeds = 5;

double RandomSpin(TRandomSource& Random) { return (Random.r(SpinSteps) - SpinOffset) / SpinStep; }

double RandomAngle(TRandomSource& Random)
{
    return Random.r(DegreesInTurn) * Pi / 180.0;
}

// Launch turns about X, then Z, then Y. Three evenly drawn angles of such a
// sequence crowd the orientations in which the middle turn is near a quarter
// turn (the die's 2-5 axis then stands upright, and those faces came up too
// often). Every orientation is equally likely when the middle angle lies in
// -90 ... 90 degrees with its sine evenly spread, so the sine is drawn in as
// many even steps as there are degrees, centred in each step.
constexpr int MiddleAngleSineSteps = DegreesInTurn;

double RandomMiddleAngle(TRandomSource& Random)
{
    const double sine = (2.0 * Random.r(MiddleAngleSineSteps) + 1.0) / MiddleAngleSineSteps - 1.0;
    return std::asin(sine);
}

} // namespace

TVector3 StartPosition(int Index)
{
    Q_ASSERT(Index >= 1 && Index <= DiceCount);
    return StartPositions[Index];
}

TDice SetUpThrownDie(TRandomSource& Random, int Index)
{
    Q_ASSERT(Index >= 1 && Index <= DiceCount);
    Random.Reseed();

    TDice die;
    die.Index = std::uint8_t(Index);

    // One statement per draw: the order X, Y, Z of spin, then angles, then
    // velocity is what makes a seeded throw replay the same way.
    die.Spin.X = RandomSpin(Random);
    die.Spin.Y = RandomSpin(Random);
    die.Spin.Z = RandomSpin(Random);

    die.StartAngles.X = RandomAngle(Random);
    die.StartAngles.Y = RandomAngle(Random);
    die.StartAngles.Z = RandomMiddleAngle(Random);

    die.Velocity.X = Random.r(HorizontalSpeeds) - HorizontalOffset;
    die.Velocity.Y = -Random.r(DownwardSpeeds);
    die.Velocity.Z = Random.r(HorizontalSpeeds) - HorizontalOffset;

    die.SetPosition(StartPosition(Index));
    return die;
}

void SetUpThrownDice(TDiceSet& Dice, TRandomSource& Random)
{
    for (int i = 1; i <= DiceCount; ++i)
        if (!Dice[i] || !Dice[i]->Held)
            Dice[i] = SetUpThrownDie(Random, i);
}

void LaunchDice(TDiceSet& Dice)
{
    for (int i = 1; i <= DiceCount; ++i)
        Dice[i]->Launch();
}
