#include "dice/DiceThrow.h"

#include "dice/Dice.h"
#include "game/Angles.h"
#include "game/GameState.h"

#include <QtGlobal>
#include <array>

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

} // namespace

TVector3 StartPosition(int Index)
{
    Q_ASSERT(Index >= 1 && Index <= DiceCount);
    return StartPositions[Index];
}

std::unique_ptr<TDice> SetUpThrownDie(TGameState& State, int Index)
{
    Q_ASSERT(Index >= 1 && Index <= DiceCount);
    State.Random.Reseed();

    auto die = std::make_unique<TDice>();
    die->Index = std::uint8_t(Index);

    // One statement per draw: the order X, Y, Z of spin, then angles, then
    // velocity is what makes a seeded throw replay the same way.
    die->Spin.X = RandomSpin(State.Random);
    die->Spin.Y = RandomSpin(State.Random);
    die->Spin.Z = RandomSpin(State.Random);

    die->StartAngles.X = RandomAngle(State.Random);
    die->StartAngles.Y = RandomAngle(State.Random);
    die->StartAngles.Z = RandomAngle(State.Random);

    die->Velocity.X = State.Random.r(HorizontalSpeeds) - HorizontalOffset;
    die->Velocity.Y = -State.Random.r(DownwardSpeeds);
    die->Velocity.Z = State.Random.r(HorizontalSpeeds) - HorizontalOffset;

    die->SetPosition(StartPosition(Index));
    return die;
}
