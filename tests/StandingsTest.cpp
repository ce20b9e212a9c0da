// How the players stand, in a game of more than one: every name and total
// at the top left with the one who plays marked, each record told while the
// next turn starts, and the results saying who won.

#include "app/Themes.h"
#include "game/ScoreSheetLayout.h"
#include "rules/CategoryNames.h"
#include "rules/ComputerPlayer.h"
#include "rules/ComputerPace.h"
#include "rules/GameFlow.h"
#include "rules/GameTick.h"
#include "rules/ResultsTable.h"
#include "rules/Standings.h"
#include "scene/BackBuffer.h"
#include "scene/ControlLayout.h"
#include "scene/FrameTick.h"
#include "scene/SheetNumbers.h"
#include "scene/ShownFrame.h"
#include "scene/Standings.h"
#include "scene/ThrowLine.h"
#include "scene/TrayWalls.h"
#include "support/DiceFixtures.h"
#include "support/PlainPictures.h"
#include "support/QtPrinters.h"
#include "support/ThemedGame.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>

namespace {

// Where two frames of Ratio device pixels to a client pixel differ within
// Area, in client pixels.
QRect DifferingWithin(const QImage& A, const QImage& B, const QRect& Area, double Ratio)
{
    QRect touched;
    const QRect device = DeviceRect(Area, Ratio).intersected(A.rect());
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                touched |= QRect(int(x / Ratio), int(y / Ratio), 1, 1);
    return touched;
}

const QString Names[MaxPlayers + 1] = {"", "Anna", "Ben", "Carl", "Bartholomew of the Long Name", "Eve"};

// A Classic Game of Players on the real pictures of Look: Anna plays
// herself, the others are computers.
class Standings : public ::testing::TestWithParam<TThemedLook> {
protected:
    void Start(int Players)
    {
        const TThemedLook look = GetParam();
        InitTestState(State, &Host, 4242);
        State.Frame.PixelRatio = look.Ratio;
        State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
        QString error;
        ASSERT_TRUE((look.Stone ? LoadStoneTheme : LoadClassicTheme)(State.Theme, State.DataDir, State.Frame, &error))
            << error.toStdString();
        State.Frame.BackBuffer = NewFramePicture(800, 600, look.Ratio);
        State.Timers.LastTick = 1000;
        TGameSetup setup;
        setup.HighestPlayerDown = Players;
        for (int p = 1; p <= MaxPlayers; ++p) {
            setup.Names[p] = Names[p];
            setup.AutoDown[p] = p > 1;
        }
        StartGame(State, setup);
        // Totals as a game makes them: none alike, one below zero.
        for (int p = 1; p <= Players; ++p)
            State.Play.Totals()[p] = p == 2 ? -5 : 37 * p + 100;
    }

    QImage Frame()
    {
        State.Caches.ShownFrame.reset();
        Host.Now += 10;
        GameTimerTimer(State);
        return State.Frame.BackBuffer.convertToFormat(QImage::Format_RGB32);
    }

    // The client pixels the sheet's ink touches within Area: the frame drawn
    // with the ink's opposite differs there.
    QRect InkedWithin(const QRect& Area)
    {
        const QImage real = Frame();
        State.Theme.ScoreColor ^= 0xFFFFFF;
        const QImage opposite = Frame();
        State.Theme.ScoreColor ^= 0xFFFFFF;
        return DifferingWithin(real, opposite, Area, State.Frame.PixelRatio);
    }

    QRect ClientRect(const QRect& Device) const
    {
        const double ratio = State.Frame.PixelRatio;
        return Device.isEmpty() ? QRect() : QRect(QPoint(int(Device.left() / ratio), int(Device.top() / ratio)),
                                                  QPoint(int(Device.right() / ratio), int(Device.bottom() / ratio)));
    }

    std::vector<TStandingCell> Cells() const
    {
        return StandingCells(StandingsLookOf(State.Play), QFontMetrics(StandingsFont(), &State.Frame.BackBuffer));
    }

