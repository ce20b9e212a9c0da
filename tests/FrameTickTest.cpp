#include "dice/Dice.h"
#include "dice/DiceThrow.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/StartUpValues.h"
#include "scene/BackBuffer.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "scene/TrayWalls.h"
#include "scene/WallLayers.h"
#include "support/DiceFixtures.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"
#include "view3d/Camera.h"
#include "view3d/Shading.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <tuple>

#include <cmath>

namespace {

TEST(TrayWalls, FarAndNearWallsFollowTheAzimuth)
{
    struct Case {
        double Azimuth;
        TWall FarZ, FarX, NearZ, NearX;
    };
    const double justAbovePi = std::nextafter(M_PI, 4.0);
    const Case cases[] = {
        {0.0, wFarMinZ, wFarMinX, wNearMaxZ, wNearMaxX},
        {M_PI / 180, wFarMinZ, wFarMinX, wNearMaxZ, wNearMaxX},       // the default camera
        {M_PI / 2, wFarMinZ, wFarMinX, wNearMaxZ, wNearMaxX},         // the double just below the bound
        {std::nextafter(M_PI / 2, 4.0), wFarMaxZ, wFarMinX, wNearMinZ, wNearMaxX},
        {M_PI, wFarMaxZ, wFarMinX, wNearMinZ, wNearMaxX},
        {justAbovePi, wFarMaxZ, wFarMaxX, wNearMinZ, wNearMinX},
        {3 * M_PI / 2, wFarMaxZ, wFarMaxX, wNearMinZ, wNearMinX},     // also just below its bound
        {std::nextafter(3 * M_PI / 2, 7.0), wFarMinZ, wFarMaxX, wNearMaxZ, wNearMinX},
        {6.283185307179586, wFarMinZ, wFarMaxX, wNearMaxZ, wNearMinX}, // the largest azimuth kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FarZWall(c.Azimuth), c.FarZ) << c.Azimuth;
        EXPECT_EQ(FarXWall(c.Azimuth), c.FarX) << c.Azimuth;
        EXPECT_EQ(NearZWall(c.Azimuth), c.NearZ) << c.Azimuth;
        EXPECT_EQ(NearXWall(c.Azimuth), c.NearX) << c.Azimuth;
    }
}

TEST(TrayWalls, DepthOrderRunsFarToNear)
{
    EXPECT_EQ(DepthOrder({0, 5, 1, 4, 2, 3}), (std::array<int, 6>{0, 2, 4, 5, 3, 1}));
    // Equal keys: the exchange sort as written puts die 2 before die 1 here,
    // though their keys are equal.
    EXPECT_EQ(DepthOrder({0, 2, 2, 1, 3, 4}), (std::array<int, 6>{0, 3, 2, 1, 4, 5}));
    EXPECT_EQ(DepthOrder({0, 2, 1, 2, 3, 4}), (std::array<int, 6>{0, 2, 1, 3, 4, 5}));
}

constexpr QRgb Sheet = PlainSheet;
constexpr QRgb Table = PlainTable;

class FrameTickTest : public ::testing::Test {
protected:
    void SetUp() override { StartTwoPlayerGame(State, Host); }

    static void StartTwoPlayerGame(TGameState& Game, TRecordingHost& GameHost)
    {
        InitTestState(Game, &GameHost);
        ApplyPlainPictures(Game);
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.Names[1] = "Ann";
        setup.Names[2] = "Bob";
        StartGame(Game, setup);
    }

    // Whether any pixel of the frame inside Area differs from Background.
    bool Marked(const QRect& Area, QRgb Background) const
    {
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if (State.Frame.BackBuffer.pixel(x, y) != Background)
                    return true;
        return false;
    }
    bool Holds(const QRect& Area, QRgb Colour) const
    {
        for (int y = Area.top(); y <= Area.bottom(); ++y)
            for (int x = Area.left(); x <= Area.right(); ++x)
                if ((State.Frame.BackBuffer.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF))
                    return true;
        return false;
    }
    // The text cell of a score row at the sheet's number column.
    QRect ScoreCell(int Row, int X = 140) const
    {
        return QRect(State.View.ScoreX + X, State.View.ScoreY + 27 + (Row - 1) * 21 + 2, 30, 17);
    }

