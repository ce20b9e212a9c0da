/*
 * Exercises asking for advice on a TGameState set up with a recording host. Arrange turns a row of
 * Situations into a turn: the card first, then the extra throws, then the valued dice. A test asks
 * through AskForAdvice or a key and reads State.Advice, State.Input.Refusal and the count kept in
 * State.Play. AdviceStands judges the advice against the present play and timers, while
 * ExpireAdvice clears advice that no longer stands, so Shown can stay true after a change until
 * ExpireAdvice has run.
 */
#include "rules/Advice.h"

#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/MessageText.h"
#include "rules/Refusal.h"
#include "scene/AdviceMarks.h"
#include "scene/DieNumbers.h"
#include "scene/KeyInput.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Advice is the computer player's own decision, shown to a person: every
// situation is checked against what the computer then does with the same
// dice, card and throws, and asking is checked to leave the game as it was.

namespace {

// Rows count from 1, so -1 cannot be taken for one. It works only as the sole entry of Free: a
// list such as {-1, 3} would leave just row 3 free.
constexpr int AllFree = -1;

// A turn as a person meets it: the dice at rest after a throw, on a card
// with only some rows free.
struct TSituation {
    const char* Name;
    // The first face is die 1's: {4, 2, 4, 6, 4} puts the fours on dice 1, 3 and 5.
    TFaces Faces;
    int Throw;                 // 1, 2 or 3
    bool ExtraLeft;            // the once-per-game third throw is unused
    bool Professional;
    std::vector<int> Free;     // rows still free, {AllFree} for a fresh card
    const char* Line;          // what the advice says
};

// Tests pick rows by position (0, 1 and 5), so a new row goes at the end or those indexes must
// follow. The one six on a third throw scores 6 - 5 = 1. The last row leaves only 10 out of Free,
// which closes Full house, and the dice that made 34 are then advised as Three of a kind for 25.
const TSituation Situations[] = {
    {"first throw with three equal dice", {4, 2, 4, 6, 4}, 1, true, false, {AllFree},
     "Advice: keep the three fours and throw again."},
    {"a straight missing one die", {3, 1, 6, 4, 5}, 1, true, false, {AllFree},
     "Advice: keep the 3-4-5-6 and throw again."},
    {"a run of 2-3-4-5 with a spare five", {5, 3, 2, 5, 4}, 1, true, false, {AllFree},
     "Advice: keep the 2-3-4-5 and throw again."},
    {"two pairs go for a full house", {2, 5, 6, 2, 5}, 1, true, false, {AllFree},
     "Advice: keep the two twos and the two fives and throw again."},
    {"last throw with a full card but one row", {1, 2, 4, 5, 6}, 3, false, false, {catSixes},
     "Advice: record Sixes for 1."},
    {"a full house on a classic card", {5, 2, 5, 2, 5}, 2, true, false, {AllFree},
     "Advice: record Full house for 34."},
    {"the same dice once the opponent took Full house", {5, 2, 5, 2, 5}, 2, true, true,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, "Advice: record Three of a kind for 25."},
};

class AdviceTest : public ::testing::Test {
protected:
    // GoogleTest runs this once per test; the tests that loop over cases call it again themselves,
    // so that no case inherits the advice, refusal or count of the one before.
    void SetUp() override { Prepare(State, Host); }

    // Static, with game and host passed in, so that a second game can be set up exactly like the
    // fixture's own.
    static void Prepare(TGameState& Game, TRecordingHost& Clock)
    {
        InitTestState(Game, &Clock);
        Game.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
        // A QImage made from a size alone has undefined pixels until it is filled.
        Game.Theme.ScoreSheetBitmap.fill(Qt::white);
        Game.Timers.ScrTimer.Enabled = false;
        Game.Timers.GameTimer.Enabled = true;
    }