    TRecordingHost Host;
    TGameState State;
};

// With two to five players, each player's total is on screen whoever plays:
// another total changing changes the frame, at the top left only, and the
// sheet's ink marks the cell of the one who plays and no other.
TEST_P(Standings, EveryTotalIsInViewAndTheOneWhoPlaysIsMarked)
{
    for (int players = 2; players <= MaxPlayers; ++players) {
        Start(players);
        for (int current = 1; current <= players; ++current) {
            SCOPED_TRACE(testing::Message() << players << " players, player " << current << " to play");
            State.Play.CurrentPlayer = std::uint8_t(current);
            const std::vector<TStandingCell> cells = Cells();
            ASSERT_EQ(int(cells.size()), players);
            for (int p = 1; p <= players; ++p) {
                if (p == current)
                    continue;
                const QImage before = Frame();
                State.Play.Totals()[p] += 12;
                const QRect changed = ClientRect(DifferingArea(before, Frame()));
                State.Play.Totals()[p] -= 12;
                EXPECT_FALSE(changed.isEmpty()) << "player " << p << "'s total is not shown";
                EXPECT_TRUE(cells[std::size_t(p - 1)].Cell.adjusted(-3, -3, 3, 3).contains(changed))
                    << "player " << p << "'s total changed the frame elsewhere";
            }
            for (int p = 1; p <= players; ++p)
                EXPECT_EQ(InkedWithin(cells[std::size_t(p - 1)].Cell).isEmpty(), p != current) << "player " << p;
        }
    }
}

// The standings stand above the Advice button, left of the tray and of the
// dice held on its far wall, above the sheet: they cover nothing of the game,
// and their cells never run into each other, long names cut short.
TEST_P(Standings, CoverNothingOfTheGameAndKeepApart)
{
    for (int players = 2; players <= MaxPlayers; ++players) {
        Start(players);
        SCOPED_TRACE(testing::Message() << players << " players");
        const QRect band = StandingsBand();
        const TCameraView camera = CameraView(State);
        const QRegion tray = TrayArea(camera);
        EXPECT_FALSE(tray.intersects(band)) << "the tray";
        for (const QRect& control : {Layout::Advice, Layout::RollAgain,
                                     QRect(State.View.ScoreX, State.View.ScoreY, ResultsTable::SheetRight, ResultsTable::BottomBandBottom)})
            EXPECT_FALSE(control.intersects(band));
        for (int i = 1; i <= DiceCount; ++i) {
            TDice& die = *State.Play.Dice[i];
            die.Held = true;
            die.SetPosition(HoldSlot(i));
            EXPECT_FALSE(die.ScreenBounds(camera).intersects(band)) << "held die " << i;
        }
        const std::vector<TStandingCell> cells = Cells();
        const QFontMetrics metrics(StandingsFont(), &State.Frame.BackBuffer);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_TRUE(band.contains(PlateAround(cells[i].Cell))) << cells[i].Name.toStdString();
            const QRect name(cells[i].NameAt, QSize(metrics.horizontalAdvance(cells[i].Name), metrics.height()));
            const QRect total(cells[i].TotalAt, QSize(metrics.horizontalAdvance(cells[i].Total), metrics.height()));
            EXPECT_FALSE(name.intersects(total)) << cells[i].Name.toStdString();
            EXPECT_TRUE(cells[i].Cell.contains(name.united(total))) << cells[i].Name.toStdString();
            for (std::size_t j = i + 1; j < cells.size(); ++j)
                EXPECT_FALSE(cells[i].Cell.intersects(cells[j].Cell));
        }
    }
}

// A game of one and a Professional Game keep their own top left: the one
// player's name, or the shared card's names under its totals.
TEST_P(Standings, AreShownOnlyWhereTheSheetShowsOnePlayerOfSeveral)
{
    Start(1);
    EXPECT_FALSE(TextLookOf(State).Standings.Shown());
    EXPECT_EQ(TextLookOf(State).Player, "Anna");
    Start(2);
    EXPECT_TRUE(TextLookOf(State).Standings.Shown());
    State.Play.ProfessionalGame = true;
    EXPECT_FALSE(TextLookOf(State).Standings.Shown());
}

INSTANTIATE_TEST_SUITE_P(ThemesAndDensities, Standings, ::testing::ValuesIn(EveryThemedLook),
                         [](const auto& Info) { return LookName(Info.param); });

// The record's line and the winner's, on plain pictures: what they say is
// the rules'; the pixels above.
class RecordLines : public ::testing::Test {
protected:
    void Start(int Players, std::array<bool, MaxPlayers + 1> Computers)
    {
        InitTestState(State, &Host);
        ApplyPlainPictures(State);
        TGameSetup setup;
        setup.HighestPlayerDown = Players;
        setup.AutoDown = Computers;
        for (int p = 1; p <= MaxPlayers; ++p)
            setup.Names[p] = Names[p];
        StartGame(State, setup);
    }
    QString RecordLine() const { return TextLookOf(State).Record; }

    TRecordingHost Host;
    TGameState State;
};