    TRecordingHost Host;
    TGameState State;
};

TEST_F(FrameTickTest, FrameAndHeadlessTicksMoveAndValueTheDiceAlike)
{
    TRecordingHost headlessHost;
    TGameState headless;
    StartTwoPlayerGame(headless, headlessHost);
    LaunchThrow(State.Play);
    LaunchThrow(headless.Play);
    // The frame reads the wall clock; ten milliseconds a tick is the
    // headless game's fixed tick.
    State.Timers.LastTick = Host.Now;
    int ticks = 0;
    do {
        Host.Now += HeadlessTickMs;
        GameTimerTimer(State);
        HeadlessTick(headless.Play, headless.Timers.DelayTimer);
        ++ticks;
        ASSERT_EQ(State.Play.SimTime, headless.Play.SimTime);
        for (int i = 1; i <= DiceCount; ++i) {
            const TVector3 a = State.Play.Dice[i]->Position, b = headless.Play.Dice[i]->Position;
            ASSERT_TRUE(a.X == b.X && a.Y == b.Y && a.Z == b.Z) << "die " << i << ", tick " << ticks;
            ASSERT_EQ(State.Play.Dice[i]->Moving, headless.Play.Dice[i]->Moving) << "die " << i << ", tick " << ticks;
        }
        ASSERT_EQ(State.Play.DiceAtRest, headless.Play.DiceAtRest);
    } while (!State.Play.DiceAtRest && ticks < 5000);
    ASSERT_TRUE(State.Play.DiceAtRest) << "the throw came to rest";
    EXPECT_GT(ticks, 10);
    EXPECT_TRUE(State.Play.ScoresEvaluated && headless.Play.ScoresEvaluated);
    EXPECT_EQ(State.Play.Potential, headless.Play.Potential);
}

TEST_F(FrameTickTest, ClassicSheetShowsTheCurrentPlayersCardAndTotal)
{
    State.Play.ScoreTable[3][1] = 12;
    State.Play.ScoreTable[4][2] = 16;
    State.Play.ScoreTable[5][1] = -5;
    State.Play.Totals()[1] = 7;
    GameTimerTimer(State);
    const QRgb ink = ToQColor(State.Theme.ScoreColor).rgb();
    EXPECT_TRUE(Holds(ScoreCell(3), ink));
    EXPECT_FALSE(Marked(ScoreCell(2), Sheet));
    EXPECT_FALSE(Marked(ScoreCell(4), Sheet)) << "player 2's cell is not on player 1's card";
    EXPECT_TRUE(Holds(ScoreCell(5), ink));
    EXPECT_TRUE(Holds(ScoreCell(13), ink));
    EXPECT_FALSE(Marked(ScoreCell(12), Sheet)) << "empty cells stay blank";
}

TEST_F(FrameTickTest, ProfessionalSheetShowsBothPlayersAndEachTotalInItsOwnColumn)
{
    State.Play.ProfessionalGame = true;
    State.Play.ScoreTable[1][1] = 8;
    State.Play.ScoreTable[2][2] = 9;
    GameTimerTimer(State);
    const QRgb first = ToQColor(State.Theme.ScoreColor).rgb(), second = ToQColor(State.Theme.ScoreColor2).rgb();
    EXPECT_TRUE(Holds(ScoreCell(1), first));
    EXPECT_TRUE(Holds(ScoreCell(2), second));
    // The first total left of the column rule, the second right of it; each 0.
    const QRect firstColumn = ScoreCell(13, 100).adjusted(0, 0, 2, 0);   // up to the column rule
    EXPECT_TRUE(Holds(firstColumn, first)) << "player 1's total";
    EXPECT_FALSE(Holds(firstColumn, second));
    EXPECT_TRUE(Holds(ScoreCell(13, 140), second)) << "player 2's total";
    EXPECT_FALSE(Holds(ScoreCell(13, 140), first));
}

// The would-be score of the row under the mouse is written for thrown dice
// at rest on a row still free in a person's turn, and nowhere else: not for
// dice laid out for a throw not yet made (they lie still and are valued too),
// not while they roll, not over a number already recorded, not for the
// computer.
TEST_F(FrameTickTest, PotentialScoreShowsOnlyForThrownDiceAtRestOnAFreeRow)
{
    struct TCase {
        const char* What;
        std::function<void(TGameState&)> Set;
        bool Shown;
    };
    auto thrownAndAtRest = [](TGameState& G) {
        LaunchThrow(G.Play);
        SettleDice(G, {6, 6, 2, 3, 6});
    };
    const TCase cases[] = {
        {"thrown and at rest", thrownAndAtRest, true},
        {"laid out for the throw", [](TGameState&) {}, false},
        {"rolling", [](TGameState& G) { LaunchThrow(G.Play); }, false},
        {"on a row recorded",
         [&](TGameState& G) {
             thrownAndAtRest(G);
             G.Play.ScoreTable[6][1] = 12;
         },
         false},
        {"in the computer's turn",
         [&](TGameState& G) {
             thrownAndAtRest(G);
             G.Play.IsComputer[1] = true;
         },
         false},
    };
    const QRgb hover = ToQColor(State.Theme.HoverScoreColor).rgb();
    for (const TCase& c : cases) {
        StartTwoPlayerGame(State, Host);
        c.Set(State);
        State.Input.HoverCategory = 6;
        GameTimerTimer(State);
        ASSERT_EQ(State.Play.DiceAtRest, c.What != std::string("rolling")) << c.What;
        EXPECT_EQ(Holds(ScoreCell(6), hover), c.Shown) << c.What;
    }
}

TEST_F(FrameTickTest, StatusLinesStandAtTheBottomLeft)
{
    const QRgb text = ToQColor(State.Theme.TextColor).rgb();
    const QRect lower(21, 558 + 2, 200, 17), upper(21, 537 + 2, 200, 17);
    ShowHint(State.Play, TMessageId::ThrowHint);
    GameTimerTimer(State);
    EXPECT_TRUE(Holds(lower, text));
    EXPECT_FALSE(Holds(upper, text));

    State.Play.Prompt = {TMessageId::RecordPrompt};
    GameTimerTimer(State);
    EXPECT_TRUE(Holds(lower, text));
    EXPECT_TRUE(Holds(upper, text));

    EXPECT_TRUE(Holds(QRect(21, 21 + 2, 60, 17), text)) << "the player's name";
    EXPECT_TRUE(Holds(QRect(21, 42 + 2, 60, 17), text)) << "Human";
}

TEST_F(FrameTickTest, ClockAdvancesByElapsedTimeCappedAtOneUnit)
{
    State.Play.SimTime = 0;
    State.Timers.LastTick = 0;
    GameTimerTimer(State);
    EXPECT_DOUBLE_EQ(State.Play.SimTime, 0.5);
    EXPECT_EQ(State.Timers.LastTick, Host.Now);

    Host.Now += 37;
    GameTimerTimer(State);
    EXPECT_DOUBLE_EQ(State.Play.SimTime, 0.87);

    Host.Now += 5000;   // a stalled machine
    GameTimerTimer(State);
    EXPECT_DOUBLE_EQ(State.Play.SimTime, 1.87);

    State.Timers.LastTick = 0xFFFFFFF0u;   // the counter wraps
    Host.Now = 0x20;
    GameTimerTimer(State);
    EXPECT_NEAR(State.Play.SimTime, 2.35, 1e-12);
}

TEST_F(FrameTickTest, ResultsOverlayFreezesTheTray)
{
    LaunchThrow(State.Play);
    GameTimerTimer(State);
    const double clock = State.Play.SimTime;
    const std::uint32_t lastTick = State.Timers.LastTick;
    const TVector3 where = State.Play.Dice[1]->Position;

    QImage results(100, 80, QImage::Format_RGB32);
    results.fill(qRgb(220, 195, 74));
    State.Frame.ResultBitmap = results;
    State.Play.GameOver = true;
    Host.Now += 50;
    GameTimerTimer(State);
    EXPECT_EQ(State.Play.SimTime, clock);
    EXPECT_EQ(State.Timers.LastTick, lastTick);
    EXPECT_EQ(State.Play.Dice[1]->Position.Y, where.Y);
    EXPECT_EQ(State.Frame.BackBuffer.pixel(350, 260), qRgb(220, 195, 74));   // centred: 350..449, 260..339
    EXPECT_EQ(State.Frame.BackBuffer.pixel(349, 260), Table);
    EXPECT_EQ(State.Frame.BackBuffer.pixel(449, 339), qRgb(220, 195, 74));
    EXPECT_EQ(State.Frame.BackBuffer.pixel(450, 339), Table);
}

TEST_F(FrameTickTest, HeldDiceAreDrawnOverTheNearWalls)
{
    // Turn the camera so that the -Z wall is near: a die held on it must
    // still show in front of it.
    State.View.Azimuth = M_PI;
    State.View.Elevation = -0.5;
    State.Play.Dice[2]->Held = true;
    State.Play.Dice[2]->SetPosition(HoldSlot(2));
    GameTimerTimer(State);
    const TVector3 top = {State.Play.Dice[2]->Position.X, State.Play.Dice[2]->Position.Y + 15, State.Play.Dice[2]->Position.Z};
    const QPoint at = ProjectPoint(CameraView(State), top.X, top.Y, top.Z);
    const QColor seen(State.Frame.BackBuffer.pixel(at.x(), at.y() + 3));
    EXPECT_GT(seen.red(), 150) << "the die's face, not the brown wall";
    EXPECT_GT(seen.blue(), 100);
}

TEST_F(FrameTickTest, WallAndFloorLayersGiveTheSamePixelsAsDrawingThem)
{
    QImage texture(40, 12, QImage::Format_RGB32);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 40; ++x)
            texture.setPixel(x, y, qRgb(x * 6, y * 20, 90 + x));
    State.Theme.WallBitmap = texture;
    QImage pattern(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 7));

    for (const auto& [azimuth, elevation] : {std::pair{M_PI / 180, -1.49}, {2.0, -0.6}, {4.4, -0.2}, {5.9, -1.0}}) {
        State.View.Azimuth = azimuth;
        State.View.Elevation = elevation;
        UpdateLight(State.Light, CameraView(State));
        const TWallLayers& layers = CacheOf(State.Caches.WallLayerCache).Layers(TraySceneOf(State), State.Theme, CacheOf(State.Caches.ShadeCache));
        QImage composited = pattern.copy();
        {
            QPainter canvas(&composited);
            canvas.drawImage(layers.FloorOrigin, layers.Floor);
            canvas.drawImage(layers.FarOrigin, layers.Far);
            canvas.drawImage(layers.NearOrigin, layers.Near);
        }
        QImage drawn = pattern.copy();
        {
            QPainter canvas(&drawn);
            DrawTrayFloor(SceneView(State), State.Theme.FloorColor, canvas);
            const TWallTextures textures = ShadedWallTextures(SceneView(State), State.Theme.WallBitmap, CacheOf(State.Caches.ShadeCache));
            DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, FarZWall(azimuth), textures.Z);
            DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, FarXWall(azimuth), textures.X);
            DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, NearZWall(azimuth), textures.Z);
            DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, NearXWall(azimuth), textures.X);
        }
        EXPECT_TRUE(composited == drawn) << "azimuth " << azimuth;
    }
    const int builds = CacheOf(State.Caches.WallLayerCache).BuildCount();
    CacheOf(State.Caches.WallLayerCache).Layers(TraySceneOf(State), State.Theme, CacheOf(State.Caches.ShadeCache));
    EXPECT_EQ(CacheOf(State.Caches.WallLayerCache).BuildCount(), builds) << "an unchanged camera reuses the layers";
    State.View.Scale += 0.1;
    CacheOf(State.Caches.WallLayerCache).Layers(TraySceneOf(State), State.Theme, CacheOf(State.Caches.ShadeCache));
    EXPECT_EQ(CacheOf(State.Caches.WallLayerCache).BuildCount(), builds + 1);
}

