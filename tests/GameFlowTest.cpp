/*
 * Plays the dice game without a window, by calling the click handlers on a game state and checking
 * what each click changed. A test starts a game, then throws with dice brought to rest on faces it
 * names, so that scores are known in advance, and goes on by holding dice, rolling again or
 * recording a row. The order matters, since the same click handler throws, holds, records or
 * leaves the results depending on the state it finds. The fixture's helpers and the tests share
 * one state, which some tests also set by hand to reach a case directly.
 */
#include "rules/GameFlow.h"

#include "dice/Dice.h"
#include "rules/HeadlessTick.h"
#include "rules/MessageText.h"
#include "rules/Scoring.h"
#include "scene/MenuLayout.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// The texts are compared with what MessageText gives, so a change of wording in the game must be
// made here too.
const QString ThrowHint = "Click on the screen to throw.";
const QString RollingHint = "Drag mouse to rotate screen, hold down Ctrl button to scale.";
// Holding is named first here, recording first in the prompt after a re-throw. The order of the
// words is what tells the two apart in the checks.
const QString FirstThrowPrompt =
    "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.";
const QString RethrowPrompt =
    "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.";
// Expected once the player has no re-throw left, so it does not mention holding.
const QString RecordPrompt = "Record your score.";

class GameFlow : public ::testing::Test {
protected:
    // GoogleTest calls this before each test. Tests that loop over cases call it again themselves,
    // because the fixture object is made once per test and not once per case.
    void SetUp() override
    {
        InitTestState(State, &Host);
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
        // A QImage made from a size has undefined pixels until it is filled.
        State.Theme.ScoreSheetBitmap.fill(Qt::white);
        State.Timers.ScrTimer.Enabled = true;   // menu mode, as the set-up screen leaves it
    }

    // Players are numbered from 1, so entry 0 of Auto is unused: {false, false, false, true} makes
    // player 3 a computer. Left out, it makes everybody a person.
    void Start(int Players, bool Professional = false, std::array<bool, MaxPlayers + 1> Auto = {})
    {
        TGameSetup setup;
        setup.Professional = Professional;
        setup.HighestPlayerDown = Players;
        setup.AutoDown = Auto;
        // Names go to every possible player, not just those who play, so a test can check that the
        // unused ones are carried over as well.
        for (int p = 1; p <= MaxPlayers; ++p)
            setup.Names[p] = QString("Player %1").arg(p);
        State.Menu.MenuScreen = Professional ? 2 : 1;
        StartGame(State, setup);
    }

    // The throw click, then the dice come to rest on the given faces.
    void ThrowTo(const TFaces& Faces)
    {
        GameClick(State);
        // A failed ASSERT returns from this helper alone and the calling test goes on, so one
        // failure here can bring further ones after it.
        ASSERT_FALSE(State.Play.ThrowPending);
        SettleDice(State, Faces);
        // Holding and rolling again need dice at rest, so a test may go straight on to either
        // after this helper.
        ASSERT_TRUE(State.Play.DiceAtRest);
        ASSERT_TRUE(State.Play.ScoresEvaluated);
    }

    // Clicks where the die is now. The point is worked out from the state at each call, so a
    // second click on a held die finds it in its slot.
    void ClickDie(int Index)
    {
        const QPoint p = DieScreenPoint(State, Index);
        State.Input.MouseX = p.x();
        State.Input.MouseY = p.y();
        // With no row under the mouse, the click is meant for the dice and not for the score
        // sheet.
        State.Input.HoverCategory = 0;
        GameClick(State);
    }

    // Names the row directly instead of moving the mouse over the sheet. It is put back to 0
    // afterwards, so that the next click does not aim at the same row.
    void ClickCategory(int Category)
    {
        State.Input.HoverCategory = std::uint8_t(Category);
        GameClick(State);
        State.Input.HoverCategory = 0;
    }

    // Counts the dice's own flags, apart from the game's HeldCount, so that a test can check the
    // flags themselves.
    int HeldDice() const
    {
        int held = 0;
        for (int i = 1; i <= DiceCount; ++i)
            held += State.Play.Dice[i]->Held ? 1 : 0;
        return held;
    }

