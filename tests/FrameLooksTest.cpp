#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "rules/GameTick.h"
#include "rules/StartUpValues.h"
#include "scene/DieLook.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"
#include "view3d/Shading.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

// A tray frame is drawn from its looks alone, so that the looks that decide
// whether and where a frame is drawn again are what it draws. These tests
// change one thing the frame shows and compare the frame composed over the
// one before with the same frame drawn whole from scratch: whatever the
// looks missed would stand stale in the first.

namespace {

constexpr TVector3 OnTheFloor(double X, double Z) { return {X, FloorLevel + DieHalfSize, Z}; }

class FrameLooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        ApplyPlainPictures(State);
        // Faces whose every texel differs, and each slot in colours of its
        // own: two dice overlapping show which of them is in front.
        for (int slot = 1; slot <= 6; ++slot) {
            QImage face(16, 16, QImage::Format_RGB32);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    face.setPixel(x, y, qRgb(40 * slot, 16 * x, 16 * y));
            State.Theme.FaceBitmaps[slot] = face;
        }
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names[1] = "Ann";
        setup.Names[2] = "Bob";
        StartGame(State, setup);
    }

    // The tick that hands the frame the dice as they lie, with the depth
    // keys Depth for their drawing order.
    TGameTick TickWithDepth(const std::array<double, DiceCount + 1>& Depth) const
    {
        TGameTick tick;
        for (int i = 1; i <= DiceCount; ++i)
            tick.Before[i] = *State.Play.Dice[i];
        tick.Step.Depth = Depth;
        return tick;
    }

    // The frame of Tick, composed over the frame shown before, or drawn
    // whole as though nothing were shown.
    QImage Composed(const TGameTick* Tick)
    {
        ComposeGameFrame(State, Tick);
        return State.Frame.BackBuffer.copy();
    }
    QImage DrawnWhole(const TGameTick* Tick)
    {
        State.Caches.ShownFrame.reset();
        return Composed(Tick);
    }

    TRecordingHost Host;
    TGameState State;
};

// The step measures the dice's depth before it settles any still moving at
// the deadline, so one tick may order the very dice of the tick before
// otherwise. Where two of them overlap, the frame follows the order given.
TEST_F(FrameLooks, TheDrawingOrderAloneChangingRedrawsTheDiceItSwaps)
{
    const std::array<TVector3, DiceCount + 1> places{
        {{}, OnTheFloor(0, 0), OnTheFloor(14, 10), OnTheFloor(-200, -200), OnTheFloor(200, -200), OnTheFloor(-200, 200)}};
    for (int i = 1; i <= DiceCount; ++i)
        State.Play.Dice[i]->SetPosition(places[i]);
    const TGameTick oneInFront = TickWithDepth({0, 2, 1, 3, 4, 5});
    const TGameTick twoInFront = TickWithDepth({0, 1, 2, 3, 4, 5});
    const QImage twoInFrontWhole = DrawnWhole(&twoInFront);
    DrawnWhole(&oneInFront);
    const QImage twoInFrontComposed = Composed(&twoInFront);
    ASSERT_FALSE(twoInFrontWhole == DrawnWhole(&oneInFront)) << "the two dice overlap";
    EXPECT_TRUE(twoInFrontComposed == twoInFrontWhole);
}

// The results stand still while nothing they show changes; the line of what
// the records made of the game comes once they are written, after the
// results were first shown.
TEST_F(FrameLooks, TheResultsFollowTheRecordsLineWhileTheyStand)
{
    State.Play.GameOver = true;
    const QString line = "Ann takes 3rd place in the records.";
    State.Records.ResultsLine = line;
    DrawnWhole(nullptr);   // Qt draws a glyph a little differently the first time it meets it
    State.Records.ResultsLine.clear();
    const QImage withoutLine = DrawnWhole(nullptr);
    EXPECT_TRUE(ComposeGameFrame(State, nullptr).isEmpty()) << "nothing changed, nothing is drawn";

    State.Records.ResultsLine = line;
    const QRegion changed = ComposeGameFrame(State, nullptr);
    const QImage withLineComposed = State.Frame.BackBuffer.copy();
    EXPECT_EQ(changed, QRegion(0, 0, State.Frame.ClientW, State.Frame.ClientH));
    const QImage withLineWhole = DrawnWhole(nullptr);
    ASSERT_FALSE(withLineWhole == withoutLine) << "the line shows";
    EXPECT_TRUE(withLineComposed == withLineWhole);
}