// A picture whose every texel differs from its neighbours, so that a rim
// mapped with one texel off shows it.
QImage RimPicture(int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.setPixel(x, y, qRgb(x * 256 / Width, y * 256 / Height, (x * 7 + y * 3) % 256));
    return picture;
}

// A rim on client pixels is mapped a band of rows at a time; every pixel
// must be the one a single mapping under the whole rim as a clip gives.
// Views from above make rims hundreds of rows tall, so that they span many
// bands.
TEST_F(FrameTickTest, RimsMappedInBandsMatchOneMapping)
{
    State.Theme.WallBitmap = RimPicture(64, 16);
    for (const auto& [azimuth, elevation] : {std::pair{0.3, -1.49}, {2.0, -1.3}, {4.4, -0.2}, {5.9, -1.0}}) {
        State.View.Azimuth = azimuth;
        State.View.Elevation = elevation;
        UpdateLight(State.Light, CameraView(State));
        for (const TWall wall : {FarZWall(azimuth), FarXWall(azimuth), NearZWall(azimuth), NearXWall(azimuth)}) {
            const TWallGeometry geometry = WallGeometry(wall);
            auto project = [&](const std::array<TVector3, 4>& Corners) {
                TQuad quad;
                for (int i = 0; i < 4; ++i)
                    quad[i] = ProjectPoint(CameraView(State), Corners[i].X, Corners[i].Y, Corners[i].Z);
                quad[4] = quad[0];
                return quad;
            };
            const TQuad rim = project(geometry.Rim);
            const QImage face(4, 4, QImage::Format_RGB32);

            QImage banded(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
            banded.fill(Qt::black);
            {
                QPainter canvas(&banded);
                DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, wall, face);
            }
            QImage whole(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
            whole.fill(Qt::black);
            {
                QPainter canvas(&whole);
                DrawTexturedQuad(canvas, face, project(geometry.Face), false);
                canvas.setClipRegion(QRegion(QPolygon(QList<QPoint>(rim.begin(), rim.end())), Qt::OddEvenFill));
                DrawTexturedQuad(canvas, State.Theme.WallBitmap, rim, true);
            }
            EXPECT_TRUE(banded == whole) << "azimuth " << azimuth << ", wall " << wall;
        }
    }
}

// The tray's area holds every pixel its floor and walls draw, from any
// camera, and leaves out the empty corners of its bounding rectangle when
// the tray is turned.
TEST_F(FrameTickTest, TrayAreaHoldsTheFloorAndWallsAndLeavesCornersOut)
{
    const QRgb key = qRgb(255, 0, 255);
    for (const auto& [azimuth, elevation] : {std::pair{0.0, -1.49}, {0.7, -1.2}, {2.0, -0.6}, {3.9, -0.2},
                                             {4.4, -1.0}, {5.9, -0.4}}) {
        State.View.Azimuth = azimuth;
        State.View.Elevation = elevation;
        UpdateLight(State.Light, CameraView(State));
        QImage drawn(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
        drawn.fill(key);
        {
            QPainter canvas(&drawn);
            DrawTrayFloor(SceneView(State), State.Theme.FloorColor, canvas);
            const TWallTextures textures = ShadedWallTextures(SceneView(State), State.Theme.WallBitmap, CacheOf(State.Caches.ShadeCache));
            for (const TWall wall : {FarZWall(azimuth), FarXWall(azimuth), NearZWall(azimuth), NearXWall(azimuth)})
                DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, wall, wall == FarZWall(azimuth) || wall == NearZWall(azimuth) ? textures.Z
                                                                                                         : textures.X);
        }
        const QRegion area = TrayArea(CameraView(State));
        int outside = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                outside += drawn.pixel(x, y) != key && !area.contains(QPoint(x, y));
        EXPECT_EQ(outside, 0) << "azimuth " << azimuth << ", elevation " << elevation;
        if (std::fmod(azimuth, M_PI / 2) > 0.3) {
            const QRect box = area.boundingRect();
            EXPECT_FALSE(QRegion(box).subtracted(area).isEmpty()) << "a turned tray leaves corners out, azimuth " << azimuth;
        }
    }
}

// The background is not copied where the floor will be painted, so every
// pixel the floor's interior names must come out in the floor colour, from
// every side, height and zoom, on plain and dense frames; and the interior
// must hold most of the floor, or the copy saves nothing. A whole frame at
// a ratio between whole numbers is copied around the interior too.
TEST_F(FrameTickTest, FloorInteriorIsPaintedByTheFloor)
{
    const QRgb key = qRgb(255, 0, 255);
    for (const double ratio : {1.0, 2.0, 1.25, 1.5, 1.75, 1036.0 / 640.0})
        for (const auto& [azimuth, elevation, scale] :
             {std::tuple{0.0, -1.49, 1.0}, {0.7, -1.2, 0.6}, {2.0, -0.6, 1.4}, {3.9, -0.2, 1.0}, {4.4, -1.0, 2.0},
              {5.9, -0.4, 0.8}, {M_PI / 2, -0.9, 1.0}}) {
            State.View.Azimuth = azimuth;
            State.View.Elevation = elevation;
            State.View.Scale = scale;
            State.Frame.PixelRatio = ratio;
            UpdateLight(State.Light, CameraView(State));
            QImage drawn = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
            drawn.fill(key);
            {
                QPainter canvas(&drawn);
                DrawTrayFloor(SceneView(State), State.Theme.FloorColor, canvas);
            }
            const TFloorInterior interior(SceneView(State));
            const QRgb floor = ToQColor(State.Theme.FloorColor).rgb();
            int inside = 0, painted = 0, missed = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                const auto [first, last] = interior(y);
                for (int x = 0; x < drawn.width(); ++x) {
                    const bool named = x >= first && x < last;
                    inside += named;
                    painted += drawn.pixel(x, y) == floor;
                    missed += named && drawn.pixel(x, y) != floor;
                }
            }
            EXPECT_EQ(missed, 0) << "ratio " << ratio << ", azimuth " << azimuth << ", elevation " << elevation;
            EXPECT_GT(inside, painted * 3 / 4) << "ratio " << ratio << ", azimuth " << azimuth << ", elevation " << elevation;
        }
}