    // Declared before State, which is set up with its address: members are destroyed in reverse
    // order, so the host outlives the state.
    TRecordingHost Host;
    TGameState State;
};

// EXPECT_DOUBLE_EQ allows a few units in the last place, so positions must agree to rounding and
// not just roughly.
void ExpectAt(const TVector3& Actual, double X, double Y, double Z)
{
    EXPECT_DOUBLE_EQ(Actual.X, X);
    EXPECT_DOUBLE_EQ(Actual.Y, Y);
    EXPECT_DOUBLE_EQ(Actual.Z, Z);
}

TEST_F(GameFlow, StartSetsUpTheFirstTurnAndTheComputerThrowsAfterASecond)
{
    Start(3, false, {false, false, false, true});

    EXPECT_FALSE(State.Play.ProfessionalGame);
    EXPECT_EQ(State.Play.PlayerCount, 3);
    EXPECT_EQ(State.Play.CurrentPlayer, 1);
    EXPECT_EQ(State.Menu.MenuScreen, 0);
    const TMenuLayout menu = MenuLayoutOf(State);
    for (int item = miBack; item <= MenuItemCount; ++item)
        EXPECT_FALSE(menu.Shown(item)) << "no menu item can be hit while the tray is shown: " << item;
    EXPECT_EQ(MessageText(State.Play.Hint), ThrowHint);
    EXPECT_FALSE(State.Play.Prompt.Says());
    EXPECT_TRUE(State.Play.RollAgainVisible && State.Play.EndGameVisible);
    EXPECT_TRUE(State.Timers.GameTimer.Enabled);
    EXPECT_FALSE(State.Timers.ScrTimer.Enabled);
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled);
    EXPECT_TRUE(State.Play.ThrowPending);
    EXPECT_FALSE(State.Play.NoDiceYet);
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_TRUE(State.Play.ExtraRollLeft[p]);
        EXPECT_EQ(State.Play.Totals()[p], 0);
        // A row not yet recorded holds EmptyCell, and a card of nothing but such rows totals 0.
        for (int c = 1; c <= CategoryCount; ++c)
            EXPECT_EQ(State.Play.ScoreTable[c][p], EmptyCell);
    }
    EXPECT_EQ(State.Play.PlayerNames[5], "Player 5");
    ExpectAt(State.Play.Dice[3]->Position, 100, 0, -100);

    // Both people record the same row, which a classic game allows since each player has a card of
    // their own. The turn then reaches player 3, the computer.
    for (int player = 1; player <= 2; ++player) {
        ThrowTo({1, 2, 3, 4, 6});
        ClickCategory(catSixes);
    }
    EXPECT_EQ(State.Play.CurrentPlayer, 3);
    EXPECT_TRUE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Timers.DelayTimer.Tag, 2);
    EXPECT_EQ(State.Timers.DelayTimer.Interval, 1000);
    // Clicks do nothing during a computer turn.
    GameClick(State);
    EXPECT_TRUE(State.Play.ThrowPending);
}

TEST_F(GameFlow, ProfessionalGameAlwaysHasTwoPlayers)
{
    // Four players are asked for, and the professional game still takes two.
    Start(4, true);
    EXPECT_TRUE(State.Play.ProfessionalGame);
    EXPECT_EQ(State.Play.PlayerCount, 2);
}