// A computer's record is told from the moment it is made, through its pause
// before it passes the turn and the next computer's pause before it throws,
// until that throw has come to rest: two pauses and a roll, where its
// column alone showed it for one.
TEST_F(RecordLines, AComputersRecordStaysWhileTheNextComputerThrows)
{
    Start(3, {false, false, true, true});
    State.Play.CurrentPlayer = 2;
    ValueDice(State, {4, 4, 4, 4, 4}, 2);
    State.Timers.DelayTimer = {false, ComputerDecisionDelayMs, cmDecide};
    DelayTimerTimer(State);
    ASSERT_EQ(State.Play.ScoreTable[catFiveOfAKind][2], 50) << "Ben records five of a kind";
    const QString told = QString("Ben: %1 50").arg(CategoryName(catFiveOfAKind));
    EXPECT_EQ(RecordLine(), told) << "while Ben waits to pass";
    EXPECT_EQ(TextLookOf(State).Standings.Current, 2);
    EXPECT_EQ(TextLookOf(State).Standings.Totals[2], 50);

    DelayTimerTimer(State);   // Ben passes the turn to Carl
    ASSERT_EQ(State.Play.CurrentPlayer, 3);
    EXPECT_EQ(RecordLine(), told + " · Carl's turn");
    EXPECT_TRUE(TextLookOf(State).Prompt.isEmpty()) << "the line takes the prompt's place";

    DelayTimerTimer(State);   // Carl throws
    ASSERT_FALSE(State.Play.ThrowPending);
    EXPECT_EQ(RecordLine(), told + " · Carl's turn") << "while Carl's dice roll";
    SettleDice(State, {1, 2, 3, 4, 6});
    EXPECT_TRUE(RecordLine().isEmpty()) << "Carl's dice are read now";
}

// A person's record names the next player at once, and stays until that
// player's first throw has come to rest; a game of one has no such line.
TEST_F(RecordLines, APersonsRecordNamesTheNextPlayerUntilTheirThrowRests)
{
    for (const int players : {1, 2}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Start(players, {});
        State.Play.ThrowPending = false;
        ValueDice(State, {3, 3, 1, 2, 5}, 1);
        State.Input.HoverCategory = catThrees;
        GameClick(State);
        ASSERT_EQ(State.Play.ScoreTable[catThrees][1], 6 + 5);
        if (players == 1) {
            EXPECT_TRUE(RecordLine().isEmpty());
            continue;
        }
        const QString told = QString("Anna: %1 11 · Ben's turn").arg(CategoryName(catThrees));
        EXPECT_EQ(RecordLine(), told) << "before Ben throws";
        GameClick(State);   // Ben's throw
        EXPECT_EQ(RecordLine(), told) << "while it rolls";
        SettleDice(State, {6, 6, 6, 2, 1});
        EXPECT_TRUE(RecordLine().isEmpty());
    }
}

// The line is drawn above the hint, where the prompt stands otherwise:
// clear of the throw line and End Game above it.
TEST_F(RecordLines, TheRecordsLineIsDrawnAboveTheHint)
{
    Start(2, {});
    State.Play.ThrowPending = false;
    ValueDice(State, {3, 3, 1, 2, 5}, 1);
    State.Input.HoverCategory = catThrees;
    GameClick(State);
    ASSERT_FALSE(RecordLine().isEmpty());
    GameTimerTimer(State);
    const QImage shown = State.Frame.BackBuffer.copy();
    const TRecordNote note = State.Play.LastRecord;
    State.Play.LastRecord = {};
    Host.Now += 10;
    GameTimerTimer(State);
    State.Play.LastRecord = note;
    const QRect drawn = DifferingArea(shown, State.Frame.BackBuffer);
    const int h = State.Frame.ClientH;
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_TRUE(QRect(0, h - 3 * LineHeight - 4, State.Frame.ClientW, LineHeight + 8).contains(drawn)) << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
    EXPECT_FALSE(drawn.intersects(ThrowLineBand(State.Frame.ClientW, h)));
}

