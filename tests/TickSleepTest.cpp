#include "app/MainForm.h"
#include "app/SettingsKeeper.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "rules/GameTick.h"
#include "rules/HeadlessGame.h"
#include "rules/Refusal.h"
#include "rules/TickSleep.h"
#include "scene/FramePace.h"
#include "scene/FrameTick.h"
#include "scene/ShownFrame.h"
#include "support/FixtureData.h"
#include "support/ShownWindow.h"
#include "support/TestState.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The drawing timers sleep while nothing moves, and frames come at the
// display's pace. The window's timers are run here in simulated time: each
// fires when its interval has passed on the test's clock since the window
// started it, earliest first, and the real event loop never runs.

namespace {

TEST(TickSleep, ATimerRunsAwakeAtOnceAfterWakingAndAsleepOnlyToItsDueMoment)
{
    const TTimerSlot on{true, FrameIntervalMs, 0}, off{false, FrameIntervalMs, 0};
    struct Case {
        const char* Name;
        TTimerSlot Slot;
        TTickSleep Sleep;
        std::optional<int> Wait;
    };
    const Case cases[] = {
        {"awake", on, {}, FrameIntervalMs},
        {"just woken", on, {false, true, std::nullopt}, 0},
        {"asleep", on, {true, false, std::nullopt}, std::nullopt},
        {"asleep till later", on, {true, false, 5000u + 1234u}, 1234},
        {"asleep past its moment", on, {true, false, 5000u - 20u}, 0},
        {"asleep across the clock's wrap", on, {true, false, 30u}, 30 + 5000},
        {"its mode not in force", off, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::uint32_t now = std::string(c.Name) == "asleep across the clock's wrap" ? 0u - 5000u : 5000u;
        EXPECT_EQ(TickTimerWait(c.Slot, c.Sleep, now), c.Wait) << c.Name;
    }
}

TEST(TickSleep, OnlyATickWithNothingMovingAndNothingNewToShowSleeps)
{
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host);
    TPlayStep still, moving, cameToRest, stopped;
    moving.AnyMoving = true;
    cameToRest.CameToRest[3] = true;
    stopped.StoppedAtDeadline = true;
    struct Case {
        const char* Name;
        const TPlayStep* Step;
        bool FrameWaits, FrameChanged, Asleep;
    };
    const Case cases[] = {
        {"still", &still, false, false, true},
        {"results shown, unchanged", nullptr, false, false, true},
        {"a die moves", &moving, false, false, false},
        {"a die came to rest", &cameToRest, false, false, false},
        {"dice stopped at the deadline", &stopped, false, false, false},
        {"its frame waits for the display", &still, true, false, false},
        {"its frame showed something new", &still, false, true, false},
    };
    for (const Case& c : cases) {
        state.Timers.GameSleep = {false, true, std::nullopt};
        PlanGameSleep(state.Timers, state.Input, c.Step, c.FrameWaits, c.FrameChanged);
        EXPECT_EQ(state.Timers.GameSleep.Asleep, c.Asleep) << c.Name;
        EXPECT_FALSE(state.Timers.GameSleep.Woken) << c.Name;
        EXPECT_FALSE(state.Timers.GameSleep.DueAt) << c.Name << ": nothing is due";
    }

    // A refusal line on show: its end is the moment to wake for.
    state.Input.Refusal = {TMessageId::Refusal, {int(TRefusal::DiceRolling)}};
    state.Input.RefusalUntil = 7777;
    PlanGameSleep(state.Timers, state.Input, &still, false, false);
    EXPECT_TRUE(state.Timers.GameSleep.Asleep);
    EXPECT_EQ(state.Timers.GameSleep.DueAt, std::optional<std::uint32_t>(7777));
    PlanGameSleep(state.Timers, state.Input, &moving, false, false);
    EXPECT_FALSE(state.Timers.GameSleep.DueAt) << "awake, it ticks anyway";

    PlanMenuSleep(state.Timers, true);
    EXPECT_FALSE(state.Timers.MenuSleep.Asleep);
    PlanMenuSleep(state.Timers, false);
    EXPECT_TRUE(state.Timers.MenuSleep.Asleep);
}

// The clock counts wall time, at most MaxClockAdvance a tick; a minute
// asleep must count as one tick, not as that cap, or the next throw would
// start with a leap.
TEST(TickSleep, TheTimeAsleepIsNoLeapOfTheThrowsClock)
{
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host);
    state.Timers.LastTick = 1000;
    state.Timers.GameSleep.Asleep = true;
    state.Play.SimTime = 2.0;
    WakeTicks(state.Timers, 61000);
    EXPECT_FALSE(state.Timers.GameSleep.Asleep);
    EXPECT_TRUE(state.Timers.GameSleep.Woken);
    AdvanceGameClock(state.Play, state.Timers, 61000);
    EXPECT_DOUBLE_EQ(state.Play.SimTime, 2.0 + TickClock) << "one tick's worth";