// The set-up alone says what game starts: whichever screen is shown, even
// one of the other kind, and without drawing anything.
TEST_F(GameFlow, TheGameStartedIsTheSetUpsWhateverTheScreen)
{
    struct Case {
        bool Professional;
        TMenuScreen Screen;
        int Players;
    };
    // The set-up asks for three players in all the cases, so a count of 3 shows a classic game and
    // 2 a professional one.
    for (const Case c : {Case{false, msClassicSetup, 3}, Case{false, msProfessionalSetup, 3},
                         Case{true, msProfessionalSetup, 2}, Case{true, msClassicSetup, 2}, Case{false, msMain, 3},
                         Case{true, msOptions, 2}}) {
        SCOPED_TRACE(testing::Message() << "professional " << c.Professional << ", screen " << int(c.Screen));
        SetUp();
        // Set directly and not through Start, which would pick the screen that matches the kind of
        // game.
        State.Menu.MenuScreen = c.Screen;
        TGameSetup setup;
        setup.Professional = c.Professional;
        setup.HighestPlayerDown = 3;
        setup.AutoDown[2] = true;
        setup.Names[2] = "Bea";
        StartGame(State, setup);
        EXPECT_EQ(State.Play.ProfessionalGame, c.Professional);
        EXPECT_EQ(State.Play.PlayerCount, c.Players);
        EXPECT_TRUE(State.Play.IsComputer[2]);
        EXPECT_EQ(State.Play.PlayerNames[2], "Bea");
        EXPECT_EQ(State.Menu.MenuScreen, msMain);
        EXPECT_TRUE(State.Frame.BackBuffer.isNull()) << "nothing is drawn";
    }
}

TEST_F(GameFlow, FirstClickThrowsAndACategoryClickBeforeTheThrowNeverRecords)
{
    Start(1);
    // The waiting dice are not moving, so the tick values them once.
    HeadlessTick(State.Play, State.Timers.DelayTimer);
    // The dice have values before any throw, so the click below finds scores it could record. That
    // it throws instead is the point of the test.
    ASSERT_TRUE(State.Play.ScoresEvaluated);

    ClickCategory(catBonus);
    EXPECT_EQ(State.Play.ScoreTable[catBonus][1], EmptyCell);
    EXPECT_FALSE(State.Play.ThrowPending);
    // The values of the waiting dice must not outlast the launch, or a row could be recorded while
    // the dice roll.
    EXPECT_FALSE(State.Play.ScoresEvaluated);
    EXPECT_EQ(State.Play.SimTime, 0.0);
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_TRUE(State.Play.Dice[i]->Moving);
    EXPECT_EQ(MessageText(State.Play.Hint), RollingHint);
    EXPECT_EQ(MessageText(State.Play.Prompt), FirstThrowPrompt);
}

TEST_F(GameFlow, ClickedDiceGoToTheirOwnSlotAndComeBackToWhereTheyLay)
{
    Start(1);
    ThrowTo({1, 2, 3, 4, 5});
    // A copy taken before the hold, since holding overwrites the die's position.
    const TVector3 lay3 = State.Play.Dice[3]->Position;

    ClickDie(3);
    EXPECT_TRUE(State.Play.Dice[3]->Held);
    ExpectAt(State.Play.Dice[3]->Position, -140, -210, -320);
    // The slot follows from the die's number and not from the order of holding: x is -260 + 60 *
    // (number - 1), so die 3 goes to -140 though held first, die 1 to -260 and die 5 to -20.
    ClickDie(1);
    ExpectAt(State.Play.Dice[1]->Position, -260, -210, -320);
    ClickDie(5);
    ExpectAt(State.Play.Dice[5]->Position, -20, -210, -320);
    EXPECT_EQ(State.Play.HeldCount, 3);

    ClickDie(3);
    EXPECT_FALSE(State.Play.Dice[3]->Held);
    ExpectAt(State.Play.Dice[3]->Position, lay3.X, lay3.Y, lay3.Z);
    EXPECT_EQ(State.Play.HeldCount, 2);
    // Holding changes no value: the dice were valued where they lay.
    EXPECT_TRUE(State.Play.ScoresEvaluated);
}

TEST_F(GameFlow, EveryDieUnderTheClickChangesSides)
{
    Start(1);
    ThrowTo({6, 6, 1, 1, 1});
    // Die 2 is put at the same X and Z as die 1, so that one click meets both.
    PlaceDieAt(State, 2, 6, State.Play.Dice[1]->Position.X, State.Play.Dice[1]->Position.Z);
    ClickDie(1);
    EXPECT_TRUE(State.Play.Dice[1]->Held);
    EXPECT_TRUE(State.Play.Dice[2]->Held);
    EXPECT_EQ(State.Play.HeldCount, 2);
}