// A frame composed whole leaves no pixel of what the back buffer held
// before: where the background is not copied, the floor paints. At every
// ratio the game draws at, whole numbers and those between.
TEST_F(FrameTickTest, AWholeFrameLeavesNothingOfTheBackBufferBeforeIt)
{
    const QRgb key = qRgb(255, 0, 255);
    for (const double ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 1036.0 / 640.0})
        for (const auto& [azimuth, elevation] : {std::pair{0.4, -1.3}, {2.0, -0.6}, {4.4, -0.2}}) {
            State.Frame.PixelRatio = ratio;
            State.Theme.BackgroundBitmap = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
            State.Theme.BackgroundBitmap.fill(PlainTable);
            State.View.Azimuth = azimuth;
            State.View.Elevation = elevation;
            UpdateLight(State.Light, CameraView(State));
            std::array<QImage, 2> frames;
            for (QImage& frame : frames) {
                State.Frame.BackBuffer = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
                State.Frame.BackBuffer.fill(&frame == &frames[0] ? key : PlainTable);
                State.Caches.ShownFrame.reset();   // draw it all
                GameTimerTimer(State);
                frame = State.Frame.BackBuffer;
            }
            ASSERT_FALSE(frames[0].isNull());
            EXPECT_EQ(DifferingArea(frames[0], frames[1]), QRect())
                << "ratio " << ratio << ", azimuth " << azimuth << ", elevation " << elevation;
        }
}