    // Awake, the wall clock counts as before.
    state.Timers.LastTick = 1000;
    WakeTicks(state.Timers, 1030);
    AdvanceGameClock(state.Play, state.Timers, 1030);
    EXPECT_DOUBLE_EQ(state.Play.SimTime, 2.0 + TickClock + 0.3);
    // The very first tick keeps its half unit, asleep or not.
    state.Timers.LastTick = 0;
    state.Timers.GameSleep.Asleep = true;
    WakeTicks(state.Timers, 90000);
    EXPECT_EQ(state.Timers.LastTick, 0u);
}

// Ticks 10 ms apart: a 60 Hz display gets six frames of every ten ticks,
// never two in one refresh; a display faster than the ticks gets every one.
TEST(FramePace, AtMostOneFrameInEachRefresh)
{
    struct Case {
        double Hz;
        int Frames;   // of 100 ticks, 10 ms apart
    };
    for (const Case c : {Case{60.0, 60}, Case{0.0, 60}, Case{50.0, 50}, Case{30.0, 30}, Case{144.0, 100}}) {
        TFramePace pace;
        pace.SetRefreshRate(c.Hz);
        const double refreshMs = 1000.0 / (c.Hz > 0 ? c.Hz : 60.0);
        int frames = 0;
        std::int64_t lastPeriod = -1;
        for (std::uint32_t now = 100000; now < 101000; now += 10) {
            if (!pace.Due(now)) {
                pace.FrameWaits = true;
                continue;
            }
            const auto period = std::int64_t(now / refreshMs);
            EXPECT_NE(period, lastPeriod) << c.Hz << " Hz at " << now;
            lastPeriod = period;
            pace.Composed(now);
            EXPECT_FALSE(pace.FrameWaits);
            ++frames;
        }
        EXPECT_NEAR(frames, c.Frames, 1) << c.Hz << " Hz";
    }
    TFramePace pace;
    pace.Composed(5000);
    EXPECT_FALSE(pace.Due(5001));
    pace.ComposeNext();
    EXPECT_TRUE(pace.Due(5001)) << "a frame that must be whole at once";
}

// The window's timers, fired in simulated time.
class TSimulatedTimers {
public:
    struct TTrack {
        const char* Name;
        QTimer* Timer;   // none: a timer of the test's own, on while On says
        std::function<void()> Fire;
        std::function<bool()> On;
        bool Active = false;
        int Interval = 0;
        std::uint32_t Due = 0;
        long long Fired = 0;
    };

    explicit TSimulatedTimers(TRecordingHost& Clock) : FClock(Clock) {}

    // Earlier tracks fire first at the same moment.
    void Add(TTrack Track) { Tracks.push_back(std::move(Track)); }

    // What the window did to its timers since the last look.
    void Observe()
    {
        for (TTrack& t : Tracks) {
            const bool on = t.Timer ? t.Timer->isActive() : t.On();
            const int interval = t.Timer ? t.Timer->interval() : FrameIntervalMs;
            if (!on) {
                t.Active = false;
            } else if (!t.Active || interval != t.Interval) {
                t.Active = true;
                t.Interval = interval;
                t.Due = FClock.Now + std::uint32_t(interval);
            }
        }
    }