TEST_F(GameFlow, RollAgainNeedsOneToFourHeldDice)
{
    for (int held = 0; held <= 5; ++held) {
        SCOPED_TRACE(held);
        SetUp();
        Start(1);
        ThrowTo({2, 3, 4, 5, 6});
        for (int i = 1; i <= held; ++i)
            ClickDie(i);
        ASSERT_EQ(State.Play.HeldCount, held);
        // Kept to tell which dice the click replaces. With 3 held, dice 1 to 3 must stay and 4 and
        // 5 be new; with 0 or 5 held, all must stay.
        const TDiceSet before = State.Play.Dice;

        RollAgainClick(State);

        const bool rethrown = held >= 1 && held <= 4;
        EXPECT_EQ(State.Play.ThrowPending, rethrown);
        EXPECT_EQ(State.Play.Rerolled, rethrown);
        for (int i = 1; i <= DiceCount; ++i) {
            const bool replaced = State.Play.Dice[i] != before[i];
            EXPECT_EQ(replaced, rethrown && i > held) << "die " << i;
        }
        if (rethrown) {
            EXPECT_EQ(MessageText(State.Play.Hint), ThrowHint);
            EXPECT_EQ(HeldDice(), held);
            // At most four dice are held here, from die 1 up, so die 5 is among those re-thrown
            // and must be back at its waiting place.
            ExpectAt(State.Play.Dice[5]->Position, -100, 0, 100);
        }
    }
}

TEST_F(GameFlow, RollAgainIsIgnoredForAComputerAndWhileDiceRoll)
{
    Start(2, false, {false, false, true});
    ThrowTo({2, 3, 4, 5, 6});
    ClickDie(2);
    // One die is held and the player is a person, so rolling dice are the one thing left that can
    // refuse the click.
    State.Play.DiceAtRest = false;
    RollAgainClick(State);
    EXPECT_FALSE(State.Play.Rerolled);

    // At rest again, so that now the refusal can come just from the player being a computer.
    State.Play.DiceAtRest = true;
    State.Play.IsComputer[1] = true;
    RollAgainClick(State);
    EXPECT_FALSE(State.Play.Rerolled);
}

TEST_F(GameFlow, TheThirdThrowComesOncePerGameAndCostsFive)
{
    Start(1);
    ThrowTo({1, 1, 2, 3, 4});
    ClickDie(1);
    RollAgainClick(State);
    GameClick(State);
    EXPECT_EQ(MessageText(State.Play.Prompt), RethrowPrompt);
    // The 0 stands at the place of the held die. No die shows a five, and a second throw adds and
    // takes nothing, so Fives is worth 0.
    SettleDice(State, {0, 1, 2, 3, 4});
    EXPECT_EQ(State.Play.Potential[catFives], 0);

    ClickDie(2);   // still allowed: the extra throw is unused
    EXPECT_EQ(State.Play.HeldCount, 2);
    RollAgainClick(State);
    EXPECT_TRUE(State.Play.ThirdThrow);
    // The extra throw is spent by the click on "Roll Again" and not by the launch that follows.
    EXPECT_FALSE(State.Play.ExtraRollLeft[1]);
    GameClick(State);
    EXPECT_EQ(MessageText(State.Play.Prompt), RecordPrompt);
    SettleDice(State, {0, 0, 2, 3, 6});
    // Still no fives, so 0 - 5 = -5: a row, and with it the total, can fall below zero.
    EXPECT_EQ(State.Play.Potential[catFives], -5);

    // No re-throw left: holds and "Roll Again" do nothing.
    ClickDie(3);
    EXPECT_FALSE(State.Play.Dice[3]->Held);
    RollAgainClick(State);
    EXPECT_FALSE(State.Play.ThrowPending);

    ClickCategory(catFives);
    EXPECT_EQ(State.Play.ScoreTable[catFives][1], -5);
    EXPECT_EQ(State.Play.Totals()[1], -5);

    // Next turn: the first throw carries +5, and one re-throw is the last.
    ThrowTo({5, 5, 2, 3, 6});
    // Two fives and the first-throw bonus: 5 + 5 + 5 = 15.
    EXPECT_EQ(State.Play.Potential[catFives], 15);
    ClickDie(1);
    RollAgainClick(State);
    GameClick(State);
    EXPECT_EQ(MessageText(State.Play.Prompt), RecordPrompt);
    SettleDice(State, {0, 5, 5, 5, 1});
    ClickDie(2);
    EXPECT_FALSE(State.Play.Dice[2]->Held);
    RollAgainClick(State);
    EXPECT_FALSE(State.Play.ThrowPending);
    // The mark of a third throw belongs to the turn that took it and must be gone in this one.
    EXPECT_FALSE(State.Play.ThirdThrow);
}