// The frame draws, rings, shadows and measures copies of the dice made from
// their looks: the look must hold whatever of a die those read. A die in
// mid-throw has every field of its own set.
TEST_F(FrameLooks, ADieDrawnFromItsLookIsTheDieItself)
{
    State.View.Azimuth = 2.2;
    State.View.Elevation = -0.7;
    UpdateLight(State.Light, CameraView(State));
    State.Options.DrawShadows = true;
    LaunchThrow(State.Play);
    for (int n = 0; n < 12; ++n) {
        Host.Now += 10;
        GameTimerTimer(State);
    }
    State.Play.Dice[4]->Held = true;   // a held die casts no shadow
    const TSceneView view = SceneView(State);
    TShadedPictureCache shades;
    auto drawn = [&](TDice Die) {
        QImage picture(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
        picture.fill(Qt::black);
        QPainter canvas(&picture);
        canvas.setRenderHint(QPainter::SmoothPixmapTransform);
        Die.Draw(view, State.Theme.FaceBitmaps, shades, canvas);
        return picture;
    };
    for (int i = 1; i <= DiceCount; ++i) {
        const TDice& die = *State.Play.Dice[i];
        ASSERT_TRUE(die.Moving) << "die " << i << " is in mid-throw";
        const TDice fromLook = DieOf(LookOf(die));
        EXPECT_EQ(LookOf(fromLook), LookOf(die));
        EXPECT_TRUE(drawn(fromLook) == drawn(die)) << "die " << i;
        EXPECT_EQ(fromLook.ScreenBounds(view.Camera), die.ScreenBounds(view.Camera)) << "die " << i;
        const std::optional<TShadowFill> shadow = ShadowFill(view, State.Theme.FloorColor, die);
        const std::optional<TShadowFill> lookShadow = ShadowFill(view, State.Theme.FloorColor, fromLook);
        ASSERT_EQ(lookShadow.has_value(), shadow.has_value()) << "die " << i;
        EXPECT_EQ(shadow.has_value(), i != 4) << "die " << i;
        if (shadow) {
            EXPECT_EQ(lookShadow->Region, shadow->Region) << "die " << i;
            EXPECT_EQ(lookShadow->Colour, shadow->Colour) << "die " << i;
        }
    }
}

// A saved game keeps which face of each pair every die showed last; the
// frame's drawing of the dice's copies leaves the game's own dice noting it.
TEST_F(FrameLooks, TheGameDiceKeepTheFacesTheFrameShowed)
{
    State.View.Azimuth = 2.5;
    State.View.Elevation = -0.4;
    UpdateLight(State.Light, CameraView(State));
    std::array<std::array<bool, 4>, DiceCount + 1> shown{};
    for (int i = 1; i <= DiceCount; ++i) {
        TDice die = *State.Play.Dice[i];
        die.BuildFaces(SceneView(State), die.NearestCorner(CameraView(State)));
        shown[i] = die.FirstFaceVisible;
        for (int pair = 1; pair <= 3; ++pair)
            State.Play.Dice[i]->FirstFaceVisible[pair] = !shown[i][pair];
    }
    const TGameTick tick = TickWithDepth({0, 1, 2, 3, 4, 5});
    DrawnWhole(&tick);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_EQ(State.Play.Dice[i]->FirstFaceVisible, shown[i]) << "die " << i;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
