#include "dice/Dice.h"
#include "game/DrawnReach.h"
#include "game/TrayGeometry.h"
#include "support/TestState.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class DiceDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        for (int slot = 1; slot <= 6; ++slot) {
            // Each face slot in its own colour; the top-left pixel carries the outline colour.
            QImage face(16, 16, QImage::Format_RGB32);
            face.fill(qRgb(40 * slot, 255 - 30 * slot, 100));
            face.setPixel(0, 0, qRgb(10, 10, 10));
            State.Theme.FaceBitmaps[slot] = face;
        }
        Die.SetPosition({0, double(FloorLevel + DieHalfSize), 0});
    }

    QImage Frame()
    {
        QImage frame(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
        frame.fill(Qt::black);
        return frame;
    }

    TGameState State;
    TDice Die;
};

TEST_F(DiceDrawingTest, AnUnturnedDieShowsItsTopMostlyAndTwoThinSides)
{
    EXPECT_EQ(Die.NearestCorner(CameraView(State)), 1);
    const TVisibleFaces faces = Die.BuildFaces(SceneView(State), 1);
    EXPECT_EQ(faces[1].Slot, 1);   // +Z, one pip
    EXPECT_EQ(faces[2].Slot, 3);   // +X, two pips
    EXPECT_EQ(faces[3].Slot, 5);   // +Y, three pips
    EXPECT_TRUE(Die.FirstFaceVisible[1] && Die.FirstFaceVisible[2] && Die.FirstFaceVisible[3]);
    auto area = [](const TVisibleFace& Face) {
        const QPoint a = Face.Polygon[1] - Face.Polygon[0];
        const QPoint b = Face.Polygon[3] - Face.Polygon[0];
        return std::abs(a.x() * b.y() - a.y() * b.x());
    };
    EXPECT_GT(area(faces[3]), 10 * area(faces[1]));
    EXPECT_GT(area(faces[1]), area(faces[2]));
}

TEST_F(DiceDrawingTest, TheOppositeCornerShowsTheOppositeFaces)
{
    const TVisibleFaces faces = Die.BuildFaces(SceneView(State), 7);
    EXPECT_EQ(faces[1].Slot, 2);
    EXPECT_EQ(faces[2].Slot, 4);
    EXPECT_EQ(faces[3].Slot, 6);
    EXPECT_FALSE(Die.FirstFaceVisible[1] || Die.FirstFaceVisible[2] || Die.FirstFaceVisible[3]);
}

TEST_F(DiceDrawingTest, EqualDepthsKeepTheLowerCorner)
{
    // Looking straight down with no turn: corners 1, 2, 5 and 6 are all on top.
    State.View.Azimuth = 0;
    State.View.Elevation = -M_PI / 2;
    EXPECT_EQ(Die.NearestCorner(CameraView(State)), 1);
}

TEST_F(DiceDrawingTest, DrawnTopFaceIsLitByTheCameraLight)
{
    QImage frame = Frame();
    QPainter canvas(&frame);
    Die.Draw(SceneView(State), State.Theme.FaceBitmaps, CacheOf(State.Caches.ShadeCache), canvas);
    canvas.end();
    const QPoint centre = ProjectPoint(CameraView(State), 0, FloorLevel + 2 * DieHalfSize, 0);
    const TVisibleFaces faces = Die.BuildFaces(SceneView(State), 1);
    const TColor expected = ShadeColor(RGB(200, 105, 100), faces[3].Shade, State.Light.LightColor, State.Light.AmbientColor);
    EXPECT_EQ(QColor(frame.pixel(centre)), ToQColor(expected));
}

TEST_F(DiceDrawingTest, HitTestCoversTheDieAndNothingBeside)
{
    const QPoint centre = ProjectPoint(CameraView(State), Die.Position.X, Die.Position.Y, Die.Position.Z);
    EXPECT_TRUE(Die.HitTest(SceneView(State), centre.x(), centre.y()));
    EXPECT_FALSE(Die.HitTest(SceneView(State), centre.x() + 40, centre.y()));
    EXPECT_FALSE(Die.HitTest(SceneView(State), centre.x(), centre.y() - 40));

    // A held die on the wall top is tested the same way, where it stands.
    Die.Held = true;
    Die.SetPosition({-140, -210, -320});
    const QPoint held = ProjectPoint(CameraView(State), -140, -210, -320);
    EXPECT_TRUE(Die.HitTest(SceneView(State), held.x(), held.y()));
    EXPECT_FALSE(Die.HitTest(SceneView(State), centre.x(), centre.y()));
}

