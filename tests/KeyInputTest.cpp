#include "scene/KeyInput.h"

#include "dice/Dice.h"
#include "game/Angles.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/MessageText.h"
#include "rules/Refusal.h"
#include "rules/Scoring.h"
#include "rules/StartUpValues.h"
#include "scene/DieNumbers.h"
#include "scene/FrameTick.h"
#include "scene/MenuScreens.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>

namespace {

using K = TGameKey;

// The state before a key, as a player meets it in a two-player classic game.
enum class TBefore {
    ThrowWaiting,     // the first throw is set up, not launched
    Rolling,          // launched, the dice still fly
    AtRest,           // the first throw has come to rest and is valued
    OneHeld,          // at rest, the leftmost die set aside
    AllHeld,          // at rest, all five set aside
    NoThrowsLeft,     // at rest after the player's third throw
    RowLit,           // at rest, Sixes lit
    OwnOnesFilled,    // at rest, the player recorded Ones in an earlier turn
    ComputerWaiting,  // player 2 is the computer and its throw is set up
    ComputerAtRest,   // the computer's dice rest, its decision pending
    ComputerRolling,  // the computer's throw flies: no pause is counted down
    Results,          // the card is shown at the end
};

// What a key can change, in one comparable value.
struct TAfter {
    bool ThrowPending = false;
    bool Moving = false;       // some die flies
    int Held = 0;
    int Hover = 0;
    int Player = 1;
    int Recorded = 0;          // cells filled on the card, all players
    bool GameOver = false;
    bool MenuMode = false;
    QString Refusal = {};
    bool operator==(const TAfter&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const TAfter& A)
{
    return Out << "{pending " << A.ThrowPending << ", moving " << A.Moving << ", held " << A.Held << ", hover "
               << A.Hover << ", player " << A.Player << ", recorded " << A.Recorded << ", over " << A.GameOver
               << ", menu " << A.MenuMode << ", refusal \"" << A.Refusal.toStdString() << "\"}";
}

class KeyInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
        State.Theme.ScoreSheetBitmap.fill(Qt::white);
        State.Timers.ScrTimer.Enabled = true;
    }

    void Start(bool SecondIsComputer = false)
    {
        TGameSetup setup;
        setup.HighestPlayerDown = 2;
        setup.AutoDown[2] = SecondIsComputer;
        State.Menu.MenuScreen = msClassicSetup;
        StartGame(State, setup);
    }

    void ThrowAndSettle()
    {
        GameClick(State);
        ASSERT_FALSE(State.Play.ThrowPending);
        SettleDice(State, {1, 2, 3, 4, 6});
        ASSERT_TRUE(State.Play.ScoresEvaluated);
    }

    void Arrange(TBefore Before)
    {
        Start(Before == TBefore::ComputerWaiting || Before == TBefore::ComputerAtRest || Before == TBefore::ComputerRolling);
        switch (Before) {
        case TBefore::ThrowWaiting: break;
        case TBefore::Rolling: GameClick(State); break;
        case TBefore::AtRest: ThrowAndSettle(); break;
        case TBefore::OneHeld:
            ThrowAndSettle();
            DieClick(State, DiceLeftToRight(State.Play.Dice, CameraView(State))[1]);
            break;
        case TBefore::AllHeld:
            ThrowAndSettle();
            for (int i = 1; i <= DiceCount; ++i)
                DieClick(State, i);
            break;
        case TBefore::NoThrowsLeft:
            ThrowAndSettle();
            DieClick(State, 1);
            RollAgainClick(State);
            ThrowAndSettle();
            RollAgainClick(State);   // the third throw, die 1 still held
            ThrowAndSettle();
            ASSERT_TRUE(State.Play.ThirdThrow);
            break;
        case TBefore::RowLit:
            ThrowAndSettle();
            State.Input.HoverCategory = catSixes;
            break;
        case TBefore::OwnOnesFilled:
            State.Play.ScoreTable[catOnes][1] = 3;
            ThrowAndSettle();
            break;
        case TBefore::ComputerWaiting:
        case TBefore::ComputerAtRest:
        case TBefore::ComputerRolling:
            ThrowAndSettle();
            State.Input.HoverCategory = catSixes;
            GameClick(State);   // player 1 records; the computer's turn is set up
            State.Input.HoverCategory = 0;
            ASSERT_EQ(State.Play.CurrentPlayer, 2);
            if (Before == TBefore::ComputerAtRest) {
                LaunchThrow(State.Play);
                SettleDice(State, {5, 5, 5, 2, 2});
            }
            if (Before == TBefore::ComputerRolling) {
                DelayTimerTimer(State);   // its pause is over: the throw flies
                ASSERT_FALSE(State.Timers.DelayTimer.Enabled);
            }
            break;
        case TBefore::Results: EndGameClick(State); break;
        }
        State.Input.Refusal = {};
    }

