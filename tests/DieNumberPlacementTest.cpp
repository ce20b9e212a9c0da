#include "scene/DieNumbers.h"

#include "dice/Dice.h"
#include "game/Fonts.h"
#include "rules/GameFlow.h"
#include "scene/ControlLayout.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"
#include "view3d/Camera.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <gtest/gtest.h>

#include <ostream>

// The numbers that keys hold the dice by are never written over the score
// sheet or a push button: a die partly under one has its number beside the
// part of it that shows, a die wholly under one has none.

namespace {

constexpr QRgb Table = qRgb(20, 90, 40);
constexpr QRgb Sheet = qRgb(240, 230, 200);

void StartWithNumbers(TGameState& Game, TRecordingHost& Host)
{
    InitTestState(Game, &Host);
    Game.Theme.BackgroundBitmap = QImage(Game.Frame.ClientW, Game.Frame.ClientH, QImage::Format_RGB32);
    Game.Theme.BackgroundBitmap.fill(Table);
    Game.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
    Game.Theme.ScoreSheetBitmap.fill(Sheet);
    Game.Theme.WallBitmap = QImage(32, 8, QImage::Format_RGB32);
    Game.Theme.WallBitmap.fill(qRgb(120, 70, 30));
    for (int slot = 1; slot <= 6; ++slot) {
        Game.Theme.FaceBitmaps[slot] = QImage(16, 16, QImage::Format_RGB32);
        Game.Theme.FaceBitmaps[slot].fill(qRgb(230, 230, 220));
    }
    Game.Frame.BackBuffer = QImage(Game.Frame.ClientW, Game.Frame.ClientH, QImage::Format_RGB32);
    TGameSetup setup;
    setup.Names[1] = "Ann";
    StartGame(Game, setup);
    ValueDice(Game, {1, 2, 3, 4, 5}, 1);
    Game.Play.ThrowPending = false;   // the throw came to rest
    Game.Input.KeysInUse = true;
    Game.View.ScoreX = 560;           // out of the way until a case moves it
    Game.View.ScoreY = 260;
}

// Where a case puts the sheet (or a die under the Roll Again button), from
// where die 3 shows on screen.
struct TCoverCase {
    const char* Name;
    void (*Cover)(TGameState& Game);
    bool NumberExpected;
};
void PrintTo(const TCoverCase& Case, std::ostream* Out) { *Out << Case.Name; }

QRect DieOnScreen(const TGameState& Game, int Index) { return Game.Play.Dice[Index]->ScreenBounds(CameraView(Game)); }

const TCoverCase CoverCases[] = {
    {"SheetOverTheWholeDie",
     [](TGameState& Game) {
         const QRect die = DieOnScreen(Game, 3);
         Game.View.ScoreX = die.left() - 60;
         Game.View.ScoreY = die.top() - 80;
     },
     false},
    {"SheetOverTheDiesUpperHalf",
     [](TGameState& Game) {
         const QRect die = DieOnScreen(Game, 3);
         Game.View.ScoreX = die.center().x() - 104;
         Game.View.ScoreY = die.center().y() - 333;
     },
     true},
    {"SheetOverTheDiesRightHalf",
     [](TGameState& Game) {
         const QRect die = DieOnScreen(Game, 3);
         Game.View.ScoreX = die.center().x();
         Game.View.ScoreY = die.top() - 150;
     },
     true},
    {"SheetJustAboveTheDie",
     [](TGameState& Game) {
         const QRect die = DieOnScreen(Game, 3);
         Game.View.ScoreX = die.center().x() - 104;
         Game.View.ScoreY = die.top() - 333 - 4;
     },
     true},
    {"DieHalfUnderTheRollAgainButton",
     [](TGameState& Game) {
         // Zoomed in, the floor reaches the button; find where a die shows
         // with its centre on the button's lower edge.
         Game.View.Scale = 2.0;
         const QPoint target(Layout::RollAgain.center().x(), Layout::RollAgain.bottom());
         double bestX = 0, bestZ = 0;
         int bestMiss = 1 << 30;
         for (double x = -280; x <= 280; x += 2)
             for (double z = -280; z <= 280; z += 2) {
                 const QPoint p = ProjectPoint(CameraView(Game), x, FloorLevel + DieHalfSize, z);
                 const int miss = (p - target).manhattanLength();
                 if (miss < bestMiss) {
                     bestMiss = miss;
                     bestX = x;
                     bestZ = z;
                 }
             }
         PlaceDieAt(Game, 3, 3, bestX, bestZ);
     },
     true},
};

class DieNumberPlacement : public ::testing::TestWithParam<TCoverCase> {
protected:
    void SetUp() override
    {
        StartWithNumbers(Game, Host);
        GetParam().Cover(Game);
    }