    // Player Player's turn in Situation; in a professional game the closed
    // rows belong to the opponent.
    static void Arrange(TGameState& Game, const TSituation& Situation, int Player, bool Computer)
    {
        TGameInPlay& play = Game.Play;
        play.ProfessionalGame = Situation.Professional;
        play.PlayerCount = 2;
        play.CurrentPlayer = std::uint8_t(Player);
        play.IsComputer[Player] = Computer;
        // Gives 2 for player 1 and 1 for player 2; it holds for these two players only.
        const int opponent = 3 - Player;
        for (int c = 1; c <= CategoryCount; ++c) {
            // Every player's cell is emptied, not just those of the two playing, so nothing of an
            // earlier arrangement stays on the card.
            for (int p = 1; p <= MaxPlayers; ++p)
                play.ScoreTable[c][p] = EmptyCell;
            const bool free = Situation.Free == std::vector<int>{AllFree}
                || std::find(Situation.Free.begin(), Situation.Free.end(), c) != Situation.Free.end();
            // Any score but EmptyCell closes a row. In a classic game it is the player's own cell
            // that is filled.
            if (!free)
                play.ScoreTable[c][Situation.Professional ? opponent : Player] = 7;
        }
        // The sevens are deliberately left out of the totals: after one record the player's total
        // is that score alone, 1 in the Sixes case rather than 11 * 7 + 1.
        play.Totals().fill(0);
        play.ExtraRollLeft.fill(Situation.ExtraLeft);
        // Comes last, so that the dice are valued with the card, the player and the extra throws
        // already in place.
        ValueDice(Game, Situation.Faces, Situation.Throw);
    }

    // The dice set aside, by index.
    static std::vector<int> HeldDice(const TGameState& Game)
    {
        // Filled in rising order, as in Marked, so that the two lists can be compared directly.
        std::vector<int> held;
        for (int i = 1; i <= DiceCount; ++i)
            if (Game.Play.Dice[i]->Held)
                held.push_back(i);
        return held;
    }

    // The array has a place 0 that stands for no die, hence DiceCount + 1 places and a loop from
    // 1.
    static std::vector<int> Marked(const std::array<bool, DiceCount + 1>& Hold)
    {
        std::vector<int> marked;
        for (int i = 1; i <= DiceCount; ++i)
            if (Hold[i])
                marked.push_back(i);
        return marked;
    }

