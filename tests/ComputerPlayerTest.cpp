#include "rules/ComputerPlayer.h"

#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessGame.h"
#include "rules/MessageText.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

constexpr int AllFree = -1;

struct TDecisionCase {
    const char* Name;
    TFaces Faces;
    int Throw;                         // 1, 2 or 3
    bool ExtraLeft;                    // the once-per-game third throw is unused
    bool Professional;
    std::vector<int> Free;             // categories still free; {AllFree} for a fresh card
    std::vector<int> PreHeld;          // dice already set aside earlier in the turn
    int RecordCategory;                // 0 when the computer should hold and throw
    int RecordValue;
    std::vector<int> Held;             // dice set aside by the hold, when it holds
};

const TDecisionCase DecisionCases[] = {
    {"five of a kind is recorded at once", {4, 4, 4, 4, 4}, 2, true, false, {AllFree}, {},
     catFiveOfAKind, 50, {}},
    {"five of a kind on the third throw too", {2, 2, 2, 2, 2}, 3, false, false, {AllFree}, {},
     catFiveOfAKind, 45, {}},
    {"four 6s and a 2 go for five of a kind", {6, 6, 2, 6, 6}, 1, true, false, {AllFree}, {},
     0, 0, {1, 2, 4, 5}},
    {"four of a kind may use the third throw", {3, 1, 3, 3, 3}, 2, true, false, {AllFree}, {},
     0, 0, {1, 3, 4, 5}},
    {"four of a kind is recorded without throws left", {3, 1, 3, 3, 3}, 2, false, false, {AllFree}, {},
     catFourOfAKind, 27, {}},
    {"three of a kind goes for a full house", {2, 5, 2, 6, 2}, 1, true, false, {AllFree}, {},
     0, 0, {1, 3, 5}},
    {"four equal dice going for a full house keep all four", {3, 3, 6, 3, 3}, 1, true, false,
     {1, 2, 3, 4, 5, 6, 7, 8, 10, 11}, {}, 0, 0, {1, 2, 4, 5}},
    {"2-3-4-5-5 throws one 5 again", {5, 3, 2, 5, 4}, 1, true, false, {AllFree}, {},
     0, 0, {2, 3, 4, 5}},
    {"1-3-4-5-6 throws the 1 again", {3, 1, 6, 4, 5}, 1, true, false, {AllFree}, {},
     0, 0, {1, 3, 4, 5}},
    {"two pairs go for a full house", {2, 5, 6, 2, 5}, 1, true, false, {AllFree}, {},
     0, 0, {1, 2, 4, 5}},
    {"a pair goes for three of a kind when the straight is closed", {1, 4, 1, 3, 6}, 1, true, false,
     {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}, {}, 0, 0, {1, 3}},
    {"the lower pair is kept when the higher one's number is closed", {2, 2, 5, 5, 6}, 1, true, false,
     {1, 2, 3, 4, 6, 8, 9, 11, 12}, {}, 0, 0, {1, 2}},
    {"a Bonus of 20 or more is taken after a re-throw", {2, 3, 5, 6, 6}, 2, true, false, {AllFree}, {},
     catBonus, 22, {}},
    {"otherwise the pair's number category", {1, 2, 4, 4, 6}, 2, true, false, {AllFree}, {},
     catFours, 8, {}},
    {"fallback takes the highest value", {1, 2, 4, 5, 6}, 2, true, false, {1, 4, 6, 7}, {},
     catSixes, 6, {}},
    {"fallback takes the lowest number on a tie", {1, 2, 4, 5, 6}, 2, true, false, {7, 8, 9, 12}, {},
     catStraight, 0, {}},
    {"near the end Five of a kind goes before Fours", {1, 2, 4, 5, 6}, 2, false, false, {4, 12}, {},
     catFiveOfAKind, 0, {}},
    {"with three free cells the same dice go to Fours", {1, 2, 4, 5, 6}, 2, false, false, {4, 9, 12}, {},
     catFours, 4, {}},
    {"near the end a closed pair is kept for a third throw", {3, 3, 1, 5, 6}, 2, true, false, {9, 12}, {5},
     0, 0, {1, 2}},
    {"classic takes a Bonus under 20 near the end", {1, 2, 4, 5, 6}, 2, true, false, {4, 11}, {},
     catBonus, 18, {}},
    {"professional avoids a Bonus under 20 while it can", {1, 2, 4, 5, 6}, 2, true, true, {4, 11}, {},
     catFours, 4, {}},
    {"professional takes a Bonus under 20 as the last free category", {1, 1, 2, 3, 4}, 2, true, true,
     {catBonus}, {}, catBonus, 11, {}},
};

