#include "support/TestState.h"
#include "rules/StartUpValues.h"
#include "view3d/Camera.h"
#include "game/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Tolerance = 1e-12;

void ExpectVector(TVector3 Actual, TVector3 Expected, double Within = Tolerance)
{
    EXPECT_NEAR(Actual.X, Expected.X, Within);
    EXPECT_NEAR(Actual.Y, Expected.Y, Within);
    EXPECT_NEAR(Actual.Z, Expected.Z, Within);
}

TEST(Vectors, SubtractionGoesFromTheFirstPointToTheSecond)
{
    ExpectVector(VectorSub({1, 2, 3}, {4, 6, 8}), {3, 4, 5});
}

TEST(Vectors, CrossProductIsRightHanded)
{
    ExpectVector(VectorCross({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
    ExpectVector(VectorCross({0, 1, 0}, {1, 0, 0}), {0, 0, -1});
}

TEST(Vectors, FaceLightFactorCases)
{
    const TVector3 down{0, -1, 0};
    // The top face of the unit die in drawing order (6, 5, 1, 2) has its
    // normal pointing down into the die, along a light falling straight down.
    EXPECT_DOUBLE_EQ(FaceLightFactor({-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, down), 1.0);
    // The +Z side face (2, 1, 4, 3) is grazed.
    EXPECT_DOUBLE_EQ(FaceLightFactor({-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, down), 0.0);
    // The bottom face (3, 4, 8, 7) is turned away: zero, never negative.
    EXPECT_DOUBLE_EQ(FaceLightFactor({-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, down), 0.0);
    // Degenerate face or light: fully lit, no division by zero.
    EXPECT_DOUBLE_EQ(FaceLightFactor({1, 1, 1}, {1, 1, 1}, {1, -1, 1}, down), 1.0);
    EXPECT_DOUBLE_EQ(FaceLightFactor({-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {0, 0, 0}), 1.0);
    // Head-on at 45 degrees: the cosine.
    EXPECT_NEAR(FaceLightFactor({-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {0, -1, -1}), std::sqrt(0.5), Tolerance);
}

TEST(Camera, ElementaryRotationsTurnInTheirOwnSenses)
{
    TVector3 v{1, 0, 0};
    RotateAboutZ(v, M_PI / 2);
    ExpectVector(v, {0, 1, 0});   // +X toward +Y
    v = {0, 0, 1};
    RotateAboutX(v, M_PI / 2);
    ExpectVector(v, {0, 1, 0});   // +Z toward +Y, against the right-hand rule
    v = {1, 0, 0};
    RotateAboutY(v, M_PI / 2);
    ExpectVector(v, {0, 0, 1});   // +X toward +Z, against the right-hand rule
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { InitTestState(State); }
    TGameState State;
};

TEST_F(CameraTest, ProjectionWithALevelCameraPutsTheOriginRightOfCentre)
{
    State.View.Azimuth = 0;
    State.View.Elevation = 0;
    EXPECT_EQ(ProjectPoint(CameraView(State), 0, 0, 0), QPoint(500, 270));
    EXPECT_EQ(ProjectPoint(CameraView(State), 100, 50, 0), QPoint(580, 230));
}

TEST_F(CameraTest, DefaultCameraProjectsTheFloorCorners)
{
    const double f = FloorLevel;
    EXPECT_EQ(ProjectPoint(CameraView(State), 300, f, 300), QPoint(736, 532));
    EXPECT_EQ(ProjectPoint(CameraView(State), -300, f, 300), QPoint(256, 524));
    EXPECT_EQ(ProjectPoint(CameraView(State), -300, f, -300), QPoint(264, 45));
    EXPECT_EQ(ProjectPoint(CameraView(State), 300, f, -300), QPoint(744, 54));
}

TEST_F(CameraTest, ProjectionRoundsHalvesToEven)
{
    State.View.Azimuth = 0;
    State.View.Elevation = 0;
    State.View.Scale = 1.0;
    EXPECT_EQ(ProjectPoint(CameraView(State), 0.5, 0, 0).x(), 500);    // 500.5
    EXPECT_EQ(ProjectPoint(CameraView(State), 1.5, 0, 0).x(), 502);    // 501.5
    EXPECT_EQ(ProjectPoint(CameraView(State), -0.5, 0, 0).x(), 500);   // 499.5
    EXPECT_EQ(ProjectPoint(CameraView(State), 0, 0.5, 0).y(), 270);   // 269.5
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST_F(CameraTest, LightFollowsTheCamera)
{
    ExpectVector(State.Light.LightDirection, {0.0160, -1.0754, 0.9183}, 5e-5);
    for (double azimuth : {0.0, 1.0, 3.5, 6.2}) {
        for (double elevation : {0.0, -0.7, -1.5}) {
            State.View.Azimuth = azimuth;
            State.View.Elevation = elevation;
            UpdateLight(State.Light, CameraView(State));
            ExpectVector(ToViewSpace(CameraView(State), State.Light.LightDirection), {0, -1, -1});
        }
    }
}

TEST_F(CameraTest, DepthGrowsTowardTheViewer)
{
    // The default camera looks almost straight down: higher is nearer, and
    // +Z is drawn lower in the window.
    EXPECT_GT(ToViewSpace(CameraView(State), {0, 10, 0}).Z, ToViewSpace(CameraView(State), {0, 0, 0}).Z);
    EXPECT_GT(ProjectPoint(CameraView(State), 0, -300, 100).y(), ProjectPoint(CameraView(State), 0, -300, 0).y());
    EXPECT_LT(ProjectPoint(CameraView(State), 0, -200, 0).y(), ProjectPoint(CameraView(State), 0, -300, 0).y());
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