    // Fires the timers due up to Until, in order, and stops when Done says.
    // False when Until came first.
    bool RunUntil(std::uint32_t Until, const std::function<bool()>& Done = [] { return false; })
    {
        for (;;) {
            Observe();
            if (Done())
                return true;
            TTrack* next = nullptr;
            for (TTrack& t : Tracks)
                if (t.Active && (!next || std::int32_t(t.Due - next->Due) < 0))
                    next = &t;
            if (!next || std::int32_t(next->Due - Until) > 0) {
                FClock.Now = Until;
                return false;
            }
            FClock.Now = next->Due;
            // As Qt does: a repeating timer is aimed at its next moment
            // before its handler runs.
            next->Due += std::uint32_t(next->Interval);
            ++next->Fired;
            next->Fire();
        }
    }

    TTrack& Track(const char* Name)
    {
        for (TTrack& t : Tracks)
            if (std::string(t.Name) == Name)
                return t;
        throw std::logic_error(Name);
    }

    std::vector<TTrack> Tracks;

private:
    TRecordingHost& FClock;
};

class SleepingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        // A window of an earlier start closes first, keeping its settings
        // for this one to read.
        Form.reset();
        Form = ShowGameWindow(Config.path(), Data.path(), Clock);
        ASSERT_FALSE(Form->StartUpFailed());
    }

    // The window's own timers; with TickAlways the game ticks every 10 ms
    // whatever its timer does, as a window that never sleeps would.
    void SimulateTimers(bool TickAlways = false)
    {
        TMainForm& form = *Form;
        Timers.Add({"DelayTimer", &form.DelayTimer, [&form] { form.DelayTimerTimer(); }, nullptr});
        if (TickAlways)
            Timers.Add({"GameTimer", nullptr, [&form] { form.GameTimerTimer(); },
                        [&form] { return form.State.Timers.GameTimer.Enabled; }});
        else
            Timers.Add({"GameTimer", &form.GameTimer, [&form] { form.GameTimerTimer(); }, nullptr});
        Timers.Add({"ScrTimer", &form.ScrTimer, [&form] { form.ScrTimerTimer(); }, nullptr});
    }

    void Run(int Milliseconds) { Timers.RunUntil(Clock.Now + std::uint32_t(Milliseconds)); }

    bool DrawingTimersAsleep() const { return !Form->GameTimer.isActive() && !Form->ScrTimer.isActive(); }

    void StartGame(bool Computer)
    {
        Form->State.Menu.MenuScreen = msClassicSetup;
        Form->RunMenuTick();
        Form->State.Menu.Setup.AutoDown[1] = Computer;
        Form->State.Random.Seed(Seed);
        const TRect start = MenuLayoutOf(Form->State).Rect(miStartGame);
        Form->State.Input.MouseX = start.Left;
        Form->State.Input.MouseY = start.Top;
        Form->FormClick();
        ASSERT_TRUE(Form->State.Timers.GameTimer.Enabled);
    }

    void SendMouse(QEvent::Type Type, QPoint At)
    {
        const Qt::MouseButton button = Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(Type, QPointF(At), Form->mapToGlobal(QPointF(At)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &event);
    }
    void SendMouseMove(QPoint At) { SendMouse(QEvent::MouseMove, At); }
    void SendKey(Qt::Key Key)
    {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier);
        QCoreApplication::sendEvent(Form.get(), &press);
    }

    // Throws by a click in the tray, as the player does, and lets the dice
    // come to rest.
    void ThrowAndRest()
    {
        for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            SendMouse(type, QPoint(400, 300));
        ASSERT_FALSE(Form->State.Play.ThrowPending);
        Run(0);
        ASSERT_FALSE(Form->State.Play.DiceAtRest) << "the dice fly";
        ASSERT_TRUE(Timers.RunUntil(Clock.Now + 60000, [&] { return Form->State.Play.DiceAtRest && !Form->State.Play.ThrowPending; }));
        Run(200);
    }

    static constexpr std::uint32_t Seed = 2024;
    QTemporaryDir Config, Data;
    TRecordingHost Clock;
    std::unique_ptr<TMainForm> Form;
    TSimulatedTimers Timers{Clock};
};