    // Declared before State and so destroyed after it, because State is set up with this host's
    // address.
    TRecordingHost Host;
    TGameState State;
};

TEST_F(AdviceTest, AdviceIsWhatTheComputerDoesWithTheSameDiceAndChangesNothing)
{
    for (const TSituation& situation : Situations) {
        for (int player : {1, 2}) {
            SCOPED_TRACE(testing::Message() << situation.Name << ", player " << player);
            SetUp();
            Arrange(State, situation, player, false);
            const TGameInPlay before = State.Play;

            AskForAdvice(State);

            // An assertion that stops the test, since everything below reads the decision in
            // State.Advice.
            ASSERT_TRUE(AdviceStands(State.Advice, State.Play, State.Timers));
            EXPECT_EQ(MessageText(State.Advice.Line), situation.Line);
            EXPECT_FALSE(State.Input.Refusal.Says());
            EXPECT_EQ(State.Play.AdviceCount, 1);
            // Setting the count back in a copy lets one comparison cover all the rest of the play.
            TGameInPlay unchanged = State.Play;
            unchanged.AdviceCount = before.AdviceCount;
            EXPECT_TRUE(unchanged == before) << "asking changes no score, no die, nothing of the game but the count";

            // The computer, playing the same turn.
            TRecordingHost twinHost;
            // A second game with the same situation, in which the same player is the computer; the
            // first game stays as the advice left it.
            TGameState twin;
            Prepare(twin, twinHost);
            Arrange(twin, situation, player, true);
            // Starts the computer at its decision, so that one ComputerMove is expected to reach
            // the hold or the record.
            twin.Timers.DelayTimer.Tag = cmDecide;
            ComputerMove(twin);

            const TComputerDecision& advice = State.Advice.Decision;
            const TAdviceLook look = AdviceLookOf(State.Advice);
            if (advice.Kind == TComputerDecision::TKind::Record) {
                // The advised row must have been free for this player, or the computer's score
                // could not be told from an old one.
                EXPECT_EQ(before.ScoreTable[advice.Category][player], EmptyCell);
                EXPECT_EQ(twin.Play.ScoreTable[advice.Category][player], advice.Score);
                EXPECT_EQ(twin.Play.Totals()[player], advice.Score);
                EXPECT_EQ(look.Row, advice.Category);
                EXPECT_EQ(look.Score, advice.Score);
                EXPECT_EQ(Marked(look.Ringed), std::vector<int>{});
            } else {
                // An untouched card shows that nothing was recorded, and no pending throw shows
                // that the held dice are still those of the decision.
                EXPECT_EQ(twin.Play.ScoreTable, before.ScoreTable) << "the computer held instead";
                EXPECT_FALSE(twin.Play.ThrowPending);
                EXPECT_EQ(HeldDice(twin), Marked(advice.Hold));
                EXPECT_EQ(Marked(look.Ringed), Marked(advice.Hold));
                EXPECT_EQ(look.Row, 0);
            }
        }
    }
}

TEST_F(AdviceTest, RefusedBeforeAThrowInTheComputersTurnAndWhileTheDiceMove)
{
    struct TCase {
        const char* Name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        void (*Arrange)(TGameState&);
        TRefusal Reason;
    };
    const TCase cases[] = {
        {"before the throw", [](TGameState& G) { G.Play.ThrowPending = true; }, TRefusal::ThrowFirstAdvice},
        {"in the computer's turn", [](TGameState& G) { G.Play.IsComputer[G.Play.CurrentPlayer] = true; },
         TRefusal::ComputerTurn},
        {"while the dice move",
         [](TGameState& G) {
             G.Play.DiceAtRest = false;
             G.Play.Dice[2]->Moving = true;
         },
         TRefusal::DiceRolling},
        {"while the throw is not yet valued", [](TGameState& G) { G.Play.ScoresEvaluated = false; },
         TRefusal::DiceRolling},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Arrange(State, Situations[0], 1, false);
        // Situation 0 is a turn in which advice is given, so this one change is what causes the
        // refusal.
        c.Arrange(State);
        // Taken after the case's own change, so the comparison below sees only what asking did.
        // The count is not set back here: a refusal must leave it alone too.
        const TGameInPlay before = State.Play;

        AskForAdvice(State);

        EXPECT_EQ(MessageText(State.Input.Refusal), QString::fromUtf8(RefusalLine(c.Reason)));
        EXPECT_FALSE(State.Advice.Shown());
        EXPECT_EQ(TopRightLine(State.Input, State.Advice), State.Input.Refusal);
        EXPECT_TRUE(State.Play == before) << "not counted, nothing changed";
    }
}

TEST_F(AdviceTest, FollowingAdviceToHoldTakesTheUsualHoldsAndRollAgain)
{
    Arrange(State, Situations[0], 1, false);   // keep the three fours
    KeyPress(State, TGameKey::Advice);
    const std::vector<int> marked = Marked(State.Advice.Decision.Hold);
    ASSERT_EQ(marked, (std::vector<int>{1, 3, 5}));

    // The dice keys number the dice left to right; each marked die is held
    // by its own number, and the advice stays while the dice change sides.
    const auto order = DiceLeftToRight(State.Play.Dice, CameraView(State));
    // The order was read once, before the first hold, and each key is looked up in it, so the
    // numbers must not shift as dice are set aside.
    for (int die : marked) {
        // Place 0 of order is skipped, so the distance from begin is the number itself: a die
        // standing second from the left gets 2, and the next line presses Die1 + 1. This needs the
        // die keys to follow one another in TGameKey.
        const int number = int(std::find(order.begin() + 1, order.end(), die) - order.begin());
        KeyPress(State, TGameKey(int(TGameKey::Die1) + number - 1));
        ExpireAdvice(State.Advice, State.Play, State.Timers);
        EXPECT_TRUE(AdviceStands(State.Advice, State.Play, State.Timers)) << "after holding die " << die;
    }
    EXPECT_EQ(HeldDice(State), marked);

    KeyPress(State, TGameKey::RollAgain);
    ASSERT_TRUE(State.Play.ThrowPending);
    // The advice stops standing as soon as the throw is pending, before ExpireAdvice removes it.
    EXPECT_FALSE(AdviceStands(State.Advice, State.Play, State.Timers));
    ExpireAdvice(State.Advice, State.Play, State.Timers);
    EXPECT_FALSE(State.Advice.Shown()) << "the re-throw takes the advice away";
    EXPECT_FALSE(TopRightLine(State.Input, State.Advice).Says());
    EXPECT_EQ(State.Play.AdviceCount, 1);
}

TEST_F(AdviceTest, EnterAfterAdviceToRecordRecordsThatRowWhereverTheMouseRests)
{
    Arrange(State, Situations[5], 1, false);   // record Full house for 34
    State.Input.HoverCategory = catOnes;       // the mouse rests on another row
    KeyPress(State, TGameKey::Advice);
    ASSERT_EQ(AdvisedRow(State.Advice, State.Play, State.Timers), catFullHouse);

    // Enter has two candidates, the advised Full house and the hovered Ones; the advised row must
    // win.
    KeyPress(State, TGameKey::Enter);

    EXPECT_EQ(State.Play.ScoreTable[catFullHouse][1], 34);
    EXPECT_EQ(State.Play.ScoreTable[catOnes][1], EmptyCell);
    EXPECT_EQ(State.Play.CurrentPlayer, 2);
    EXPECT_EQ(AdvisedRow(State.Advice, State.Play, State.Timers), 0) << "the next turn has no advice";
}

TEST_F(AdviceTest, ARowChosenWithTheKeysTakesTheAdviceAway)
{
    Arrange(State, Situations[5], 1, false);
    KeyPress(State, TGameKey::Advice);
    KeyPress(State, TGameKey::Down);
    // The first press of Down lands on the top row, which makes the hover the player's own choice.
    ASSERT_EQ(State.Input.HoverCategory, catOnes);
    EXPECT_FALSE(State.Advice.Shown());
    KeyPress(State, TGameKey::Enter);
    // There is no one among 5-2-5-2-5, so the row gets 0, a recorded score and not the same as
    // EmptyCell.
    EXPECT_EQ(State.Play.ScoreTable[catOnes][1], 0) << "the row the player chose, not Full house";
    EXPECT_EQ(State.Play.ScoreTable[catFullHouse][1], EmptyCell);
}

TEST_F(AdviceTest, EachAnswerIsCountedOnceAndTheCountStartsAgainWithAGame)
{
    Arrange(State, Situations[0], 1, false);
    AskForAdvice(State);
    AskForAdvice(State);
    EXPECT_EQ(State.Play.AdviceCount, 1) << "the same advice asked again";

    // A refusal in between gives way to the answer.
    KeyPress(State, TGameKey::RollAgain);
    // No die is held, so rolling again is refused. The dice stay as they were, which is why the
    // next answer does not raise the count.
    ASSERT_TRUE(State.Input.Refusal.Says());
    EXPECT_EQ(TopRightLine(State.Input, State.Advice), State.Input.Refusal);
    AskForAdvice(State);
    EXPECT_EQ(TopRightLine(State.Input, State.Advice), State.Advice.Line);
    EXPECT_EQ(State.Play.AdviceCount, 1);

    // Other dice, another answer.
    SettleDice(State, {6, 6, 6, 6, 1});
    ExpireAdvice(State.Advice, State.Play, State.Timers);
    EXPECT_FALSE(State.Advice.Shown()) << "the advice was for other faces";
    AskForAdvice(State);
    EXPECT_EQ(State.Play.AdviceCount, 2);

    // Puts the game back on a setup screen, from where StartGame begins a new one.
    State.Timers.ScrTimer.Enabled = true;
    State.Menu.MenuScreen = msClassicSetup;
    StartGame(State, TGameSetup{});
    EXPECT_EQ(State.Play.AdviceCount, 0);
}

TEST_F(AdviceTest, AdviceGoesWhenTheTurnMovesOnOrTheGameEnds)
{
    struct TCase {
        const char* Name;
        void (*Act)(TGameState&);
    };
    const TCase cases[] = {
        {"a row recorded by a click",
         [](TGameState& G) {
             // The click records the row under the mouse, though the advice was to keep 3-4-5-6.
             G.Input.HoverCategory = catSixes;
             GameClick(G);
         }},
        {"End Game", [](TGameState& G) { EndGameClick(G); }},
        {"a new turn", [](TGameState& G) { NewTurnThrow(G.Play, G.Random); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Arrange(State, Situations[1], 1, false);
        AskForAdvice(State);
        ASSERT_TRUE(AdviceStands(State.Advice, State.Play, State.Timers));
        c.Act(State);
        // Checked before ExpireAdvice runs: advice that is still stored must already count for
        // nothing, and light no row.
        EXPECT_FALSE(AdviceStands(State.Advice, State.Play, State.Timers));
        EXPECT_EQ(AdvisedRow(State.Advice, State.Play, State.Timers), 0);
        ExpireAdvice(State.Advice, State.Play, State.Timers);
        EXPECT_FALSE(State.Advice.Shown());
        EXPECT_EQ(AdviceLookOf(State.Advice), TAdviceLook{});
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Built before the tests and alive until they end. Qt and GoogleTest each take their own
    // options out of argc and argv.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