// On a denser frame a rim's corners lie between client pixels and it is
// clipped to its outline as a path; mapped band by band it must give the
// pixels of one mapping under the whole path.
TEST_F(FrameTickTest, DenseRimsMappedInBandsMatchOneMapping)
{
    QImage texture = RimPicture(128, 32);
    texture.setDevicePixelRatio(2);
    State.Theme.WallBitmap = texture;
    for (const double ratio : {2.0, 1.5, 3.0}) {
        State.Frame.PixelRatio = ratio;
        for (const auto& [azimuth, elevation] : {std::pair{0.3, -1.49}, {2.0, -1.3}, {4.4, -0.2}}) {
            State.View.Azimuth = azimuth;
            State.View.Elevation = elevation;
            UpdateLight(State.Light, CameraView(State));
            for (const TWall wall : {FarZWall(azimuth), FarXWall(azimuth), NearZWall(azimuth), NearXWall(azimuth)}) {
                const TWallGeometry geometry = WallGeometry(wall);
                auto project = [&](const std::array<TVector3, 4>& Corners) {
                    TQuadF quad;
                    for (int i = 0; i < 4; ++i)
                        quad[i] = ProjectPointAt(CameraView(State), Corners[i].X, Corners[i].Y, Corners[i].Z, ratio);
                    quad[4] = quad[0];
                    return quad;
                };
                const TQuadF rim = project(geometry.Rim);
                const QImage face(4, 4, QImage::Format_RGB32);
                QImage banded = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
                banded.fill(Qt::black);
                {
                    QPainter canvas(&banded);
                    DrawTrayWall(SceneView(State), State.Theme.WallBitmap, canvas, wall, face);
                }
                QImage whole = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
                whole.fill(Qt::black);
                {
                    QPainter canvas(&whole);
                    DrawTexturedQuad(canvas, face, project(geometry.Face), false);
                    QPainterPath path;
                    path.addPolygon(QPolygonF(QList<QPointF>(rim.begin(), rim.end())));
                    path.setFillRule(Qt::OddEvenFill);
                    canvas.setClipPath(path);
                    DrawTexturedQuad(canvas, State.Theme.WallBitmap, rim, true);
                }
                EXPECT_TRUE(banded == whole) << "ratio " << ratio << ", azimuth " << azimuth << ", wall " << wall;
            }
        }
    }
}