    TAfter After() const
    {
        TAfter after;
        after.ThrowPending = State.Play.ThrowPending;
        for (int i = 1; i <= DiceCount; ++i)
            after.Moving |= State.Play.Dice[i]->Moving;
        after.Held = State.Play.HeldCount;
        after.Hover = State.Input.HoverCategory;
        after.Player = State.Play.CurrentPlayer;
        for (int c = 1; c <= CategoryCount; ++c)
            for (int p = 1; p <= MaxPlayers; ++p)
                after.Recorded += State.Play.ScoreTable[c][p] != EmptyCell ? 1 : 0;
        after.GameOver = State.Play.GameOver;
        after.MenuMode = State.Timers.ScrTimer.Enabled;
        after.Refusal = MessageText(State.Input.Refusal);
        return after;
    }

    TRecordingHost Host;
    TGameState State;
};

QString Line(TRefusal Reason) { return QString::fromUtf8(RefusalLine(Reason)); }

TEST_F(KeyInputTest, TrayKeysDoWhatTheClicksDoAndSayWhyWhenRefused)
{
    struct Case {
        TBefore Before;
        TGameKey Key;
        TAfter Expected;
    };
    using B = TBefore;
    using R = TRefusal;
    const Case cases[] = {
        // The throw.
        {B::ThrowWaiting, K::Space, {.Moving = true}},
        {B::Rolling, K::Space, {.Moving = true, .Refusal = Line(R::AlreadyThrown)}},
        {B::AtRest, K::Space, {.Refusal = Line(R::AlreadyThrown)}},
        // Holding.
        {B::ThrowWaiting, K::Die1, {.ThrowPending = true, .Refusal = Line(R::ThrowFirstHold)}},
        {B::Rolling, K::Die3, {.Moving = true, .Refusal = Line(R::DiceRolling)}},
        {B::AtRest, K::Die1, {.Held = 1}},
        {B::AtRest, K::Die5, {.Held = 1}},
        {B::OneHeld, K::Die1, {.Held = 0}},
        {B::OneHeld, K::Die2, {.Held = 2}},
        {B::NoThrowsLeft, K::Die2, {.Held = 1, .Refusal = Line(R::NoThrowsLeft)}},
        // Roll Again.
        {B::AtRest, K::RollAgain, {.Refusal = Line(R::HoldSomeDice)}},
        {B::OneHeld, K::RollAgain, {.ThrowPending = true, .Held = 1}},
        {B::AllHeld, K::RollAgain, {.Held = 5, .Refusal = Line(R::KeepADie)}},
        {B::NoThrowsLeft, K::RollAgain, {.Held = 1, .Refusal = Line(R::NoThrowsLeft)}},
        // The score card.
        {B::ThrowWaiting, K::Down, {.ThrowPending = true, .Refusal = Line(R::ThrowFirstRecord)}},
        {B::Rolling, K::Up, {.Moving = true, .Refusal = Line(R::DiceRolling)}},
        {B::AtRest, K::Down, {.Hover = catOnes}},
        {B::AtRest, K::Up, {.Hover = catFiveOfAKind}},
        {B::RowLit, K::Down, {.Hover = catStraight}},
        {B::RowLit, K::Up, {.Hover = catFives}},
        {B::OwnOnesFilled, K::Down, {.Hover = catTwos, .Recorded = 1}},
        {B::AtRest, K::Enter, {.Refusal = Line(R::NoRowChosen)}},
        {B::ThrowWaiting, K::Enter, {.ThrowPending = true, .Refusal = Line(R::ThrowFirstRecord)}},
        {B::RowLit, K::Enter, {.ThrowPending = true, .Player = 2, .Recorded = 1}},
        // Advice: given only for dice at rest in the player's own turn, and
        // it neither holds, throws nor records.
        {B::ThrowWaiting, K::Advice, {.ThrowPending = true, .Refusal = Line(R::ThrowFirstAdvice)}},
        {B::Rolling, K::Advice, {.Moving = true, .Refusal = Line(R::DiceRolling)}},
        {B::AtRest, K::Advice, {}},
        {B::OneHeld, K::Advice, {.Held = 1}},
        {B::NoThrowsLeft, K::Advice, {.Held = 1}},
        // End Game, and keys that mean nothing in the tray.
        {B::Rolling, K::EndGame, {.Moving = true, .GameOver = true}},
        {B::AtRest, K::Escape, {}},
        // The computer's turn ignores the player's keys, but says so; Space
        // and Enter hurry its pause instead (ComputerPauseKeys below).
        {B::ComputerRolling, K::Space, {.Moving = true, .Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        {B::ComputerRolling, K::Enter, {.Moving = true, .Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        {B::ComputerAtRest, K::Die1, {.Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        {B::ComputerAtRest, K::RollAgain, {.Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        {B::ComputerAtRest, K::Down, {.Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        {B::ComputerAtRest, K::EndGame, {.Player = 2, .Recorded = 1, .GameOver = true}},
        {B::ComputerAtRest, K::Advice, {.Player = 2, .Recorded = 1, .Refusal = Line(R::ComputerTurn)}},
        // The results.
        {B::Results, K::Enter, {.ThrowPending = true, .MenuMode = true}},
        {B::Results, K::Space, {.ThrowPending = true, .MenuMode = true}},
        {B::Results, K::Escape, {.ThrowPending = true, .MenuMode = true}},
        {B::Results, K::Die1, {.ThrowPending = true, .GameOver = true}},
        {B::Results, K::Advice, {.ThrowPending = true, .GameOver = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.Before) << ", key " << int(c.Key));
        SetUp();
        Arrange(c.Before);
        KeyPress(State, c.Key);
        EXPECT_EQ(After(), c.Expected);
    }
}

// Space and Enter, a person's throw and record, end the computer's pause
// instead of being refused: the window fires the delay timer at once. They
// change nothing of the game themselves, and no other key, no other moment
// and no person's turn asks for it.
TEST_F(KeyInputTest, ComputerPauseKeysAskTheWindowToEndThePause)
{
    struct Case {
        TBefore Before;
        TGameKey Key;
        bool Ends;
    };
    using B = TBefore;
    const Case cases[] = {
        {B::ComputerWaiting, K::Space, true},  {B::ComputerWaiting, K::Enter, true},
        {B::ComputerAtRest, K::Space, true},   {B::ComputerAtRest, K::Enter, true},
        {B::ComputerAtRest, K::Die1, false},   {B::ComputerAtRest, K::Down, false},
        {B::ComputerAtRest, K::RollAgain, false}, {B::ComputerAtRest, K::Advice, false},
        {B::ComputerRolling, K::Space, false}, {B::ComputerRolling, K::Enter, false},
        {B::ThrowWaiting, K::Space, false},    {B::RowLit, K::Enter, false},
        {B::Results, K::Space, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.Before) << ", key " << int(c.Key));
        SetUp();
        Arrange(c.Before);
        const TAfter before = After();
        const TTimerSlot delay = State.Timers.DelayTimer;
        const TKeyPress press = KeyPress(State, c.Key);
        EXPECT_EQ(press.EndsComputerPause, c.Ends);
        if (!c.Ends)
            continue;
        EXPECT_EQ(press, (TKeyPress{true, {}, true}));
        EXPECT_EQ(After(), before) << "no refusal, no step of its own";
        EXPECT_TRUE(State.Timers.DelayTimer.Enabled && State.Timers.DelayTimer.Tag == delay.Tag)
            << "the step waited for is the window's to take";
    }
}

// Home puts a view turned, tilted, zoomed and a sheet moved away back where
// a first start has them, the light with the camera; a zoom a small screen
// forces comes back as that zoom. In the menus Home means nothing.
TEST_F(KeyInputTest, HomePutsTheViewBackAsAFirstStartHasIt)
{
    for (double forced : {0.0, 0.6}) {
        SCOPED_TRACE(testing::Message() << "forced scale " << forced);
        TGameState fresh;
        InitTestState(fresh);
        fresh.Frame.ForcedScale = forced;
        InitStartUpValues(fresh);
        for (TBefore before : {TBefore::AtRest, TBefore::ComputerAtRest}) {
            SetUp();
            State.Frame.ForcedScale = forced;
            Arrange(before);
            for (TGameKey key : {K::Left, K::Left, K::PageDown, K::ZoomIn, K::ZoomIn})
                KeyPress(State, key);
            State.View.ScoreX = 420;
            State.View.ScoreY = 7;
            ASSERT_FALSE(State.View == fresh.View);
            const TKeyPress press = KeyPress(State, K::ResetView);
            EXPECT_TRUE(press.Used);
            EXPECT_EQ(State.View, fresh.View);
            EXPECT_EQ(State.View, FirstRunView(forced));
            EXPECT_TRUE(State.Light.LightDirection == fresh.Light.LightDirection) << "the light turned back with the camera";
            EXPECT_FALSE(State.Input.Refusal.Says()) << "the view is the player's in every turn";
        }
    }
    SetUp();
    State.View.ScoreX = 420;
    EXPECT_FALSE(KeyPress(State, K::ResetView).Used) << "menus";
    EXPECT_EQ(State.View.ScoreX, 420);
}

TEST_F(KeyInputTest, HoldKeysAndDieClicksTakeTheSameDie)
{
    Arrange(TBefore::AtRest);
    const int leftmost = DiceLeftToRight(State.Play.Dice, CameraView(State))[1];
    KeyPress(State, K::Die1);
    ASSERT_TRUE(State.Play.Dice[leftmost]->Held);

    // The die's number stays while it sits on the rim: the same key puts it back.
    EXPECT_EQ(DiceLeftToRight(State.Play.Dice, CameraView(State))[1], leftmost);
    KeyPress(State, K::Die1);
    EXPECT_FALSE(State.Play.Dice[leftmost]->Held);
    EXPECT_EQ(State.Play.HeldCount, 0);
}

TEST_F(KeyInputTest, NumbersFollowTheDiceWhenTheCameraTurns)
{
    Arrange(TBefore::AtRest);
    // Five dice in a row along X, out of die order.
    const double xs[DiceCount + 1] = {0, 150, -200, 0, 220, -60};
    for (int i = 1; i <= DiceCount; ++i)
        PlaceDieAt(State, i, 1, xs[i], 0);

    // Seen from the default side, screen x grows with world X.
    const std::array<int, DiceCount + 1> seen = DiceLeftToRight(State.Play.Dice, CameraView(State));
    EXPECT_EQ(seen, (std::array<int, DiceCount + 1>{0, 2, 5, 3, 1, 4}));

    // Turned half round by keys, what was rightmost is now first.
    for (int step = 0; step < 36; ++step)
        KeyPress(State, K::Left);
    EXPECT_NEAR(State.View.Azimuth, Defaults::Azimuth + Pi, 1e-9);
    EXPECT_EQ(DiceLeftToRight(State.Play.Dice, CameraView(State)), (std::array<int, DiceCount + 1>{0, 4, 1, 3, 5, 2}));
    KeyPress(State, K::Die1);
    EXPECT_TRUE(State.Play.Dice[4]->Held);
    EXPECT_FALSE(State.Play.Dice[2]->Held);
}

TEST_F(KeyInputTest, CameraKeysStepAsADragAndKeepItsLimits)
{
    struct Case {
        TGameKey Key;
        double Elevation, Scale;                 // before
        double AzimuthStep, ElevationAfter, ScaleAfter;
    };
    const double degree = Pi / 180;
    const double top = -Pi / 2;
    const Case cases[] = {
        {K::Left, -1.0, 1.0, 5 * degree, -1.0, 1.0},
        {K::Right, -1.0, 1.0, -5 * degree, -1.0, 1.0},
        {K::PageDown, -1.0, 1.0, 0, -1.0 + 5 * degree, 1.0},
        {K::PageUp, -1.0, 1.0, 0, -1.0 - 5 * degree, 1.0},
        {K::PageUp, top + 4 * degree, 1.0, 0, top + 4 * degree, 1.0},   // would pass the top: refused whole
        {K::PageDown, -4 * degree, 1.0, 0, -4 * degree, 1.0},          // would pass level: refused
        {K::ZoomIn, -1.0, 1.0, 0, -1.0, 1.1},
        {K::ZoomOut, -1.0, 1.0, 0, -1.0, 0.9},
        {K::ZoomIn, -1.0, 1.95, 0, -1.0, 1.95},
        {K::ZoomOut, -1.0, 0.55, 0, -1.0, 0.55},
    };
    for (bool computer : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "key " << int(c.Key) << ", computer " << computer);
            SetUp();
            Arrange(computer ? TBefore::ComputerAtRest : TBefore::Rolling);
            State.View.Azimuth = 1.0;
            State.View.Elevation = c.Elevation;
            State.View.Scale = c.Scale;
            EXPECT_TRUE(KeyPress(State, c.Key).Used);
            EXPECT_NEAR(State.View.Azimuth, 1.0 + c.AzimuthStep, 1e-12);
            EXPECT_DOUBLE_EQ(State.View.Elevation, c.ElevationAfter);
            EXPECT_NEAR(State.View.Scale, c.ScaleAfter, 1e-12);
            EXPECT_FALSE(State.Input.Refusal.Says());
        }
    }
}

TEST_F(KeyInputTest, RecordingByKeysLeavesTheNextPlayerNoRowLit)
{
    Arrange(TBefore::AtRest);
    KeyPress(State, K::Down);
    KeyPress(State, K::Enter);
    ASSERT_EQ(State.Play.CurrentPlayer, 2);
    EXPECT_EQ(State.Input.HoverCategory, 0);
    KeyPress(State, K::Space);
    SettleDice(State, {2, 2, 2, 2, 2});
    KeyPress(State, K::Enter);
    EXPECT_EQ(MessageText(State.Input.Refusal), Line(TRefusal::NoRowChosen));
    EXPECT_EQ(State.Play.CurrentPlayer, 2);
}

TEST_F(KeyInputTest, AHeldKeyRepeatsOnlyWhereAHeldDragWould)
{
    struct Case {
        TBefore Before;
        TGameKey Key;
        TAfter Expected;   // after the press and one repeat
    };
    const Case cases[] = {
        {TBefore::RowLit, K::Enter, {.ThrowPending = true, .Player = 2, .Recorded = 1}},
        {TBefore::ThrowWaiting, K::Space, {.Moving = true}},
        {TBefore::AtRest, K::Die1, {.Held = 1}},
        {TBefore::AtRest, K::Down, {.Hover = catTwos}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.Before) << ", key " << int(c.Key));
        SetUp();
        Arrange(c.Before);
        KeyPress(State, c.Key);
        EXPECT_TRUE(KeyPress(State, c.Key, true).Used);
        EXPECT_EQ(After(), c.Expected);
    }

    SetUp();
    Arrange(TBefore::Rolling);
    const double azimuth = State.View.Azimuth;
    KeyPress(State, K::Left);
    KeyPress(State, K::Left, true);
    EXPECT_NEAR(State.View.Azimuth, azimuth + 2 * KeyTurnPixels * Pi / 360, 1e-12);
}

TEST(GameKeys, QtKeysMapToGameKeys)
{
    struct Case {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        TGameKey Expected;
    };
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, K::Up},
        {Qt::Key_Return, Qt::NoModifier, K::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, K::Enter},
        {Qt::Key_3, Qt::NoModifier, K::Die3},
        {Qt::Key_5, Qt::KeypadModifier, K::Die5},
        {Qt::Key_6, Qt::NoModifier, K::None},
        {Qt::Key_R, Qt::NoModifier, K::RollAgain},
        {Qt::Key_R, Qt::ShiftModifier, K::RollAgain},
        {Qt::Key_E, Qt::ControlModifier, K::EndGame},
        {Qt::Key_E, Qt::NoModifier, K::None},
        {Qt::Key_R, Qt::ControlModifier, K::None},
        {Qt::Key_A, Qt::NoModifier, K::Advice},
        {Qt::Key_A, Qt::ShiftModifier, K::Advice},
        {Qt::Key_A, Qt::ControlModifier, K::None},
        {Qt::Key_Plus, Qt::ShiftModifier, K::ZoomIn},
        {Qt::Key_Equal, Qt::NoModifier, K::ZoomIn},
        {Qt::Key_Minus, Qt::KeypadModifier, K::ZoomOut},
        {Qt::Key_F1, Qt::NoModifier, K::Help},
        {Qt::Key_Home, Qt::NoModifier, K::ResetView},
        {Qt::Key_Home, Qt::ControlModifier, K::None},
        {Qt::Key_Tab, Qt::NoModifier, K::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameKeyOf(c.Key, c.Modifiers), c.Expected) << "Qt key " << c.Key;
}

// ---- Menus ------------------------------------------------------------------

class MenuKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        State.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.MenuBackground.fill(qRgb(200, 190, 170));
        State.Timers.ScrTimer.Enabled = true;
    }
    void Show(TMenuScreen Screen)
    {
        State.Menu.MenuScreen = Screen;
        ComposeMenuFrame(State);
    }
    TMenuClick ClickOn(TMenuItem Item) const
    {
        const TRect& r = MenuLayoutOf(State).Rect(Item);
        return MenuClick(MenuLayoutOf(State), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    TGameState State;
};

TEST_F(MenuKeysTest, UpAndDownWalkTheShownItemsInScreenOrderAndEnterClicksTheLitOne)
{
    struct Case {
        TMenuScreen Screen;
        std::vector<TMenuItem> Order;   // what Down lights, one after the other
        std::array<bool, WindowSizeCount> Offered = {true, false, false};   // the window sizes that fit
    };
    const Case cases[] = {
        {msMain, {miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit}},
        {msClassicSetup, {miBack, miStartGame}},
        {msProfessionalSetup, {miBack, miStartGame}},
        // The pace stands over the other options, the language under
        // them, then Back and "Reset view" along the bottom.
        {msOptions, {miComputerSpeed, miLanguage, miBack, miResetView}},
        {msAbout, {miEmail, miWeb, miBack}},
        // The window sizes on offer come before the language, left to right;
        // with only the usual size there is no choice and no row.
        {msOptions, {miComputerSpeed, miWindowSize100, miWindowSize150, miWindowSize200, miLanguage, miBack, miResetView},
         {true, true, true}},
        {msOptions, {miComputerSpeed, miWindowSize100, miWindowSize150, miLanguage, miBack, miResetView}, {true, true, false}},
        {msMain, {miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit}, {true, true, true}},
        // The Records screen with nothing to page through.
        {msRecords, {miBack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.Screen) << ", sizes offered " << c.Offered[1]
                                        << c.Offered[2]);
        SetUp();
        State.Options.WindowSizeOffered = c.Offered;
        Show(c.Screen);
        for (TMenuItem item : c.Order) {
            EXPECT_TRUE(KeyPress(State, K::Down).Used);
            EXPECT_EQ(State.Input.KeyMenuItem, item);
            // Enter asks for what a click on the item asks for.
            const TKeyPress enter = KeyPress(State, K::Enter);
            EXPECT_TRUE(enter.Used);
            EXPECT_EQ(enter.Menu, ClickOn(item));
            State.Menu.MenuScreen = c.Screen;   // stay, as if the window had not carried it out
            State.Input.KeyMenuItem = std::uint8_t(item);
        }
        // Down wraps to the first; Up from there to the last.
        KeyPress(State, K::Down);
        EXPECT_EQ(State.Input.KeyMenuItem, c.Order.front());
        KeyPress(State, K::Up);
        EXPECT_EQ(State.Input.KeyMenuItem, c.Order.back());
    }
}

TEST_F(MenuKeysTest, EnterOnALitWindowSizeChoosesThatSize)
{
    State.Options.WindowSizeOffered = {true, true, true};
    Show(msOptions);
    KeyPress(State, K::Down);
    ASSERT_EQ(State.Input.KeyMenuItem, miComputerSpeed) << "the pace stands over the sizes";
    for (int choice = 0; choice < WindowSizeCount; ++choice) {
        KeyPress(State, K::Down);
        ASSERT_EQ(State.Input.KeyMenuItem, WindowSizeItem(choice));
        EXPECT_TRUE(MenuTakesKey(MenuLayoutOf(State), State.Input, K::Enter)) << "not left to the focused box";
        const TKeyPress enter = KeyPress(State, K::Enter);
        EXPECT_TRUE(enter.Used);
        EXPECT_EQ(enter.Menu.Command, TMenuCommand::ChooseWindowSize);
        EXPECT_EQ(enter.Menu.WindowSize, choice);
        EXPECT_EQ(State.Input.KeyMenuItem, WindowSizeItem(choice)) << "the light stays on the screen it is on";
    }
    // Lit by keys, a size draws nothing into the frame: its box shows the focus.
    ASSERT_TRUE(State.Input.KeysInUse);
    ComposeMenuFrame(State);
    const QImage lit = State.Frame.BackBuffer.copy();
    MouseTakesOver(State.Input);
    ComposeMenuFrame(State);
    EXPECT_TRUE(State.Frame.BackBuffer == lit);
}

TEST_F(MenuKeysTest, EscapeIsBackAndEnterWithNothingLitIsLeftToTheFocusedBox)
{
    Show(msMain);
    EXPECT_FALSE(KeyPress(State, K::Escape).Used);
    EXPECT_FALSE(KeyPress(State, K::Enter).Used);
    EXPECT_FALSE(MenuTakesKey(MenuLayoutOf(State), State.Input, K::Enter));
    EXPECT_TRUE(MenuTakesKey(MenuLayoutOf(State), State.Input, K::Help));
    EXPECT_FALSE(MenuTakesKey(MenuLayoutOf(State), State.Input, K::Space));

    for (TMenuScreen screen : {msClassicSetup, msProfessionalSetup, msOptions, msAbout}) {
        Show(screen);
        EXPECT_EQ(KeyPress(State, K::Escape), (TKeyPress{true, {TMenuCommand::ShowScreen, msMain}})) << int(screen);
    }

    Show(msClassicSetup);
    KeyPress(State, K::Down);
    EXPECT_TRUE(MenuTakesKey(MenuLayoutOf(State), State.Input, K::Enter));
    // A tray key on a menu screen means nothing.
    EXPECT_FALSE(KeyPress(State, K::Die1).Used);
    // F1 is help everywhere.
    EXPECT_EQ(KeyPress(State, K::Help).Menu, TMenuClick{TMenuCommand::OpenHelp});
}

TEST_F(MenuKeysTest, TheLitItemShowsOnlyWhileKeysAreInUse)
{
    // Warm the glyph cache up so that the frames compared are drawn alike.
    Show(msMain);
    Show(msAbout);
    Show(msMain);
    const QImage untouched = State.Frame.BackBuffer.copy();

    KeyPress(State, K::Down);
    ComposeMenuFrame(State);
    const TRect classic = MenuLayoutOf(State).Rect(miClassicGame);
    const QRect lit(classic.Left, classic.Top, classic.Right - classic.Left, classic.Bottom - classic.Top);
    EXPECT_FALSE(State.Frame.BackBuffer == untouched);
    // Nothing outside the lit item changes.
    QImage outside = State.Frame.BackBuffer.copy();
    QImage expected = untouched.copy();
    for (QImage* image : {&outside, &expected})
        for (int y = lit.top() - 12; y <= lit.bottom() + 12; ++y)
            for (int x = lit.left() - 12; x <= lit.right() + 12; ++x)
                image->setPixel(x, y, 0);
    EXPECT_TRUE(outside == expected);

    // The mouse takes over: the very frame of a screen never keyed.
    MouseTakesOver(State.Input);
    ComposeMenuFrame(State);
    EXPECT_TRUE(State.Frame.BackBuffer == untouched);
}

// ---- The tray frame -----------------------------------------------------------

class KeyFrameTest : public KeyInputTest {
protected:
    void SetUp() override
    {
        KeyInputTest::SetUp();
        State.Theme.BackgroundBitmap = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.BackgroundBitmap.fill(qRgb(90, 60, 30));
        State.Theme.WallBitmap = QImage(32, 8, QImage::Format_RGB32);
        State.Theme.WallBitmap.fill(qRgb(120, 70, 30));
        for (int slot = 1; slot <= 6; ++slot) {
            State.Theme.FaceBitmaps[slot] = QImage(16, 16, QImage::Format_RGB32);
            State.Theme.FaceBitmaps[slot].fill(qRgb(230, 230, 220));
        }
    }
    QImage Frame()
    {
        ::GameTimerTimer(State);
        return State.Frame.BackBuffer.copy();
    }
};

TEST_F(KeyFrameTest, DiceNumbersAndRefusalsLeaveNoMarkOnceGone)
{
    Arrange(TBefore::AtRest);
    Frame();   // warm-up
    const QImage plain = Frame();

    State.Input.KeysInUse = true;   // as any key leaves it
    EXPECT_FALSE(Frame() == plain);   // the numbers show

    MouseTakesOver(State.Input);
    EXPECT_TRUE(Frame() == plain);

    // A refusal shows for two seconds of the host clock, then the frame is
    // the plain one again.
    KeyPress(State, K::Space);
    MouseTakesOver(State.Input);
    ASSERT_TRUE(State.Input.Refusal.Says());
    Host.Now += RefusalShowMs - 1;
    EXPECT_FALSE(Frame() == plain);
    Host.Now += 1;
    EXPECT_TRUE(Frame() == plain);
    EXPECT_FALSE(State.Input.Refusal.Says());
}

TEST(RefusalLine, ExpiresAfterItsTimeAlsoAcrossAClockWrap)
{
    struct Case {
        std::uint32_t Start, Later;
        bool Shown;
    };
    const Case cases[] = {
        {1000, 1000, true},
        {1000, 1000 + RefusalShowMs - 1, true},
        {1000, 1000 + RefusalShowMs, false},
        {0xFFFFFF00u, 0xFFFFFF00u + 100, true},   // wraps to a small count
        {0xFFFFFF00u, 0xFFFFFF00u + RefusalShowMs, false},
    };
    for (const Case& c : cases) {
        TRecordingHost host;
        TGameState state;
        InitTestState(state, &host);
        host.Now = c.Start;
        Refuse(state.Input, TRefusal::RowFilled, state.Host->TickCount());
        host.Now = c.Later;
        ExpireRefusal(state.Input, c.Later);
        EXPECT_EQ(state.Input.Refusal.Says(), c.Shown) << c.Start << " then " << c.Later;
    }
}

TEST_F(KeyInputTest, RefusedClicksSayWhyAsTheKeysDo)
{
    // A click on the player's own filled row.
    Arrange(TBefore::OwnOnesFilled);
    State.Input.HoverCategory = catOnes;
    GameClick(State);
    EXPECT_EQ(MessageText(State.Input.Refusal), Line(TRefusal::RowFilled));
    EXPECT_EQ(State.Play.ScoreTable[catOnes][1], 3);

    // A click on a die with no throw left.
    SetUp();
    Arrange(TBefore::NoThrowsLeft);
    const QPoint die = DieScreenPoint(State, 2);
    State.Input.MouseX = die.x();
    State.Input.MouseY = die.y();
    State.Input.HoverCategory = 0;
    GameClick(State);
    EXPECT_EQ(MessageText(State.Input.Refusal), Line(TRefusal::NoThrowsLeft));
    EXPECT_FALSE(State.Play.Dice[2]->Held);

    // A click beside every die is no refusal: nothing was aimed at.
    State.Input.Refusal = {};
    State.Input.MouseX = 2;
    State.Input.MouseY = 2;
    GameClick(State);
    EXPECT_FALSE(State.Input.Refusal.Says());

    // Any click during the computer's turn.
    SetUp();
    Arrange(TBefore::ComputerWaiting);
    GameClick(State);
    EXPECT_EQ(MessageText(State.Input.Refusal), Line(TRefusal::ComputerTurn));
    EXPECT_TRUE(State.Play.ThrowPending);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
