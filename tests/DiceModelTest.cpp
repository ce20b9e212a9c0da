/*
 * Checks a single die on its own: which pips it reports for a pose, what a launch changes, and how
 * a move is recorded. Each test builds its own TDice, poses it by turning the corners directly or
 * through StartAngles and Launch, then reads the fields back. No die is shared, so the tests may
 * run in any order.
 */
#include "dice/Dice.h"
#include "game/Angles.h"
#include "support/DieFixtures.h"
#include "view3d/Camera.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr double QuarterTurn = Pi / 2;

using TTurn = void (*)(TVector3&, double);

struct TFaceCase {
    const char* Name;
    TTurn Turn;        // applied to every corner; nullptr leaves the die as built
    double Angle;
    int ExpectedValue;
};
// Must stay in the namespace of TFaceCase, because GoogleTest finds it by argument-dependent
// lookup.
void PrintTo(const TFaceCase& Case, std::ostream* Out) { *Out << Case.Name; }

// The camera's elementary turns: RotateAboutX brings +Z toward +Y and
// RotateAboutZ brings +X toward +Y.
const TFaceCase FaceCases[] = {
    {"AsBuiltShowsPlusY", nullptr, 0.0, 3},
    {"PlusZUp", RotateAboutX, QuarterTurn, 1},
    {"MinusZUp", RotateAboutX, -QuarterTurn, 6},
    {"PlusXUp", RotateAboutZ, QuarterTurn, 2},
    {"MinusXUp", RotateAboutZ, -QuarterTurn, 5},
    {"MinusYUp", RotateAboutX, 2 * QuarterTurn, 4},
};

class DieValue : public testing::TestWithParam<TFaceCase> {};

TEST_P(DieValue, ReadsThePipsOfTheFaceThatPointsUp)
{
    TDice die;
    const TFaceCase& c = GetParam();
    // Corners are numbered from 1, and all eight take the same turn so that the cube stays whole.
    if (c.Turn)
        for (int k = 1; k <= 8; ++k)
            c.Turn(die.Corners[k], c.Angle);
    EXPECT_EQ(die.Value(), c.ExpectedValue);
}

INSTANTIATE_TEST_SUITE_P(SixFaces, DieValue, testing::ValuesIn(FaceCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(DieValueOffFace, IsZeroForADieStandingOnACorner)
{
    TDice die;
    StandOnCorner(die);
    // Corners lie at +-1 on each axis, so an upright one stands at the square root of 3, about
    // 1.732. A wrong pose ends the test here.
    ASSERT_GT(die.Corners[1].Y, 1.7);   // corner 1 straight above the centre
    EXPECT_EQ(die.Value(), 0);
}

TEST(DieLaunch, LeavesAHeldDieAsItWas)
{
    TDice die;
    die.Held = true;
    // Nonzero angles, so that a launch that ignored Held would show in the corners.
    die.StartAngles = {0.3, 1.1, 2.0};
    const auto cornersBefore = die.Corners;

    die.Launch();

    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(die.Corners[k].X, cornersBefore[k].X) << "corner " << k;
        EXPECT_EQ(die.Corners[k].Y, cornersBefore[k].Y) << "corner " << k;
        EXPECT_EQ(die.Corners[k].Z, cornersBefore[k].Z) << "corner " << k;
    }
    EXPECT_FALSE(die.Moving);
}

TEST(DieLaunch, TurnsAFreeDieAndSetsItMovingWithoutTouchingItsMotion)
{
    TDice die;
    die.StartAngles = {QuarterTurn, 0.0, 0.0};
    die.Position = {1, 2, 3};
    die.Velocity = {4, 5, 6};
    die.Spin = {7, 8, 9};
    die.LastTime = 1.5;

    die.Launch();

    EXPECT_TRUE(die.Moving);
    EXPECT_EQ(die.Value(), 1);   // a quarter turn about X brings +Z up
    EXPECT_EQ(die.Position.Y, 2);
    EXPECT_EQ(die.Velocity.Z, 6);
    EXPECT_EQ(die.Spin.X, 7);
    EXPECT_EQ(die.LastTime, 1.5);
}

TEST(DieSetPosition, RemembersThePlaceBeforeTheLastMove)
{
    TDice die;
    die.SetPosition({10, 20, 30});
    // This second move must replace the remembered place with (10, 20, 30), where the first one
    // ended.
    die.SetPosition({-5, 0, 7});

    EXPECT_EQ(die.Position.X, -5);
    EXPECT_EQ(die.Position.Z, 7);
    EXPECT_EQ(die.PrevPosition.X, 10);
    EXPECT_EQ(die.PrevPosition.Y, 20);
    EXPECT_EQ(die.PrevPosition.Z, 30);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