class ComputerPlayer : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
        State.Theme.ScoreSheetBitmap.fill(Qt::white);
    }

    // A card on which only the given categories are free for player 1; in a
    // professional game the closed rows are split between the two players.
    void PrepareCard(bool Professional, const std::vector<int>& Free)
    {
        State.Play.ProfessionalGame = Professional;
        State.Play.PlayerCount = Professional ? 2 : 1;
        State.Play.CurrentPlayer = 1;
        State.Play.IsComputer[1] = State.Play.IsComputer[2] = true;
        for (int c = 1; c <= CategoryCount; ++c) {
            for (int p = 1; p <= MaxPlayers; ++p)
                State.Play.ScoreTable[c][p] = EmptyCell;
            const bool free = Free == std::vector<int>{AllFree}
                || std::find(Free.begin(), Free.end(), c) != Free.end();
            if (!free)
                State.Play.ScoreTable[c][Professional ? 1 + c % 2 : 1] = 7;
        }
        for (int p = 1; p <= MaxPlayers; ++p)
            State.Play.Totals()[p] = 0;
    }

    TRecordingHost Host;
    TGameState State;
};

TEST_F(ComputerPlayer, DecidesBetweenRecordingAndHolding)
{
    for (const auto& c : DecisionCases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        PrepareCard(c.Professional, c.Free);
        State.Play.ExtraRollLeft.fill(c.ExtraLeft);
        ValueDice(State, c.Faces, c.Throw);
        for (int i : c.PreHeld) {
            State.Play.Dice[i]->Held = true;
            State.Play.Dice[i]->SetPosition(HoldSlot(i));
        }
        const auto card = State.Play.ScoreTable;
        State.Timers.DelayTimer.Tag = cmDecide;

        ComputerMove(State);

        if (c.RecordCategory != 0) {
            EXPECT_EQ(State.Play.ScoreTable[c.RecordCategory][1], c.RecordValue);
            for (int k = 1; k <= CategoryCount; ++k)
                if (k != c.RecordCategory)
                    EXPECT_EQ(State.Play.ScoreTable[k][1], card[k][1]) << "category " << k;
            EXPECT_EQ(State.Play.Totals()[1], c.RecordValue);
        } else {
            EXPECT_EQ(State.Play.ScoreTable, card) << "nothing is recorded on a hold";
            EXPECT_FALSE(State.Play.ThrowPending) << "the re-throw is launched at once";
            EXPECT_EQ(State.Play.ThirdThrow, c.Throw == 2);
            std::vector<int> held;
            for (int i = 1; i <= DiceCount; ++i) {
                if (State.Play.Dice[i]->Held) {
                    held.push_back(i);
                    EXPECT_DOUBLE_EQ(State.Play.Dice[i]->Position.X, HoldSlot(i).X);
                } else {
                    EXPECT_TRUE(State.Play.Dice[i]->Moving) << "die " << i;
                }
            }
            EXPECT_EQ(held, c.Held);
        }
    }
}

TEST_F(ComputerPlayer, ClassicTurnPassesOneSecondAfterTheRecord)
{
    PrepareCard(false, {AllFree});
    State.Play.PlayerCount = 2;
    ValueDice(State, {4, 4, 4, 4, 4}, 2);
    State.Timers.DelayTimer = {false, 3000, cmDecide};
    ComputerMove(State);
    EXPECT_EQ(State.Play.CurrentPlayer, 1);
    EXPECT_TRUE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Timers.DelayTimer.Tag, cmPassTurn);
    EXPECT_EQ(State.Timers.DelayTimer.Interval, 1000);

    DelayTimerTimer(State);
    EXPECT_EQ(State.Play.CurrentPlayer, 2);
    EXPECT_TRUE(State.Play.ThrowPending);
    // Player 2 is a computer too: its throw comes a second after the set-up.
    EXPECT_TRUE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Timers.DelayTimer.Tag, cmLaunchThrow);
    EXPECT_EQ(State.Timers.DelayTimer.Interval, 1000);

    DelayTimerTimer(State);
    EXPECT_FALSE(State.Play.ThrowPending);
    EXPECT_EQ(MessageText(State.Play.Hint), "Drag mouse to rotate screen, hold down Ctrl button to scale.");
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled) << "the decision waits for the dice to rest";
    SettleDice(State, {1, 2, 3, 4, 5});
    EXPECT_TRUE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Timers.DelayTimer.Tag, cmDecide);
    EXPECT_EQ(State.Timers.DelayTimer.Interval, 3000);
}