TEST_F(SleepingWindow, AnIdleMenuArmsNoTimer)
{
    SimulateTimers();
    EXPECT_TRUE(Form->ScrTimer.isActive()) << "the menu is drawn first";
    Run(1000);
    EXPECT_TRUE(DrawingTimersAsleep());
    EXPECT_FALSE(Form->DelayTimer.isActive());
    EXPECT_FALSE(Form->SettingsKeeper().SavePending());
    EXPECT_LE(Timers.Track("ScrTimer").Fired, 3) << "the ticks it took to draw the menu, and one to see it still";
    const QImage menu = Form->State.Frame.BackBuffer.copy();

    // A key wakes the menu, which lights an item at once and sleeps again.
    SendKey(Qt::Key_Down);
    ASSERT_TRUE(Form->ScrTimer.isActive());
    EXPECT_EQ(Form->ScrTimer.interval(), 0) << "its first tick at once";
    const long long before = Timers.Track("ScrTimer").Fired;
    Run(0);
    EXPECT_EQ(Timers.Track("ScrTimer").Fired, before + 1);
    EXPECT_FALSE(Form->State.Frame.BackBuffer == menu) << "the item is lit";
    Run(1000);
    EXPECT_TRUE(DrawingTimersAsleep());
    EXPECT_LE(Timers.Track("ScrTimer").Fired, before + 3);
}

TEST_F(SleepingWindow, ThrownDiceAtRestArmOnlyTheRefusalsEnd)
{
    SimulateTimers();
    StartGame(false);
    Run(500);
    EXPECT_TRUE(DrawingTimersAsleep()) << "dice waiting for the throw";
    ThrowAndRest();
    EXPECT_TRUE(DrawingTimersAsleep()) << "dice at rest";
    EXPECT_FALSE(Form->DelayTimer.isActive()) << "a person plays";
    const long long ticks = Timers.Track("GameTimer").Fired;
    Run(5000);
    EXPECT_EQ(Timers.Track("GameTimer").Fired, ticks) << "five idle seconds, no tick";

    // A refused Roll Again, by its key: the line is shown at once, and the
    // one moment armed is the one it goes at.
    SendKey(Qt::Key_R);
    ASSERT_TRUE(Form->State.Input.Refusal.Says());
    const std::uint32_t until = Form->State.Input.RefusalUntil;
    Run(100);
    ASSERT_TRUE(Form->GameTimer.isActive());
    EXPECT_EQ(Timers.Track("GameTimer").Due, until) << "asleep till the line goes";
    const long long shownAt = Timers.Track("GameTimer").Fired;
    Timers.RunUntil(until + 5);
    EXPECT_FALSE(Form->State.Input.Refusal.Says());
    EXPECT_LE(Timers.Track("GameTimer").Fired, shownAt + 2) << "one tick at its end, one to see it still";
    Run(100);
    EXPECT_TRUE(DrawingTimersAsleep());
}

TEST_F(SleepingWindow, InputWakesItAndTheFrameIsTheOneDrawnFromScratch)
{
    SimulateTimers();
    StartGame(false);
    ThrowAndRest();
    ASSERT_TRUE(DrawingTimersAsleep());

    // The mouse over a row of the sheet: its value is shown at once.
    const TGameState& state = Form->State;
    SendMouseMove(QPoint(state.View.ScoreX + 100, state.View.ScoreY + 7 + 21 * 3 + 10));
    ASSERT_NE(state.Input.HoverCategory, 0);
    ASSERT_TRUE(Form->GameTimer.isActive());
    EXPECT_EQ(Form->GameTimer.interval(), 0);
    const long long ticks = Timers.Track("GameTimer").Fired;
    const std::uint32_t woken = Clock.Now;
    Run(0);
    ASSERT_EQ(Timers.Track("GameTimer").Fired, ticks + 1);
    EXPECT_EQ(Clock.Now, woken) << "handled at once";
    const QImage shown = state.Frame.BackBuffer.copy();

    // The frame a window drawing every tick in full would show now.
    Form->State.Caches.ShownFrame.reset();
    ::GameTimerTimer(Form->State);
    EXPECT_TRUE(state.Frame.BackBuffer == shown);
    Run(100);
    EXPECT_TRUE(DrawingTimersAsleep());
}

