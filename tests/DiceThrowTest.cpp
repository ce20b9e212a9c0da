#include "rules/GameState.h"
#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "game/Angles.h"
#include "support/TestState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace {

class DiceThrowSetUp : public testing::Test {
protected:
    void SetUp() override { InitTestState(State); }
    TGameState State;
};

TEST_F(DiceThrowSetUp, StartPositionsHangAboveTheFloorInsideTheWallsAndApart)
{
    for (int i = 1; i <= DiceCount; ++i) {
        const TVector3 p = StartPosition(i);
        EXPECT_EQ(p.Y - FloorLevel, 300) << "die " << i;
        EXPECT_LT(std::abs(p.X) + DieRadius, TrayMaxX) << "die " << i;
        EXPECT_LT(std::abs(p.Z) + DieRadius, TrayMaxZ) << "die " << i;
        for (int j = i + 1; j <= DiceCount; ++j)
            EXPECT_GE(VectorLength(VectorSub(p, StartPosition(j))), 2 * DieHalfSize)
                << "dice " << i << " and " << j << " would collide before the throw";
    }
}

TEST_F(DiceThrowSetUp, GivesAFreshDieAtItsStartPositionNotYetMoving)
{
    for (int i = 1; i <= DiceCount; ++i) {
        const auto die = SetUpThrownDie(State.Random, i);
        const TVector3 start = StartPosition(i);
        EXPECT_EQ(die.Index, i);
        EXPECT_EQ(die.Position.X, start.X);
        EXPECT_EQ(die.Position.Z, start.Z);
        EXPECT_EQ(die.PrevPosition.X, 0.0);   // placed through SetPosition
        EXPECT_FALSE(die.Moving);
        EXPECT_FALSE(die.Held);
        EXPECT_FALSE(die.OnFloor);
        EXPECT_EQ(die.LastTime, 0.0);
        EXPECT_EQ(die.Value(), 3);            // corners not yet turned
    }
}

// Whole numbers behind the drawn values, and whether both ends were seen.
struct TRangeTracker {
    int Low, High;
    bool SeenLow = false, SeenHigh = false, OutOfRange = false, NotWhole = false;

    void Add(double Units)
    {
        const double rounded = std::round(Units);
        if (std::abs(Units - rounded) > 1e-9)
            NotWhole = true;
        if (rounded < Low || rounded > High)
            OutOfRange = true;
        SeenLow = SeenLow || rounded == Low;
        SeenHigh = SeenHigh || rounded == High;
    }
    bool Covered() const { return SeenLow && SeenHigh && !OutOfRange && !NotWhole; }
};

TEST_F(DiceThrowSetUp, DrawsEveryValueInItsRangeAndReachesBothEnds)
{
    TRangeTracker spinTenths{-100, 99};
    TRangeTracker angleDegrees{0, 359};
    // The middle (Z) angle: its sine in 360 even steps from -1 to 1, each
    // taken at its centre, so (sine + 1) * 180 - 0.5 is the step 0 ... 359.
    TRangeTracker middleSineSteps{0, 359};
    TRangeTracker sideways{-15, 14};
    TRangeTracker downward{-4, 0};
    for (int n = 0; n < 4000; ++n) {
        const auto die = SetUpThrownDie(State.Random, 1 + n % DiceCount);
        for (const double s : {die.Spin.X, die.Spin.Y, die.Spin.Z})
            spinTenths.Add(s * 10);
        for (const double a : {die.StartAngles.X, die.StartAngles.Y})
            angleDegrees.Add(a * 180 / Pi);
        middleSineSteps.Add((std::sin(die.StartAngles.Z) + 1) * 180 - 0.5);
        sideways.Add(die.Velocity.X);
        sideways.Add(die.Velocity.Z);
        downward.Add(die.Velocity.Y);
    }
    EXPECT_TRUE(spinTenths.Covered());
    EXPECT_TRUE(angleDegrees.Covered());
    EXPECT_TRUE(middleSineSteps.Covered());
    EXPECT_TRUE(sideways.Covered());
    EXPECT_TRUE(downward.Covered());
}