// A computer's record changes the standings, the sheet and the record's
// line while every other text stays; the frame composed over the one before,
// only where it changed, is the frame drawn whole, from the record through
// the pass and the next computer's throw to its coming to rest.
TEST_F(RecordLines, TheFramesOfARecordAreComposedAsTheyAreDrawnWhole)
{
    Start(3, {false, false, true, true});
    State.Play.CurrentPlayer = 2;
    ValueDice(State, {4, 4, 4, 4, 4}, 2);
    State.Timers.DelayTimer = {false, ComputerDecisionDelayMs, cmDecide};
    // The frame of the dice as they lie, composed over the frame shown or
    // drawn whole; no step moves them in between.
    const auto frameOfDice = [&](bool Whole) {
        TGameTick tick;
        for (int i = 1; i <= DiceCount; ++i)
            tick.Before[i] = *State.Play.Dice[i];
        if (Whole)
            State.Caches.ShownFrame.reset();
        ComposeGameFrame(State, &tick);
        return State.Frame.BackBuffer.copy();
    };
    frameOfDice(true);
    const auto composedAndWhole = [&](const char* What) {
        const QImage composed = frameOfDice(false);
        EXPECT_TRUE(composed == frameOfDice(true)) << What;
    };
    DelayTimerTimer(State);   // Ben records
    ASSERT_FALSE(RecordLine().isEmpty());
    composedAndWhole("while Ben waits to pass");
    DelayTimerTimer(State);   // to Carl
    composedAndWhole("once the turn has passed");
    DelayTimerTimer(State);   // Carl throws
    composedAndWhole("while Carl's dice roll");
    SettleDice(State, {1, 2, 3, 4, 6});
    ASSERT_TRUE(RecordLine().isEmpty());
    composedAndWhole("once they rest");
}

// Who won, or who tie, by the totals of a full card; of a game ended early,
// who led. A game of one names nobody.
TEST(WinnerLine, NamesTheWinnerOrEveryoneWhoTies)
{
    struct TCase {
        std::vector<std::int32_t> Totals;
        bool Full;
        const char* Expected;
    };
    const TCase cases[] = {
        {{120, 201}, true, "Ben wins with 201"},
        {{201, 201}, true, "Anna and Ben tie with 201"},
        {{90, 95, 95, 95}, true, "Ben, Carl and Bartholomew of the Long Name tie with 95"},
        {{-5, -6, -7}, true, "Anna wins with -5"},
        {{40, 12}, false, "Anna leads with 40"},
        {{0, 0}, false, "Anna and Ben are level with 0"},
        {{300}, true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Expected);
        TGameInPlay play;
        play.PlayerCount = std::uint8_t(c.Totals.size());
        TShownNames names;
        for (int p = 1; p <= play.PlayerCount; ++p) {
            names[std::size_t(p)] = Names[p];
            // A card ended early has its last row still free.
            for (int row = 1; row <= CategoryCount; ++row)
                play.ScoreTable[row][std::size_t(p)] = c.Full || row < CategoryCount ? 0 : EmptyCell;
            play.Totals()[std::size_t(p)] = c.Totals[std::size_t(p - 1)];
        }
        EXPECT_EQ(WinnerLine(play, names), QString(c.Expected));
    }
}

// The results say it over the table, in its middle, and not in a game of one.
TEST_F(RecordLines, TheResultsSayWhoWonOverTheTable)
{
    for (const int players : {2, 1}) {
        SCOPED_TRACE(testing::Message() << players << " players");
        Start(players, {});
        for (int p = 1; p <= players; ++p)
            for (int row = 1; row <= CategoryCount; ++row)
                State.Play.ScoreTable[row][std::size_t(p)] = 0;
        State.Play.Totals()[1] = 150;
        if (players == 2)
            State.Play.Totals()[2] = 150;
        ShowResults(State);
        EXPECT_EQ(ResultsLookOf(State, QImage()).WinnerLine, players == 2 ? "Anna and Ben tie with 150" : "");
        auto frameIn = [&](TColor Text) {
            State.Theme.TextColor = Text;
            State.Caches.ShownFrame.reset();
            GameTimerTimer(State);
            return State.Frame.BackBuffer.copy();
        };
        const QImage real = frameIn(State.Theme.TextColor);
        const QImage opposite = frameIn(State.Theme.TextColor ^ 0xFFFFFF);
        ASSERT_TRUE(State.Frame.ResultBitmap);
        const QSize table = State.Frame.ResultBitmap->deviceIndependentSize().toSize();
        const QRect tableRect(QPoint((State.Frame.ClientW - table.width()) / 2, (State.Frame.ClientH - table.height()) / 2), table);
        const QRect above = DifferingWithin(real, opposite, QRect(0, 0, State.Frame.ClientW, tableRect.top()), 1.0);
        if (players == 1) {
            EXPECT_TRUE(above.isEmpty());
            continue;
        }
        ASSERT_FALSE(above.isEmpty());
        EXPECT_LT(above.bottom(), tableRect.top());
        EXPECT_NEAR(above.center().x(), State.Frame.ClientW / 2, 2);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