TEST_F(ComputerPlayer, ProfessionalTurnPassesAtOnce)
{
    PrepareCard(true, {AllFree});
    ValueDice(State, {4, 4, 4, 4, 4}, 2);
    State.Timers.DelayTimer = {false, 3000, cmDecide};
    ComputerMove(State);
    EXPECT_EQ(State.Play.ScoreTable[catFiveOfAKind][1], 50);
    EXPECT_EQ(State.Play.CurrentPlayer, 2);
    EXPECT_EQ(State.Timers.DelayTimer.Tag, cmLaunchThrow);
}

TEST_F(ComputerPlayer, TimerDoesNothingForAHuman)
{
    PrepareCard(false, {AllFree});
    State.Play.IsComputer[1] = false;
    ValueDice(State, {4, 4, 4, 4, 4}, 2);
    State.Timers.DelayTimer = {true, 3000, cmDecide};
    DelayTimerTimer(State);
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Play.ScoreTable[catFiveOfAKind][1], EmptyCell);
}

void ExpectFullCard(const TGameState& State, const THeadlessGame& Game, int Players, bool Professional)
{
    ASSERT_TRUE(Game.Finished);
    EXPECT_EQ(int(Game.Turns.size()), Professional ? CategoryCount : CategoryCount * Players);
    for (int p = 1; p <= Players; ++p) {
        int sum = 0, recorded = 0;
        for (int c = 1; c <= CategoryCount; ++c) {
            if (State.Play.ScoreTable[c][p] != EmptyCell) {
                sum += State.Play.ScoreTable[c][p];
                ++recorded;
            }
        }
        EXPECT_EQ(State.Play.Totals()[p], sum) << "player " << p;
        EXPECT_EQ(recorded, Professional ? CategoryCount / 2 : CategoryCount) << "player " << p;
    }
    for (int c = 1; c <= CategoryCount; ++c) {
        int owners = 0;
        for (int p = 1; p <= Players; ++p)
            owners += State.Play.ScoreTable[c][p] != EmptyCell ? 1 : 0;
        EXPECT_EQ(owners, Professional ? 1 : Players) << "category " << c;
    }
    for (const auto& turn : Game.Turns) {
        EXPECT_GE(turn.Throws, 1);
        EXPECT_LE(turn.Throws, 3);
    }
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled);
}

TEST_F(ComputerPlayer, FivePlayerClassicGamePlaysHeadlessToTheFullCard)
{
    const THeadlessGame game = PlayHeadlessGame(State, 5, false, 2024);
    ExpectFullCard(State, game, 5, false);
    // Each player makes at most one third throw in a game.
    for (int p = 1; p <= 5; ++p) {
        int third = 0;
        for (const auto& turn : game.Turns)
            third += turn.Player == p && turn.Throws == 3 ? 1 : 0;
        EXPECT_LE(third, 1) << "player " << p;
    }
}

TEST_F(ComputerPlayer, ProfessionalGamePlaysHeadlessToTheTwelfthRecord)
{
    const THeadlessGame game = PlayHeadlessGame(State, 4, true, 77);
    ExpectFullCard(State, game, 2, true);
    ASSERT_FALSE(game.Turns.empty());
    EXPECT_EQ(game.Turns.back().Player, 2);
}

TEST_F(ComputerPlayer, SameSeedReplaysTheSameGame)
{
    const THeadlessGame first = PlayHeadlessGame(State, 2, false, 5);
    const auto firstCard = State.Play.ScoreTable;
    SetUp();
    const THeadlessGame second = PlayHeadlessGame(State, 2, false, 5);
    EXPECT_EQ(State.Play.ScoreTable, firstCard);
    EXPECT_EQ(first.Ticks, second.Ticks);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