// The walls are shaded afresh on every frame of a turning camera: a wall
// picture with many more pixels than the frame shows is reduced to the
// frame's pixels once, and kept; one near the frame's density is drawn as
// read, so that the size options' frames keep their pixels.
TEST(WallPicture, OneMuchDenserThanTheFrameIsReducedOnceToItsPixels)
{
    QImage dense(1024, 128, QImage::Format_RGB32);
    dense.fill(qRgb(150, 90, 40));
    dense.setDevicePixelRatio(2.0);
    QImage plain(512, 64, QImage::Format_RGB32);
    plain.fill(qRgb(150, 90, 40));
    struct Case {
        const QImage* Wall;
        double Ratio;
        bool Reduced;
    };
    for (const Case c : {Case{&dense, 1.25, true}, Case{&dense, 1.3, true}, Case{&dense, 1.5, false},
                         Case{&dense, 1.75, false}, Case{&dense, 2.0, false}, Case{&plain, 1.0, false}}) {
        const QImage& drawn = WallPictureAt(*c.Wall, c.Ratio);
        EXPECT_EQ(drawn.cacheKey() != c.Wall->cacheKey(), c.Reduced) << c.Ratio;
        if (!c.Reduced)
            continue;
        EXPECT_EQ(drawn.devicePixelRatio(), c.Ratio);
        EXPECT_EQ(drawn.size(), QSize(int(std::ceil(512 * c.Ratio)), int(std::ceil(64 * c.Ratio))));
        EXPECT_EQ(drawn.pixel(drawn.width() / 2, drawn.height() / 2), qRgb(150, 90, 40));
        EXPECT_EQ(WallPictureAt(*c.Wall, c.Ratio).cacheKey(), drawn.cacheKey()) << "reduced once, " << c.Ratio;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
