#include "app/PictureChoice.h"
#include "app/Themes.h"
#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "scene/BackBuffer.h"
#include "scene/ControlLayout.h"
#include "scene/FrameTick.h"
#include "scene/KeyInput.h"
#include "scene/MenuClick.h"
#include "scene/MenuScreens.h"
#include "scene/MouseInput.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>
#include <cmath>

// Frames composed for a high-density screen or a larger window: more device
// pixels, the same logical picture, the same answers to the mouse.

namespace {

// A game as the window starts it, its full-window pictures at Ratio.
void StartAt(TGameState& Game, TRecordingHost& Host, double Ratio, std::uint32_t Seed = 4242)
{
    InitTestState(Game, &Host, Seed);
    Game.Frame.PixelRatio = Ratio;
    Game.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
    QString error;
    ASSERT_TRUE(LoadClassicTheme(Game.Theme, Game.DataDir, Game.Frame, &error)) << qPrintable(error);
    Game.Theme.MenuBackground = Game.Theme.BackgroundBitmap;
    Game.Frame.BackBuffer = NewFramePicture(800, 600, Ratio);
    Game.Timers.LastTick = 1000;
}

// A logical area of a frame scaled up pixel by pixel to Ratio 2: what the
// window showed when it stretched an 800 x 600 frame.
QImage StretchedTwice(const QImage& Frame, const QRect& Area)
{
    return Frame.copy(Area).scaled(Area.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// How wide, in pixels, the soft edges of dark text on a light ground are:
// the mean length of the runs of pixels that are neither ground nor ink,
// along the rows of Picture.
double MeanEdgeWidth(const QImage& Picture, int Ground, int Ink)
{
    long runs = 0, pixels = 0;
    for (int y = 0; y < Picture.height(); ++y) {
        int run = 0;
        for (int x = 0; x < Picture.width(); ++x) {
            const int g = qGreen(Picture.pixel(x, y));
            const bool between = g != Ground && g != Ink;
            if (between) {
                ++run;
            } else if (run > 0) {
                ++runs;
                pixels += run;
                run = 0;
            }
        }
    }
    return runs == 0 ? 0.0 : double(pixels) / double(runs);
}

TEST(HighDensityFrame, AFrameAtRatioTwoHasTwiceThePixelsEachWay)
{
    TRecordingHost host;
    TGameState game;
    StartAt(game, host, 2.0);
    TGameSetup setup;
    StartGame(game, setup);
    host.Now += 10;
    GameTimerTimer(game);
    EXPECT_EQ(game.Frame.BackBuffer.size(), QSize(1600, 1200));
    EXPECT_EQ(game.Frame.BackBuffer.deviceIndependentSize(), QSizeF(800, 600));
    EXPECT_EQ(game.Frame.BackBuffer.format(), QImage::Format_RGB32);

    ComposeMenuFrame(game);
    EXPECT_EQ(game.Frame.BackBuffer.size(), QSize(1600, 1200));
}

TEST(HighDensityFrame, TextAtRatioTwoIsSharperThanTheStretchedFrame)
{
    // Maroon captions on a plain white ground, so that every pixel of the
    // caption's cell is ground, ink or the soft edge between them.
    TRecordingHost host1, host2;
    TGameState one, two;
    StartAt(one, host1, 1.0);
    StartAt(two, host2, 2.0);
    for (TGameState* game : {&one, &two}) {
        QImage white(8, 8, QImage::Format_RGB32);
        white.fill(Qt::white);
        TileBitmap(game->Frame, white);
        game->Theme.MenuBackground = white;
        game->Menu.MenuScreen = msOptions;
        ComposeMenuFrame(*game);
    }
    const QRect caption(Layout::SoundBtn.left() + Layout::CaptionGap, Layout::SoundBtn.top(), 140, 24);
    const QImage stretched = StretchedTwice(one.Frame.BackBuffer, caption);
    const QImage sharp = two.Frame.BackBuffer.copy(DeviceRect(caption, 2.0));
    ASSERT_EQ(sharp.size(), stretched.size());

    constexpr int White = 255, Maroon = 0;
    const double stretchedEdge = MeanEdgeWidth(stretched, White, Maroon);
    const double sharpEdge = MeanEdgeWidth(sharp, White, Maroon);
    EXPECT_GE(stretchedEdge, 2.0) << "a stretched soft pixel is two pixels wide";
    // Text drawn at the device's density has soft edges as wide in device
    // pixels as the 1x frame's in its own: about half the stretched width.
    EXPECT_LT(sharpEdge, 0.6 * stretchedEdge) << "stretched " << stretchedEdge << ", sharp " << sharpEdge;
    EXPECT_FALSE(sharp == stretched);
}

// The mouse is read in logical pixels: the ratio the frame is drawn at must
// not change what lies under a logical point.
TEST(HighDensityFrame, MenuItemsHoverRowsAndDiceAnswerAlikeAtRatioOneAndTwo)
{
    TRecordingHost host1, host2;
    TGameState one, two;
    StartAt(one, host1, 1.0, 99);
    StartAt(two, host2, 2.0, 99);
    auto both = [&](auto Action) {
        Action(one);
        Action(two);
    };

    for (int screen = msMain; screen <= msAbout; ++screen) {
        both([&](TGameState& G) {
            G.Menu.MenuScreen = std::uint8_t(screen);
            ComposeMenuFrame(G);
        });
        const TMenuLayout menuOne = MenuLayoutOf(one), menuTwo = MenuLayoutOf(two);
        for (int item = 1; item <= MenuItemCount; ++item) {
            const TRect& a = menuOne.Rect(item);
            const TRect& b = menuTwo.Rect(item);
            EXPECT_TRUE(a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom)
                << "screen " << screen << " item " << item;
        }
        for (int y = 0; y < 600; y += 3)
            for (int x = 0; x < 800; x += 3)
                ASSERT_EQ(MenuClick(menuOne, x, y), MenuClick(menuTwo, x, y)) << screen << " at " << x << "," << y;
    }

    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    both([&](TGameState& G) {
        G.Menu.MenuScreen = msMain;
        StartGame(G, setup);
        FormMouseMove(G, false, 400, 300);
        GameClick(G);
    });
    for (int tick = 0; tick < 3000 && !one.Play.DiceAtRest; ++tick) {
        host1.Now += 10;
        host2.Now += 10;
        GameTimerTimer(one);
        GameTimerTimer(two);
    }
    ASSERT_TRUE(one.Play.DiceAtRest && two.Play.DiceAtRest);

    for (int y = 0; y < 600; y += 2) {
        for (int x = 0; x < 800; x += 2) {
            both([&](TGameState& G) { FormMouseMove(G, false, x, y); });
            ASSERT_EQ(one.Input.HoverCategory, two.Input.HoverCategory) << x << "," << y;
        }
    }
    int diePoints = 0;
    for (int i = 1; i <= DiceCount; ++i)
        for (int y = 0; y < 600; y += 2)
            for (int x = 0; x < 800; x += 2) {
                const bool hit = one.Play.Dice[i]->HitTest(SceneView(one), x, y);
                ASSERT_EQ(hit, two.Play.Dice[i]->HitTest(SceneView(two), x, y)) << "die " << i << " at " << x << "," << y;
                diePoints += hit ? 1 : 0;
            }
    EXPECT_GT(diePoints, 0) << "the dice lie somewhere on the screen";
}

TEST(HighDensityPictures, AFrameAboveRatioOneTakesTheTwiceAsDensePictureWhereThereIsOne)
{
    const QString data = QCoreApplication::applicationDirPath() + "/Data/";
    static const struct {
        const char* File;
        double Ratio;
        const char* Read;
        double ReadRatio;
    } cases[] = {
        {"score1.bmp", 1.0, "score1.bmp", 1.0},    {"score1.bmp", 1.5, "score1@2x.bmp", 2.0},
        {"score2.bmp", 2.0, "score2@2x.bmp", 2.0}, {"back0.bmp", 2.0, "back0@2x.bmp", 2.0},
        {"stone.bmp", 2.0, "stone@2x.bmp", 2.0},   {"11.bmp", 1.0, "11.bmp", 1.0},
        {"11.bmp", 2.0, "11@2x.bmp", 2.0},         {"quintor.png", 2.0, "quintor.png", 1.0},
    };
    for (const auto& c : cases) {
        const TPictureSource source = ChoosePictureSource(data, c.File, c.Ratio);
        EXPECT_EQ(source.Path, data + c.Read) << c.File << " at " << c.Ratio;
        EXPECT_EQ(source.PixelRatio, c.ReadRatio) << c.File << " at " << c.Ratio;
    }

    for (double ratio : {1.0, 2.0}) {
        TRecordingHost host;
        TGameState game;
        StartAt(game, host, ratio);
        const QImage& sheet = game.Theme.ScoreSheetBitmap;
        EXPECT_EQ(sheet.deviceIndependentSize(), QSizeF(208, 333)) << ratio;
        EXPECT_EQ(sheet.size(), QSize(208, 333) * ratio) << ratio;
        EXPECT_EQ(sheet.devicePixelRatio(), ratio);
    }
}

// The game lays its numbers and hover rows on the sheet's rows, and the
// results cut it at fixed places: the dense sheet is the plain one pixel for
// pixel everywhere but in its lettering.
TEST(HighDensityPictures, TheDenseSheetsAreThePlainOnesButForTheLettering)
{
    const QString data = QCoreApplication::applicationDirPath() + "/Data/";
    const QRect labels(36, 27, 100, 13 * 21);   // the label column
    const QRect title(36, 0, 62, 25);           // "Score" in the header bar
    for (const char* name : {"score1", "score2"}) {
        const QImage plain = QImage(data + name + ".bmp").convertToFormat(QImage::Format_RGB32);
        const QImage dense = QImage(data + name + "@2x.bmp").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(dense.size(), plain.size() * 2) << name;
        int differing = 0;
        for (int y = 0; y < dense.height(); ++y)
            for (int x = 0; x < dense.width(); ++x) {
                const QPoint at(x / 2, y / 2);
                if (labels.contains(at) || title.contains(at))
                    continue;
                differing += dense.pixel(x, y) != plain.pixel(at) ? 1 : 0;
            }
        EXPECT_EQ(differing, 0) << name;
        EXPECT_FALSE(dense.copy(QRect(labels.topLeft() * 2, labels.size() * 2))
                     == plain.copy(labels).scaled(labels.size() * 2))
            << name << ": the lettering is drawn anew, not stretched";
    }
}

// The first frame of a game at Ratio with the sheet's corner at logical X, 150.
QImage FirstFrameWithSheetAt(double Ratio, int X)
{
    TRecordingHost host;
    TGameState game;
    StartAt(game, host, Ratio);
    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    StartGame(game, setup);
    game.View.ScoreX = X;
    game.View.ScoreY = 150;
    host.Now += 10;
    GameTimerTimer(game);
    return game.Frame.BackBuffer;
}

// A sheet with more pixels than the frame is reduced to the frame's pixels:
// dragged by one client pixel it shows the very same pixels a whole number
// of device pixels further on, wherever its corner falls between them.
TEST(HighDensityFrame, ADenseSheetInALessDenseFrameLooksTheSameWhereverItIsDragged)
{
    for (double ratio : {1.25, 1.5, 1.75}) {
        for (int x : {16, 17, 18, 19}) {
            const QImage here = FirstFrameWithSheetAt(ratio, x);
            const QImage moved = FirstFrameWithSheetAt(ratio, x + 1);
            // A band of the category labels, printed on the sheet's picture
            // with nothing of the game's over them, well inside the sheet.
            const QRect labels(int((x + 6) * ratio), int(190 * ratio), int(110 * ratio), int(220 * ratio));
            bool same = false;
            for (int shift : {int(std::floor(ratio)), int(std::ceil(ratio))})
                same = same || here.copy(labels) == moved.copy(labels.translated(shift, 0));
            EXPECT_TRUE(same) << "ratio " << ratio << ", sheet at " << x << " and " << x + 1;
        }
    }
}

// What a window at Ratio shows, painted from the regions the ticks return,
// is the frame drawn from scratch every tick.
class QuietFrameAtRatio : public ::testing::TestWithParam<double> {};

TEST_P(QuietFrameAtRatio, TheWindowShowsTheFullFrameAfterEveryTick)
{
    const double ratio = GetParam();
    TRecordingHost quietHost, fullHost;
    TGameState quiet, full;
    StartAt(quiet, quietHost, ratio);
    StartAt(full, fullHost, ratio);
    QImage screen = NewFramePicture(800, 600, ratio);
    screen.fill(Qt::black);
    auto present = [&](const QRegion& Changed) {
        QPainter painter(&screen);
        for (const QRect& area : Changed)
            PresentFrameArea(painter, quiet.Frame.BackBuffer, area);
    };
    int ticks = 0;
    auto tick = [&](int Count) {
        for (int n = 0; n < Count; ++n) {
            quietHost.Now += 10;
            fullHost.Now += 10;
            present(GameTimerTimer(quiet));
            full.Caches.ShownFrame.reset();
            GameTimerTimer(full);
            ++ticks;
            ASSERT_TRUE(screen == full.Frame.BackBuffer) << "tick " << ticks;
        }
    };
    auto both = [&](auto Action) {
        Action(quiet);
        Action(full);
    };

    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    both([&](TGameState& G) { StartGame(G, setup); });
    tick(3);
    both([](TGameState& G) {
        FormMouseMove(G, false, 400, 300);
        GameClick(G);
    });
    tick(60);
    // Turn the camera, then hover the sheet's rows.
    both([](TGameState& G) { FormMouseDown(G.Input, G.Timers, true, 700, 500); });
    for (int step = 1; step <= 4; ++step) {
        both([&](TGameState& G) { FormMouseMove(G, false, 700 - 7 * step, 500 - 3 * step); });
        tick(1);
    }
    both([](TGameState& G) { FormMouseUp(G.Input); });
    tick(200);
    // Advice asked for, whether it rings dice or lights a row, while the
    // rows are hovered and a die changes sides.
    both([](TGameState& G) { KeyPress(G, TGameKey::Advice); });
    tick(2);
    ASSERT_TRUE(quiet.Advice.Shown());
    for (int row = 1; row <= 12; ++row) {
        both([&](TGameState& G) { FormMouseMove(G, false, G.View.ScoreX + 100, G.View.ScoreY + 7 + 21 * row + 10); });
        tick(1);
    }
    both([](TGameState& G) { KeyPress(G, TGameKey::Die2); });
    tick(2);
    both([](TGameState& G) { EndGameClick(G); });
    tick(3);
}

INSTANTIATE_TEST_SUITE_P(Ratios, QuietFrameAtRatio, ::testing::Values(1.5, 2.0));

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