// A press that comes through the accessibility interface (a screen reader,
// or a call of click()) brings the window no mouse or key event: the
// drawing wakes for it all the same, and the next frame shows what it did.
TEST_F(SleepingWindow, APressThroughTheAccessibilityInterfaceIsDrawnAtOnce)
{
    SimulateTimers();
    StartGame(false);
    ThrowAndRest();
    const auto pressAndSeeItDrawn = [this](QWidget* Button, const char* What) {
        Run(1000);
        ASSERT_TRUE(DrawingTimersAsleep()) << What;
        const QImage before = Form->State.Frame.BackBuffer.copy();
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Button);
        ASSERT_TRUE(button && button->actionInterface()) << What;
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(Form->GameTimer.isActive()) << What << ": the drawing wakes";
        const long long ticks = Timers.Track("GameTimer").Fired;
        Run(0);
        EXPECT_EQ(Timers.Track("GameTimer").Fired, ticks + 1) << What << ": a tick at once";
        EXPECT_FALSE(Form->State.Frame.BackBuffer == before) << What << ": the next frame shows it";
    };
    pressAndSeeItDrawn(Form->Advice, "Advice");
    ASSERT_TRUE(Form->State.Advice.Shown()) << "advice for the dice at rest";
    SendKey(Qt::Key_1);
    ASSERT_EQ(Form->State.Play.HeldCount, 1);
    pressAndSeeItDrawn(Form->RollAgain, "Roll Again");
    EXPECT_TRUE(Form->State.Play.ThrowPending) << "the dice not held are set up for the next throw";
}

// One computer player's turns, as the window plays them: the computer's
// steps, when they came, and what it recorded.
struct TComputerGame {
    struct TStep {
        std::uint32_t At;   // ms after the game started
        int Tag;
        bool operator==(const TStep&) const = default;
    };
    std::vector<TStep> Steps;
    std::vector<THeadlessTurn> Turns;
    long long Ticks = 0;
};

class ComputerInTheWindow : public SleepingWindow {
protected:
    TComputerGame Play(bool TickAlways, std::size_t TurnCount)
    {
        SimulateTimers(TickAlways);
        TComputerGame game;
        const std::uint32_t start = Clock.Now;
        TSimulatedTimers::TTrack& delay = Timers.Track("DelayTimer");
        delay.Fire = [&] {
            TGameState& state = Form->State;
            game.Steps.push_back({Clock.Now - start, state.Timers.DelayTimer.Tag});
            const int player = state.Play.CurrentPlayer;
            const int throwsSoFar = 1 + (state.Play.Rerolled ? 1 : 0) + (state.Play.ThirdThrow ? 1 : 0);
            const auto before = state.Play.ScoreTable;
            Form->DelayTimerTimer();
            for (int c = 1; c <= CategoryCount; ++c)
                if (before[c][player] == EmptyCell && state.Play.ScoreTable[c][player] != EmptyCell)
                    game.Turns.push_back({player, c, state.Play.ScoreTable[c][player], throwsSoFar});
        };
        StartGame(true);
        EXPECT_TRUE(Timers.RunUntil(Clock.Now + 600000, [&] { return game.Turns.size() >= TurnCount; }));
        game.Ticks = Timers.Track("GameTimer").Fired;
        return game;
    }
};