TEST_F(DiceDrawingTest, ShadowIsDarkerTheLowerTheDie)
{
    State.Play.Dice[1] = TDice();
    TDice& die = *State.Play.Dice[1];
    struct Case {
        double Height;
        int Multiplier;   // 128 + 127 * factor, half to even
    };
    for (const Case c : {Case{-285, 169}, Case{0, 230}}) {
        die.SetPosition({0, c.Height, 0});
        QImage frame = Frame();
        QPainter canvas(&frame);
        DrawShadow(SceneView(State), State.Theme.FloorColor, *State.Play.Dice[1], canvas);
        canvas.end();
        const TVector3 centre = ShadowPoint(SceneView(State).Light, die.Position);
        const QPoint at = ProjectPoint(CameraView(State), centre.X, FloorLevel, centre.Z);
        EXPECT_EQ(QColor(frame.pixel(at)), QColor(0, 128 * c.Multiplier / 255, 0)) << "height " << c.Height;
    }
}

TEST_F(DiceDrawingTest, NoShadowWhenItsCentreFallsBeyondAWallOrTheDieIsHeld)
{
    State.Play.Dice[1] = TDice();
    TDice& die = *State.Play.Dice[1];
    const QImage empty = Frame();

    die.SetPosition({0, -285, 299});   // centre's shadow reaches past +Z
    ASSERT_GT(ShadowPoint(SceneView(State).Light, die.Position).Z, TrayMaxZ);
    EXPECT_FALSE(die.ShadowRegion(SceneView(State)).has_value());

    die.SetPosition({0, -285, 0});
    die.Held = true;
    QImage frame = Frame();
    QPainter canvas(&frame);
    DrawShadow(SceneView(State), State.Theme.FloorColor, *State.Play.Dice[1], canvas);
    canvas.end();
    EXPECT_EQ(frame, empty);

    State.Light.LightDirection = {0, 0, -1};
    EXPECT_FALSE(die.ShadowRegion(SceneView(State)).has_value());
}

// A die flung past any screen, or to no number at all, as a damaged game
// could leave it: its bounds stay whole rectangles far outside the client,
// or none, and no int overflows on the way (the sanitizer build says so).
TEST_F(DiceDrawingTest, ScreenBoundsOfADieFarAwayOrNowhereNeitherOverflowNorMeetTheClient)
{
    constexpr double Huge = 1e300;
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Infinity = std::numeric_limits<double>::infinity();
    struct TFarCase {
        const char* Name;
        TVector3 Position;
        bool Nowhere;
    };
    const TFarCase cases[] = {
        {"far along +X", {Huge, -285, 0}, false},
        {"far along -X", {-Huge, -285, 0}, false},
        {"far above", {0, Huge, 0}, false},
        {"far along -Z", {0, -285, -Huge}, false},
        {"past an int's pixels", {4e9, -285, 4e9}, false},
        {"at infinity", {Infinity, -285, 0}, true},
        {"at NaN", {NaN, -285, 0}, true},
        {"at NaN in height", {0, NaN, 0}, true},
    };
    const QRect client(0, 0, State.Frame.ClientW, State.Frame.ClientH);
    for (const TFarCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Die.Position = c.Position;
        const QRect bounds = Die.ScreenBounds(CameraView(State));
        if (c.Nowhere) {
            EXPECT_TRUE(bounds.isEmpty());
            continue;
        }
        EXPECT_LE(bounds.left(), bounds.right());
        EXPECT_LE(bounds.top(), bounds.bottom());
        EXPECT_FALSE(bounds.intersects(client));
        // Far enough from an int's ends that grown, joined and measured
        // rectangles stay whole numbers.
        for (const int edge : {bounds.left(), bounds.right(), bounds.top(), bounds.bottom()})
            EXPECT_LT(std::abs(edge), 1 << 25) << edge;
    }

    // And a die in the tray keeps the bounds of its projected corners.
    Die.SetPosition({40, double(FloorLevel + DieHalfSize), -30});
    QRect corners;
    for (int k = 1; k <= 8; ++k)
        corners |= QRect(Die.ProjectCorner(CameraView(State), Die.Corners[k]), QSize(1, 1));
    EXPECT_EQ(Die.ScreenBounds(CameraView(State)), corners.adjusted(-DrawnReach, -DrawnReach, DrawnReach, DrawnReach));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