TEST_F(GameFlow, RollAgainBeforeTheLaunchCountsAsAFurtherRethrow)
{
    Start(1);
    ThrowTo({1, 1, 2, 3, 4});
    ClickDie(1);
    RollAgainClick(State);
    HeadlessTick(State.Play, State.Timers.DelayTimer);   // the re-thrown dice wait at rest for the click
    // No throw was made since the last "Roll Again", yet the click takes the extra throw, as die 1
    // is still held and the dice are at rest.
    RollAgainClick(State);
    EXPECT_TRUE(State.Play.ThirdThrow);
    EXPECT_FALSE(State.Play.ExtraRollLeft[1]);
}

TEST_F(GameFlow, ProfessionalBonusIsRefusedWithAHintAndTheTurnStays)
{
    Start(2, true);
    ThrowTo({1, 1, 2, 4, 6});   // 14, and 19 with the first-throw bonus
    ClickCategory(catBonus);
    EXPECT_EQ(MessageText(State.Play.Hint), "You can not record Bonus less than 20 in professional game.");
    EXPECT_FALSE(State.Play.Prompt.Says());
    EXPECT_EQ(State.Play.CurrentPlayer, 1);
    EXPECT_EQ(State.Play.ScoreTable[catBonus][1], EmptyCell);
}

TEST_F(GameFlow, TwoPlayerClassicGameEndsAfterTheSecondPlayersTwelfthRecord)
{
    Start(2);
    std::array<int, MaxPlayers + 1> expectedTotals{};
    for (int round = 1; round <= CategoryCount; ++round) {
        for (int player = 1; player <= 2; ++player) {
            ASSERT_EQ(State.Play.CurrentPlayer, player);
            ASSERT_FALSE(State.Play.GameOver);
            ThrowTo({1, 2, 3, 4, 5});
            // Player 1 fills the card top down, player 2 bottom up.
            const int category = player == 1 ? round : CategoryCount + 1 - round;
            // Read before the click, because recording passes the turn on and the next dice bring
            // other values.
            expectedTotals[player] += State.Play.Potential[category];
            ClickCategory(category);
            ASSERT_NE(State.Play.ScoreTable[category][player], EmptyCell);
        }
    }
    ASSERT_TRUE(State.Play.GameOver);
    EXPECT_EQ(State.Play.Totals()[1], expectedTotals[1]);
    EXPECT_EQ(State.Play.Totals()[2], expectedTotals[2]);
    EXPECT_FALSE(State.Play.RollAgainVisible || State.Play.EndGameVisible);

    // The next click goes back to the main menu.
    GameClick(State);
    EXPECT_FALSE(State.Play.GameOver);
    EXPECT_EQ(State.Menu.MenuScreen, 0);
    EXPECT_FALSE(State.Timers.GameTimer.Enabled);
    EXPECT_TRUE(State.Timers.ScrTimer.Enabled);
}

TEST_F(GameFlow, ClassicClickOnAnOwnRecordedRowDoesNothing)
{
    Start(1);
    ThrowTo({1, 2, 3, 4, 5});
    ClickCategory(catOnes);
    ThrowTo({1, 1, 3, 4, 5});
    ClickCategory(catOnes);
    // The first record was 1 + 5 = 6. The second throw would give 1 + 1 + 5 = 7, so a 6 shows that
    // the row was not written again.
    EXPECT_EQ(State.Play.ScoreTable[catOnes][1], 6);
    EXPECT_FALSE(State.Play.ThrowPending);   // still the same turn
}