    // The number the keys give die Index.
    int NumberOf(int Index) const
    {
        const auto order = DiceLeftToRight(Game.Play.Dice, CameraView(Game));
        for (int number = 1; number <= DiceCount; ++number)
            if (order[number] == Index)
                return number;
        return 0;
    }

    TRecordingHost Host;
    TGameState Game;
};

TEST_P(DieNumberPlacement, NumberStandsBesideTheVisibleDieAndOffTheSheetAndButtons)
{
    ASSERT_TRUE(DieNumbersShown(Game.Input, Game.Play));
    const QFontMetrics metrics(GameFont(16), &Game.Frame.BackBuffer);
    const auto places = DieNumberPlacesOf(Game, metrics);
    const std::vector<QRect> obstacles = NumberObstaclesOf(Game);
    ASSERT_EQ(obstacles.size(), 3u) << "the sheet and both buttons stand in a game";

    QRegion visible(DieOnScreen(Game, 3));
    for (const QRect& obstacle : obstacles)
        visible -= obstacle;
    const int number = NumberOf(3);
    ASSERT_NE(number, 0);
    if (!GetParam().NumberExpected) {
        EXPECT_TRUE(visible.isEmpty()) << "the case hides the die whole";
        EXPECT_FALSE(places[number].has_value()) << "a hidden die has no number";
        return;
    }
    ASSERT_FALSE(visible.isEmpty());
    ASSERT_TRUE(places[number].has_value());
    const QRect cell = TextCellReach(metrics, *places[number], QString::number(number));
    for (const QRect& obstacle : obstacles)
        EXPECT_FALSE(cell.intersects(obstacle)) << "number " << number << " over " << obstacle.x() << "," << obstacle.y();
    // Beside the visible part: the cell touches it once grown by a few pixels.
    EXPECT_TRUE(visible.intersects(cell.adjusted(-4, -4, 4, 4))) << "number " << number << " far from its die";
    // Every other number keeps clear of the sheet and the buttons too.
    for (int other = 1; other <= DiceCount; ++other) {
        if (!places[other])
            continue;
        for (const QRect& obstacle : obstacles)
            EXPECT_FALSE(TextCellReach(metrics, *places[other], QString::number(other)).intersects(obstacle))
                << "number " << other;
    }
}

// In the drawn frame no pixel of the sheet or of the buttons' places is
// touched by a number: it is the same whatever the text colour.
TEST_P(DieNumberPlacement, NoGlyphOfANumberLandsOnTheSheetOrAButton)
{
    auto frameIn = [&](TColor Colour) {
        Game.Theme.TextColor = Colour;
        Game.Caches.ShownFrame.reset();
        Host.Now += 10;
        GameTimerTimer(Game);
        return Game.Frame.BackBuffer.copy();
    };
    const QImage real = frameIn(0xFFFF00);
    const QImage opposite = frameIn(0x0000FF);
    for (const QRect& obstacle : NumberObstaclesOf(Game)) {
        const QRect area = obstacle.intersected(real.rect());
        int touched = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                touched += real.pixel(x, y) != opposite.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(touched, 0) << "pixels of a text on " << obstacle.x() << "," << obstacle.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Covers, DieNumberPlacement, ::testing::ValuesIn(CoverCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
