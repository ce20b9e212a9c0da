#include "scene/FrameTick.h"

#include "app/Themes.h"
#include "scene/KeyInput.h"
#include "dice/Dice.h"
#include "rules/Advice.h"
#include "rules/GameFlow.h"
#include "rules/ResultsTable.h"
#include "scene/FramePace.h"
#include "scene/MenuScreens.h"
#include "scene/MouseInput.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The window is sent only what a tick changed. These tests keep a picture of
// what the window shows, painted from the regions the ticks return, and
// compare it after every tick with a frame drawn in full from scratch by a
// twin game given the same input. At the display's pace a tick may leave its
// frame to a later one: the picture is compared after every tick that
// composed.

namespace {

// The looks a frame can take: each theme has pictures and colours of its
// own, and without shadows the floor is bare under the dice.
struct TLook {
    const char* Name;
    bool Stone;
    bool Shadows;
};
void PrintTo(const TLook& Look, std::ostream* Out) { *Out << Look.Name; }

const TLook Looks[] = {
    {"Classic", false, true},
    {"Stone", true, true},
    {"ClassicWithoutShadows", false, false},
};

class QuietFrame : public ::testing::TestWithParam<TLook> {
protected:
    void SetUp() override
    {
        for (TGameState* game : {&Quiet, &Full}) {
            InitTestState(*game, game == &Quiet ? &QuietHost : &FullHost, 4242);
            game->DataDir = QCoreApplication::applicationDirPath() + "/Data/";
            QString error;
            const auto loadTheme = GetParam().Stone ? LoadStoneTheme : LoadClassicTheme;
            const bool loaded = loadTheme(game->Theme, game->DataDir, game->Frame, &error);
            ASSERT_TRUE(loaded) << qPrintable(error);
            game->Options.DrawShadows = GetParam().Shadows;
            game->Theme.MenuBackground = game->Theme.BackgroundBitmap;
            game->Frame.BackBuffer = QImage(800, 600, QImage::Format_RGB32);
            game->Timers.LastTick = 1000;
        }
        Screen = QImage(800, 600, QImage::Format_RGB32);
        Screen.fill(Qt::black);
        // Qt draws a glyph a little differently the first time it meets it:
        // warm it up on every screen so that both games draw alike.
        for (int screen = msMain; screen <= msAbout; ++screen) {
            Full.Menu.MenuScreen = std::uint8_t(screen);
            ComposeMenuFrame(Full);
        }
        Full.Caches.ShownFrame.reset();
        Full.Caches.MenuFrameCache.reset();
        Full.Menu.MenuScreen = msMain;
    }

    // What the window would show after the quiet game's repaint.
    void Present(const QRegion& Changed)
    {
        QPainter painter(&Screen);
        for (const QRect& area : Changed)
            painter.drawImage(area, Quiet.Frame.BackBuffer, area);
    }

    void Tick(int Count = 1)
    {
        for (int n = 0; n < Count; ++n) {
            QuietHost.Now += 10;
            FullHost.Now += 10;
            const QRegion changed = GameTimerTimer(Quiet, nullptr, Pace);
            Present(changed);
            Repaints += changed.isEmpty() ? 0 : 1;
            Full.Caches.ShownFrame.reset();   // forget what it showed: draw it all
            GameTimerTimer(Full);
            ++Ticks;
            if (Pace && Pace->FrameWaits)
                continue;
            // The results, one still picture, are shown whatever the pace.
            Composed += Quiet.Play.GameOver ? 0 : 1;
            ASSERT_TRUE(Screen == Full.Frame.BackBuffer) << "tick " << Ticks;
        }
    }

    void Menu(TMenuScreen Screen_)
    {
        Quiet.Menu.MenuScreen = Full.Menu.MenuScreen = Screen_;
        if (ComposeMenuFrame(Quiet))
            Present(QRect(0, 0, 800, 600));
        Full.Caches.ShownFrame.reset();
        ComposeMenuFrame(Full);
        ASSERT_TRUE(Screen == Full.Frame.BackBuffer) << "menu " << int(Screen_);
    }

    template <class TAction>
    void Both(TAction Action)
    {
        Action(Quiet);
        Action(Full);
    }

    void MoveTo(int X, int Y, bool Ctrl = false)
    {
        Both([&](TGameState& G) { FormMouseMove(G, Ctrl, X, Y); });
    }
    void ClickAt(int X, int Y)
    {
        MoveTo(X, Y);
        Both([](TGameState& G) { GameClick(G); });
    }
    void RestDice()
    {
        Tick();   // a launched throw is seen moving from its first step on
        for (int n = 0; n < 3000 && !Quiet.Play.DiceAtRest; ++n)
            Tick();
        ASSERT_TRUE(Quiet.Play.DiceAtRest);
        Tick(3);
    }
    // A point on die I, if it shows one.
    bool PointOnDie(int I, int& X, int& Y)
    {
        for (Y = 0; Y < 600; ++Y)
            for (X = 0; X < 800; ++X)
                if (Quiet.Play.Dice[I]->HitTest(SceneView(Quiet), X, Y))
                    return true;
        return false;
    }