TEST_F(ComputerInTheWindow, PlaysAsTheWindowThatNeverSleepsAndTheHeadlessGame)
{
    constexpr std::size_t turns = 3;
    const TComputerGame sleeping = Play(false, turns);

    // The same window, its game ticked every 10 ms as before it slept.
    TearDown();
    Timers.Tracks.clear();
    SetUp();
    const TComputerGame ticking = Play(true, turns);

    ASSERT_EQ(sleeping.Turns.size(), turns);
    EXPECT_EQ(sleeping.Steps, ticking.Steps) << "the computer's steps at the same moments";
    ASSERT_EQ(ticking.Turns.size(), turns);
    for (std::size_t t = 0; t < turns; ++t) {
        EXPECT_EQ(sleeping.Turns[t].Category, ticking.Turns[t].Category) << "turn " << t;
        EXPECT_EQ(sleeping.Turns[t].Value, ticking.Turns[t].Value) << "turn " << t;
        EXPECT_EQ(sleeping.Turns[t].Throws, ticking.Turns[t].Throws) << "turn " << t;
    }
    EXPECT_LT(sleeping.Ticks, ticking.Ticks / 2) << "it slept through the computer's pauses";

    TRecordingHost host;
    TGameState headless;
    InitTestState(headless, &host);
    const THeadlessGame reference = PlayHeadlessGame(headless, 1, false, Seed);
    ASSERT_GE(reference.Turns.size(), turns);
    for (std::size_t t = 0; t < turns; ++t) {
        EXPECT_EQ(sleeping.Turns[t].Category, reference.Turns[t].Category) << "turn " << t;
        EXPECT_EQ(sleeping.Turns[t].Value, reference.Turns[t].Value) << "turn " << t;
        EXPECT_EQ(sleeping.Turns[t].Throws, reference.Turns[t].Throws) << "turn " << t;
    }
}

// The Fast pace waits a quarter of each pause and makes the very game the
// Normal pace and the headless game make: the same throws, decisions and
// card, the whole card of a one-player game.
TEST_F(ComputerInTheWindow, TheFastPaceMakesTheSameGameInAQuarterOfThePauses)
{
    constexpr std::size_t turns = CategoryCount;
    Form->State.Options.ComputerSpeed = TComputerSpeed::Fast;
    const TComputerGame fast = Play(false, turns);
    const auto fastCard = Form->State.Play.ScoreTable;

    TRecordingHost host;
    TGameState headless;
    InitTestState(headless, &host);
    const THeadlessGame reference = PlayHeadlessGame(headless, 1, false, Seed);
    ASSERT_TRUE(reference.Finished);
    ASSERT_EQ(reference.Turns.size(), turns);
    ASSERT_EQ(fast.Turns.size(), turns);
    for (std::size_t t = 0; t < turns; ++t) {
        EXPECT_EQ(fast.Turns[t].Category, reference.Turns[t].Category) << "turn " << t;
        EXPECT_EQ(fast.Turns[t].Value, reference.Turns[t].Value) << "turn " << t;
        EXPECT_EQ(fast.Turns[t].Throws, reference.Turns[t].Throws) << "turn " << t;
    }
    for (int c = 1; c <= CategoryCount; ++c)
        EXPECT_EQ(fastCard[c][1], headless.Play.ScoreTable[c][1]) << "category " << c;

    // The same game at the Normal pace: the same steps, each pause four
    // times as long.
    TearDown();
    Timers.Tracks.clear();
    SetUp();
    EXPECT_EQ(Form->State.Options.ComputerSpeed, TComputerSpeed::Fast) << "the pace chosen is kept for the next start";
    Form->State.Options.ComputerSpeed = TComputerSpeed::Normal;
    const TComputerGame normal = Play(false, turns);
    ASSERT_EQ(normal.Steps.size(), fast.Steps.size());
    for (std::size_t i = 0; i < normal.Steps.size(); ++i)
        EXPECT_EQ(normal.Steps[i].Tag, fast.Steps[i].Tag) << "step " << i;
    EXPECT_EQ(fast.Steps.front().At, std::uint32_t(ComputerThrowDelayMs / FastPaceDivisor));
    EXPECT_EQ(normal.Steps.front().At, std::uint32_t(ComputerThrowDelayMs));
    // Between two steps lie a pause and, after a throw, the dice's flight,
    // which is the same at both paces.
    for (std::size_t i = 1; i < normal.Steps.size(); ++i) {
        const std::uint32_t normalGap = normal.Steps[i].At - normal.Steps[i - 1].At;
        const std::uint32_t fastGap = fast.Steps[i].At - fast.Steps[i - 1].At;
        const int pause = normal.Steps[i].Tag == cmDecide ? ComputerDecisionDelayMs : ComputerThrowDelayMs;
        EXPECT_EQ(normalGap - fastGap, std::uint32_t(pause - pause / FastPaceDivisor)) << "step " << i;
    }
}