// The row the mouse rested on was chosen for the dice recorded: the next
// turn starts with none, so that the next player's click after the throw,
// with the mouse not moved, holds a die as any click off the sheet does and
// records nothing unasked.
TEST_F(GameFlow, ARecordLeavesTheNextTurnWithNoRowChosen)
{
    Start(2);
    ThrowTo({2, 2, 3, 5, 6});
    State.Input.HoverCategory = catBonus;   // the mouse rests on Bonus
    GameClick(State);
    ASSERT_EQ(State.Play.CurrentPlayer, 2);
    // The row was set by hand above because ClickCategory clears it itself, which would hide
    // whether the game does.
    EXPECT_EQ(State.Input.HoverCategory, 0);

    ThrowTo({6, 6, 6, 6, 1});
    GameClick(State);
    EXPECT_EQ(State.Play.CurrentPlayer, 2);
    EXPECT_EQ(State.Play.ScoreTable[catBonus][2], EmptyCell);
}

TEST_F(GameFlow, ProfessionalGameEndsWithPlayerTwosRecordOfTheTwelfthRow)
{
    Start(2, true);
    // Bonus comes last, worth 19: accepted once it is the last free row.
    const int order[CategoryCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, catBonus};
    // The two players share the twelve rows, so the game ends after 12 records, where the classic
    // game for two takes 24.
    for (int turn = 0; turn < CategoryCount; ++turn) {
        ASSERT_FALSE(State.Play.GameOver);
        // Turn 0 is player 1's and turn 11 player 2's, so the last row, Bonus, falls to player 2.
        const int player = 1 + turn % 2;
        ASSERT_EQ(State.Play.CurrentPlayer, player);
        const int row = order[turn];
        if (row == catBonus)
            ThrowTo({1, 1, 2, 4, 6});
        else
            ThrowTo({6, 6, 6, 5, 5});
        // The first turn has no earlier row to try.
        if (turn > 0) {
            // The row the other player took last turn is closed for this one.
            ClickCategory(order[turn - 1]);
            ASSERT_EQ(State.Play.CurrentPlayer, player);
            ASSERT_EQ(State.Play.ScoreTable[order[turn - 1]][player], EmptyCell);
        }
        ClickCategory(row);
        ASSERT_NE(State.Play.ScoreTable[row][player], EmptyCell) << "row " << row;
    }
    ASSERT_TRUE(State.Play.GameOver);
    // 1 + 1 + 2 + 4 + 6 + 5 = 19, the same throw that is refused while other rows are free.
    EXPECT_EQ(State.Play.ScoreTable[catBonus][2], 19);
}

TEST_F(GameFlow, EndGameMidTurnShowsTheResultsAndStopsTheComputer)
{
    Start(2, false, {false, true, true});
    State.Timers.DelayTimer.Interval = 0;
    ASSERT_TRUE(State.Timers.DelayTimer.Enabled);
    GameClick(State);   // a computer's turn: ignored
    EXPECT_TRUE(State.Play.ThrowPending);

    EndGameClick(State);
    EXPECT_TRUE(State.Play.GameOver);
    // Left running, the timer would go on playing the computer's turn behind the results.
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled);
    EXPECT_FALSE(State.Play.RollAgainVisible || State.Play.EndGameVisible);
    // The results take a click even though a computer is the current player.
    GameClick(State);
    EXPECT_FALSE(State.Play.GameOver);
    EXPECT_TRUE(State.Timers.ScrTimer.Enabled);
}

TEST_F(GameFlow, ClicksInMenuModeAreLeftToTheMenu)
{
    Start(1);
    // Starting the game turned this timer off. Turned on again, it marks menu mode, where a click
    // must not throw.
    State.Timers.ScrTimer.Enabled = true;
    GameClick(State);
    EXPECT_TRUE(State.Play.ThrowPending);
}

} // namespace

int main(int argc, char** argv)
{
    // Made before any test and alive until all have run. Qt takes its own options out of the
    // arguments first, and GoogleTest reads what is left.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