TEST_F(DiceThrowSetUp, DrawsSpinThenAnglesThenVelocityEachInXYZOrder)
{
    // A replay depends on this order, so a copy of the generator must give
    // the same values drawn one after another.
    TRandomSource replay = State.Random;
    const auto die = SetUpThrownDie(State.Random, 2);

    EXPECT_EQ(die.Spin.X, (replay.r(200) - 100) / 10.0);
    EXPECT_EQ(die.Spin.Y, (replay.r(200) - 100) / 10.0);
    EXPECT_EQ(die.Spin.Z, (replay.r(200) - 100) / 10.0);
    EXPECT_EQ(die.StartAngles.X, replay.r(360) * Pi / 180.0);
    EXPECT_EQ(die.StartAngles.Y, replay.r(360) * Pi / 180.0);
    EXPECT_EQ(die.StartAngles.Z, std::asin((2.0 * replay.r(360) + 1.0) / 360.0 - 1.0));
    EXPECT_EQ(die.Velocity.X, replay.r(30) - 15);
    EXPECT_EQ(die.Velocity.Y, -replay.r(5));
    EXPECT_EQ(die.Velocity.Z, replay.r(30) - 15);
}

// Chi-square of counts against equal shares.
double ChiSquare(const std::vector<int>& Counts)
{
    double total = 0;
    for (const int count : Counts)
        total += count;
    const double expected = total / double(Counts.size());
    double sum = 0;
    for (const int count : Counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// A launched die's orientation must be equally likely to be any orientation.
// Two consequences are checked over many seeded set-ups: each face is the one
// nearest to pointing up equally often, and the height of the tip of each of
// the die's axes is spread evenly over -1 ... 1 (as a point drawn evenly on a
// sphere has its height). The old three evenly drawn angles stood the 2-5
// axis upright far too often and fail both by a wide margin.
TEST_F(DiceThrowSetUp, LaunchedDiceTakeEveryOrientationEquallyOften)
{
    constexpr int Throws = 60000;
    constexpr int HeightBins = 10;
    // Chi-square a fair draw exceeds with probability 0.001: 5 and 9 degrees of freedom.
    constexpr double FacesCritical = 20.52, HeightsCritical = 27.88;

    std::vector<int> faceUp(6, 0);
    std::array<std::vector<int>, 3> heights;
    heights.fill(std::vector<int>(HeightBins, 0));
    // The die's axes from its corners: corner 1 is (+1, +1, +1), corner 2
    // differs from it in X, corner 4 in Y, corner 5 in Z. The faces at the
    // ends of each axis, + first, by their pips.
    const std::array<std::pair<int, int>, 3> axisCorners{{{1, 2}, {1, 4}, {1, 5}}};
    const std::array<std::pair<int, int>, 3> axisFaces{{{2, 5}, {3, 4}, {1, 6}}};
    for (int n = 0; n < Throws; ++n) {
        auto die = SetUpThrownDie(State.Random, 1 + n % DiceCount);
        die.Launch();
        int upAxis = 0;
        double upHeight = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const auto [from, to] = axisCorners[axis];
            const double height = (die.Corners[from].Y - die.Corners[to].Y) / 2;
            heights[axis][std::min(HeightBins - 1, int((height + 1) / 2 * HeightBins))]++;
            if (std::abs(height) > std::abs(upHeight)) {
                upAxis = axis;
                upHeight = height;
            }
        }
        const int pips = upHeight > 0 ? axisFaces[upAxis].first : axisFaces[upAxis].second;
        faceUp[pips - 1]++;
    }
    EXPECT_LT(ChiSquare(faceUp), FacesCritical) << "faces up 1..6: " << testing::PrintToString(faceUp);
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_LT(ChiSquare(heights[axis]), HeightsCritical)
            << "axis " << "XYZ"[axis] << " heights: " << testing::PrintToString(heights[axis]);
}

TEST(DiceThrowSeeding, ASeededStateIsNotReseededFromTheClock)
{
    TGameState first, second;
    InitTestState(first, nullptr, 99);
    InitTestState(second, nullptr, 99);
    for (int i = 1; i <= DiceCount; ++i) {
        const auto a = SetUpThrownDie(first.Random, i);
        const auto b = SetUpThrownDie(second.Random, i);
        EXPECT_EQ(a.Spin.X, b.Spin.X);
        EXPECT_EQ(a.StartAngles.Z, b.StartAngles.Z);
        EXPECT_EQ(a.Velocity.Z, b.Velocity.Z);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