// A click, Space or Enter while the computer waits takes its next step at
// once, with nothing refused, and the pause after it is a whole one; the
// game goes on to the card the unhurried game makes.
TEST_F(ComputerInTheWindow, AClickSpaceOrEnterEndsThePauseAtOnce)
{
    SimulateTimers();
    StartGame(true);
    TGameState& state = Form->State;
    ASSERT_TRUE(Form->DelayTimer.isActive());
    ASSERT_EQ(state.Timers.DelayTimer.Tag, cmLaunchThrow);
    Run(100);   // the first frames are shown
    const std::uint32_t start = Clock.Now;

    // The click throws for the computer now.
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        SendMouse(type, QPoint(400, 300));
    EXPECT_FALSE(state.Play.ThrowPending) << "the throw flies";
    EXPECT_FALSE(state.Input.Refusal.Says());
    EXPECT_EQ(Clock.Now, start);

    int hurried = 0;
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space, Qt::Key_Return}) {
        // The dice at rest, the computer's next pause counted down.
        ASSERT_TRUE(Timers.RunUntil(Clock.Now + 60000, [&] { return state.Timers.DelayTimer.Enabled && state.Play.DiceAtRest; }));
        const int tag = state.Timers.DelayTimer.Tag;
        const auto card = state.Play.ScoreTable;
        const bool rolled = state.Play.Rerolled, pending = state.Play.ThrowPending;
        const int player = state.Play.CurrentPlayer;
        const std::uint32_t at = Clock.Now;
        SendKey(key);
        EXPECT_EQ(Clock.Now, at);
        EXPECT_FALSE(state.Input.Refusal.Says());
        // The step the pause waited for is taken: a throw, a record or a
        // choice of dice to throw again.
        const bool stepped = card != state.Play.ScoreTable || rolled != state.Play.Rerolled || pending != state.Play.ThrowPending
                             || player != state.Play.CurrentPlayer || state.Timers.DelayTimer.Tag != tag
                             || !state.Timers.DelayTimer.Enabled;
        EXPECT_TRUE(stepped) << "key " << key << ", step " << tag;
        hurried += stepped ? 1 : 0;
        // The next pause is the window's whole pause, not what was left of this one.
        if (state.Timers.DelayTimer.Enabled) {
            EXPECT_TRUE(Form->DelayTimer.isActive());
            EXPECT_EQ(Form->DelayTimer.interval(), state.Timers.DelayTimer.Interval);
        }
    }
    EXPECT_EQ(hurried, 4);

    // The rest of the game unhurried: three turns, as the headless game made them.
    ASSERT_TRUE(Timers.RunUntil(Clock.Now + 600000, [&] {
        int filled = 0;
        for (int c = 1; c <= CategoryCount; ++c)
            filled += state.Play.ScoreTable[c][1] != EmptyCell ? 1 : 0;
        return filled >= 3;
    }));
    TRecordingHost host;
    TGameState headless;
    InitTestState(headless, &host);
    const THeadlessGame reference = PlayHeadlessGame(headless, 1, false, Seed);
    for (std::size_t t = 0; t < 3; ++t)
        EXPECT_EQ(state.Play.ScoreTable[reference.Turns[t].Category][1], reference.Turns[t].Value) << "turn " << t;
}

// The real event loop: an idle menu is not woken at all, not by the game
// and not by the settings.
TEST_F(SleepingWindow, AnIdleMenuSleepsInTheRealEventLoop)
{
    Form->State.Host = &DefaultGameHost();
    Form->WakeUp();
    auto runFor = [](int Milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(Milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    };
    runFor(300);
    struct TTickCounter : QObject {
        int Ticks = 0;
        bool eventFilter(QObject*, QEvent* Event) override
        {
            Ticks += Event->type() == QEvent::Timer ? 1 : 0;
            return false;
        }
    } counter;
    for (QTimer* timer : {&Form->GameTimer, &Form->ScrTimer, &Form->DelayTimer})
        timer->installEventFilter(&counter);
    runFor(500);
    EXPECT_EQ(counter.Ticks, 0);
    EXPECT_TRUE(DrawingTimersAsleep());
    EXPECT_FALSE(Form->SettingsKeeper().SavePending());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