    // A whole game of two: menus, keys, hovers, holds, throws, drags of the
    // sheet and the camera, a record, the results.
    void PlayAGame();

    TRecordingHost QuietHost, FullHost;
    TGameState Quiet, Full;
    QImage Screen;
    // The quiet game's display pace; none: a frame every tick.
    TFramePace* Pace = nullptr;
    int Ticks = 0;
    int Composed = 0;   // tray frames
    int Repaints = 0;
};

TEST_P(QuietFrame, TheWindowShowsTheFullFrameAfterEveryTick)
{
    PlayAGame();
    if (HasFatalFailure())
        return;
    EXPECT_LT(Repaints, Ticks) << "still ticks send nothing";
}

// At 60 Hz six ticks of ten compose, and each frame composed is the frame
// of the newest tick drawn in full.
TEST_P(QuietFrame, AtTheDisplaysPaceEveryFrameComposedIsTheFullFrame)
{
    TFramePace pace;
    pace.SetRefreshRate(60.0);
    Pace = &pace;
    PlayAGame();
    if (HasFatalFailure())
        return;
    EXPECT_LE(Composed, Ticks * 6 / 10 + 1) << "at most one frame in each refresh";
    EXPECT_GE(Composed, Ticks / 2);
    EXPECT_LT(Repaints, Composed);
}

void QuietFrame::PlayAGame()
{
    Menu(msMain);
    Menu(msMain);
    // An item lit by keys, then the mouse again.
    Both([](TGameState& G) { KeyPress(G, TGameKey::Down); });
    Menu(msMain);
    Both([](TGameState& G) { MouseTakesOver(G.Input); });
    Menu(msMain);
    Menu(msClassicSetup);
    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    setup.Names[1] = "Ann";
    setup.Names[2] = "Bob";
    Both([&](TGameState& G) { StartGame(G, setup); });
    Tick(5);

    ClickAt(400, 300);   // the throw
    RestDice();

    // Keys: a refused Roll Again (its line), the dice numbers, a row lit by
    // Up and Down, a die held and let go by its number, a camera step; then
    // the mouse takes over again and the marks go.
    auto key = [&](TGameKey Key) { Both([&](TGameState& G) { KeyPress(G, Key); }); };
    key(TGameKey::RollAgain);
    Tick(2);
    ASSERT_TRUE(Quiet.Input.Refusal.Says());
    for (TGameKey k : {TGameKey::Down, TGameKey::Down, TGameKey::Up, TGameKey::Die3, TGameKey::Die3, TGameKey::Left})
    {
        key(k);
        Tick(2);
    }
    for (int n = 0; n < 250 && Quiet.Input.Refusal.Says(); ++n)
        Tick();
    ASSERT_FALSE(Quiet.Input.Refusal.Says()) << "the refusal line goes after its time";
    Both([](TGameState& G) { MouseTakesOver(G.Input); });
    Tick(2);

    // Hover over the sheet's rows, then hold two dice and throw the others.
    for (int row = 1; row <= 12; ++row) {
        MoveTo(Quiet.View.ScoreX + 100, Quiet.View.ScoreY + 7 + 21 * row + 10);
        Tick();
    }
    for (int die : {2, 4}) {
        int x = 0, y = 0;
        ASSERT_TRUE(PointOnDie(die, x, y));
        ClickAt(x, y);
        Tick(2);
    }
    ASSERT_EQ(Quiet.Play.HeldCount, 2);
    Both([](TGameState& G) { RollAgainClick(G); });
    Tick(2);
    ClickAt(400, 300);
    RestDice();

    // Drag the score sheet across the tray and back a little.
    const int sheetX = Quiet.View.ScoreX, sheetY = Quiet.View.ScoreY;
    const int grabX = sheetX + 100, grabY = sheetY + 3;
    Both([&](TGameState& G) { FormMouseDown(G.Input, G.Timers, true, grabX, grabY); });
    for (int step = 1; step <= 5; ++step) {
        MoveTo(grabX - 40 * step, grabY + 15 * step);
        Tick();
    }
    MoveTo(grabX - 150, grabY + 60);
    Tick(2);
    Both([](TGameState& G) { FormMouseUp(G.Input); });
    Tick(2);
    ASSERT_LT(Quiet.View.ScoreX, sheetX - 100) << "the sheet was dragged";
    ASSERT_GT(Quiet.View.ScoreY, sheetY + 30);

    // Turn and tilt the camera, then zoom, a few ticks each.
    Both([](TGameState& G) { FormMouseDown(G.Input, G.Timers, true, 700, 500); });
    for (int step = 1; step <= 6; ++step) {
        MoveTo(700 - 7 * step, 500 - 3 * step);
        Tick();
    }
    Both([](TGameState& G) { FormMouseUp(G.Input); });
    Both([](TGameState& G) { FormMouseDown(G.Input, G.Timers, true, 700, 500); });
    MoveTo(715, 500, true);
    Tick(2);
    MoveTo(670, 500, true);   // and out again: the tray shrinks
    Tick(2);
    Both([](TGameState& G) { FormMouseUp(G.Input); });
    Tick(2);

    // Record a row: the turn passes and the next player throws.
    const int player = Quiet.Play.CurrentPlayer;
    for (int row = 1; row <= 12 && Quiet.Play.CurrentPlayer == player; ++row) {
        ClickAt(Quiet.View.ScoreX + 100, Quiet.View.ScoreY + 7 + 21 * row + 10);
        Tick();
    }
    ASSERT_NE(Quiet.Play.CurrentPlayer, player);
    ClickAt(400, 300);
    RestDice();

    Both([](TGameState& G) { EndGameClick(G); });
    Tick(5);
    ClickAt(400, 300);   // leaves the results
    Menu(msMain);
}

TEST_P(QuietFrame, AHoverChangeRepaintsTheSheetOnly)
{
    TGameSetup setup;
    Both([&](TGameState& G) { StartGame(G, setup); });
    ClickAt(400, 300);
    RestDice();
    MoveTo(Quiet.View.ScoreX + 100, Quiet.View.ScoreY + 7 + 21 * 3 + 10);
    QuietHost.Now += 10;
    const QRegion changed = GameTimerTimer(Quiet);
    ASSERT_FALSE(changed.isEmpty());
    const QRect sheet(QPoint(Quiet.View.ScoreX, Quiet.View.ScoreY), Quiet.Theme.ScoreSheetBitmap.size());
    EXPECT_TRUE(sheet.adjusted(-2, -2, 2, 2).contains(changed.boundingRect()));
    QuietHost.Now += 10;
    EXPECT_TRUE(GameTimerTimer(Quiet).isEmpty()) << "and nothing once it is shown";
}

// Advice rings dice, lights a row and takes the corner line; it stays while
// dice change sides, the mouse hovers, the camera turns or the sheet moves,
// gives way to a refusal for a while, and goes with the throw or the record.
TEST_P(QuietFrame, AdviceComesAndGoesWithoutAStalePixel)
{
    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    Both([&](TGameState& G) { StartGame(G, setup); });
    Tick(3);
    auto key = [&](TGameKey Key) { Both([&](TGameState& G) { KeyPress(G, Key); }); };

    ClickAt(400, 300);   // the throw, come to rest at once on three fours
    Both([](TGameState& G) { SettleDice(G, {4, 2, 4, 6, 4}); });
    Tick(2);
    key(TGameKey::Advice);
    Tick(2);
    ASSERT_TRUE(Quiet.Advice.Shown());
    ASSERT_EQ(Quiet.Advice.Decision.Kind, TComputerDecision::TKind::Hold);
    for (int row = 1; row <= 12; ++row) {
        MoveTo(Quiet.View.ScoreX + 100, Quiet.View.ScoreY + 7 + 21 * row + 10);
        Tick();
    }
    MoveTo(400, 300);
    Tick();
    for (TGameKey k : {TGameKey::Die1, TGameKey::Die3, TGameKey::Die3, TGameKey::Die1, TGameKey::Left}) {
        key(k);
        Tick(2);
    }
    Both([](TGameState& G) { DieClick(G, 1); });   // a four goes onto the rim, its ring with it
    Tick(2);
    key(TGameKey::Space);   // refused: its line takes the corner for a while
    Tick(2);
    ASSERT_TRUE(Quiet.Input.Refusal.Says());
    for (int n = 0; n < 250 && Quiet.Input.Refusal.Says(); ++n)
        Tick();
    ASSERT_TRUE(Quiet.Advice.Shown()) << "the advice is back in the corner";
    ASSERT_EQ(Quiet.Play.HeldCount, 1);
    key(TGameKey::RollAgain);
    Tick(2);
    ASSERT_FALSE(Quiet.Advice.Shown());

    // The re-throw makes five equal dice: advice to record, on the sheet.
    ClickAt(400, 300);
    Both([](TGameState& G) { SettleDice(G, {4, 4, 4, 4, 4}); });
    Tick(2);
    key(TGameKey::Advice);
    Tick(2);
    ASSERT_EQ(AdvisedRow(Quiet.Advice, Quiet.Play, Quiet.Timers), catFiveOfAKind);
    for (int row = 10; row <= 12; ++row) {
        MoveTo(Quiet.View.ScoreX + 100, Quiet.View.ScoreY + 7 + 21 * row + 10);
        Tick();
    }
    const int grabX = Quiet.View.ScoreX + 100, grabY = Quiet.View.ScoreY + 3;
    Both([&](TGameState& G) { FormMouseDown(G.Input, G.Timers, true, grabX, grabY); });
    for (int step = 1; step <= 3; ++step) {
        MoveTo(grabX + 20 * step, grabY + 10 * step);
        Tick();
    }
    Both([](TGameState& G) { FormMouseUp(G.Input); });
    Tick();
    key(TGameKey::Enter);
    Tick(3);
    ASSERT_EQ(Quiet.Play.CurrentPlayer, 2);
    ASSERT_FALSE(Quiet.Advice.Shown());
}

INSTANTIATE_TEST_SUITE_P(Looks, QuietFrame, testing::ValuesIn(Looks),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
