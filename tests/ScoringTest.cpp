/*
 * Checks the scoring rules on dice set directly to chosen faces. Most tests build a fresh state,
 * choose the current player and have ValueDice fill the potential score of each category for a
 * given throw. The later tests then record one of those values, either directly with RecordScore
 * or through HumanRecord, which may turn the player down. Outcomes are read back from the score
 * table, the totals and the hint and prompt. Players and categories count from 1 throughout.
 */
#include "rules/Scoring.h"

#include "rules/MessageText.h"
#include "support/DiceFixtures.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

using TValues = std::array<int, CategoryCount>;   // Ones ... Five of a kind

struct TValuationCase {
    const char* Name;
    TFaces Faces;
    // 1 adds 5 to each category's value, 2 leaves it as it is and 3 takes 5 off, even where the
    // dice make nothing: a missed category is worth 5, 0 or -5.
    int Throw;
    TValues Expected;
};

// The expected numbers follow from the faces. For 3 3 3 5 5 on the first throw, three of a kind is
// 9 + 10 + 5 = 24, the full house 19 + 15 + 5 = 39 and the bonus, the plain sum, 19 + 5 = 24. Four
// of a kind adds 15 to its four dice; a straight is a flat 30 and five of a kind a flat 50 before
// the adjustment.
const TValuationCase ValuationCases[] = {
    {"full house of threes and fives, first throw", {3, 3, 3, 5, 5}, 1,
     {5, 5, 14, 5, 15, 5, 5, 24, 5, 39, 24, 5}},
    {"pair below triple, second throw", {2, 2, 5, 5, 5}, 2,
     {0, 4, 0, 0, 15, 0, 0, 25, 0, 34, 19, 0}},
    {"pair above triple, second throw", {6, 6, 1, 1, 1}, 2,
     {3, 0, 0, 0, 0, 12, 0, 13, 0, 30, 15, 0}},
    {"straight 2 to 6 in falling order, second throw", {6, 5, 4, 3, 2}, 2,
     {0, 2, 3, 4, 5, 6, 30, 0, 0, 0, 20, 0}},
    {"straight 1 to 5 shuffled, second throw", {3, 1, 5, 2, 4}, 2,
     {1, 2, 3, 4, 5, 0, 30, 0, 0, 0, 15, 0}},
    {"straight 2 to 6 shuffled, first throw", {6, 2, 4, 3, 5}, 1,
     {5, 7, 8, 9, 10, 11, 35, 5, 5, 5, 25, 5}},
    {"1-2-3-4-6 is no straight", {1, 2, 3, 4, 6}, 2,
     {1, 2, 3, 4, 0, 6, 0, 0, 0, 0, 16, 0}},
    {"five 4s from the third throw", {4, 4, 4, 4, 4}, 3,
     {-5, -5, -5, 15, -5, -5, -5, 17, 26, 30, 15, 45}},
    {"five 6s make a full house too", {6, 6, 6, 6, 6}, 2,
     {0, 0, 0, 0, 0, 30, 0, 28, 39, 45, 30, 50}},
    {"four 5s around a 2", {5, 5, 2, 5, 5}, 2,
     {0, 2, 0, 0, 20, 0, 0, 25, 35, 0, 22, 0}},
    {"a single pair makes nothing", {1, 1, 2, 4, 6}, 2,
     {2, 2, 0, 4, 0, 6, 0, 0, 0, 0, 14, 0}},
    {"a pair and three of a kind apart are no full house", {2, 2, 2, 3, 5}, 1,
     {5, 11, 8, 5, 10, 5, 5, 21, 5, 5, 19, 5}},
};

TEST(Scoring, ValuesEveryCategoryWithTheThrowAdjustment)
{
    for (const auto& c : ValuationCases) {
        SCOPED_TRACE(c.Name);
        TGameState state;
        InitTestState(state);
        state.Play.CurrentPlayer = 1;
        ValueDice(state, c.Faces, c.Throw);
        ASSERT_TRUE(state.Play.ScoresEvaluated);
        // Potential is indexed from 1 and Expected from 0, hence the k - 1.
        for (int k = 1; k <= CategoryCount; ++k)
            EXPECT_EQ(state.Play.Potential[k], c.Expected[k - 1]) << "category " << k;
    }
}

TEST(Scoring, ValuesEachThrowOnlyOnce)
{
    TGameState state;
    InitTestState(state);
    state.Play.CurrentPlayer = 1;
    ValueDice(state, {6, 6, 6, 6, 6}, 2);
    const auto before = state.Play.Potential;
    // The dice are changed after the valuation, so a second one that really ran would give
    // different numbers from the five 6s.
    for (int i = 1; i <= DiceCount; ++i)
        PlaceDie(state, i, 1);
    EvaluateDice(state.Play, state.Timers.DelayTimer);
    EXPECT_EQ(state.Play.Potential, before);
}

TEST(Scoring, RestingDiceStartTheComputersPauseAndStopItForAHuman)
{
    for (bool computer : {true, false}) {
        TGameState state;
        InitTestState(state);
        state.Play.CurrentPlayer = 2;
        state.Play.IsComputer[2] = computer;
        // The timer starts in the state opposite to the expected one, so the check fails if the
        // evaluation leaves it untouched.
        state.Timers.DelayTimer = {!computer, 3000, 0};
        ValueDice(state, {1, 2, 3, 4, 5}, 1);
        EXPECT_EQ(state.Timers.DelayTimer.Enabled, computer);
    }
}

struct TFreeCase {
    const char* Name;
    bool Professional;
    // A recorded 0 or -5 fills a cell just as a positive score does; only EmptyCell means free.
    int OwnCell, OtherCell;   // player 2 is the current player, player 1 the other
    bool Free;
};

TEST(Scoring, CategoryIsFreeByItsOwnerCells)
{
    const TFreeCase cases[] = {
        {"classic, both empty", false, EmptyCell, EmptyCell, true},
        {"classic, only the other player recorded", false, EmptyCell, 12, true},
        {"classic, own cell holds a recorded 0", false, 0, EmptyCell, false},
        {"professional, both empty", true, EmptyCell, EmptyCell, true},
        {"professional, the other player recorded it", true, EmptyCell, -5, false},
        {"professional, own cell recorded", true, 7, EmptyCell, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameState state;
        InitTestState(state);
        state.Play.ProfessionalGame = c.Professional;
        state.Play.CurrentPlayer = 2;
        state.Play.ScoreTable[catFours][2] = c.OwnCell;
        state.Play.ScoreTable[catFours][1] = c.OtherCell;
        EXPECT_EQ(CategoryFree(state.Play, catFours), c.Free);
    }
}

// Clears the cells of all players, so it has to run before a test marks any category as taken.
void EmptyCard(TGameState& State)
{
    for (int c = 1; c <= CategoryCount; ++c)
        for (int p = 1; p <= MaxPlayers; ++p)
            State.Play.ScoreTable[c][p] = EmptyCell;
}

TEST(Scoring, RecordingAddsTheValueEvenWhenNegative)
{
    TGameState state;
    InitTestState(state);
    EmptyCard(state);
    state.Play.CurrentPlayer = 3;
    state.Play.Totals()[3] = 40;
    ValueDice(state, {1, 2, 3, 4, 6}, 3);   // no straight, third throw: -5
    // The missed straight is worth 0 - 5, which brings the total from 40 down to 35.
    RecordScore(state.Play, catStraight);
    EXPECT_EQ(state.Play.ScoreTable[catStraight][3], -5);
    EXPECT_EQ(state.Play.Totals()[3], 35);
    EXPECT_EQ(state.Play.ScoreTable[catStraight][1], EmptyCell);
}

struct TBonusCase {
    const char* Name;
    bool Professional;
    TFaces Faces;            // valued as a second throw: Bonus is their sum
    bool OnlyBonusFree;      // every other row taken (alternately by each player)
    bool Records;
    bool Refusal;            // the hint shows the refusal
};

const char* const BonusRefusal = "You can not record Bonus less than 20 in professional game.";

TEST(Scoring, ProfessionalBonusUnderTwentyOnlyAsTheLastFreeCategory)
{
    // The second throw adds nothing, so the faces give the bonus directly: 1 + 2 + 4 + 6 + 6 = 19
    // falls just short of the limit and 2 + 2 + 4 + 6 + 6 = 20 just meets it.
    const TBonusCase cases[] = {
        {"professional 19 with other rows free is refused", true, {1, 2, 4, 6, 6}, false, false, true},
        {"professional 19 as the last free row is recorded", true, {1, 2, 4, 6, 6}, true, true, false},
        {"professional 20 is recorded at any time", true, {2, 2, 4, 6, 6}, false, true, false},
        {"classic 5 is recorded", false, {1, 1, 1, 1, 1}, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGameState state;
        InitTestState(state);
        EmptyCard(state);
        state.Play.ProfessionalGame = c.Professional;
        state.Play.PlayerCount = 2;
        state.Play.CurrentPlayer = 2;
        // Odd categories go to player 2 and even ones to player 1. In a professional game either
        // player's record closes the row, so player 2 has only the bonus left.
        if (c.OnlyBonusFree)
            for (int k = 1; k <= CategoryCount; ++k)
                if (k != catBonus)
                    state.Play.ScoreTable[k][1 + k % 2] = 10;
        ValueDice(state, c.Faces, 2);
        // Both messages are set beforehand so that a change shows: a refusal replaces the hint and
        // silences the prompt, while a successful record leaves the hint alone.
        state.Play.Hint = {TMessageId::RollingHint};
        state.Play.Prompt = {TMessageId::FirstThrowPrompt};

        EXPECT_EQ(HumanRecord(state.Play, catBonus), c.Records);
        EXPECT_EQ(state.Play.ScoreTable[catBonus][2] != EmptyCell, c.Records);
        if (c.Refusal) {
            EXPECT_EQ(MessageText(state.Play.Hint), BonusRefusal);
            EXPECT_FALSE(state.Play.Prompt.Says());
        } else {
            EXPECT_EQ(state.Play.Hint, TMessage{TMessageId::RollingHint});
        }
    }
}

TEST(Scoring, TakenCategoryIsIgnoredWithoutAMessage)
{
    for (bool professional : {false, true}) {
        TGameState state;
        InitTestState(state);
        EmptyCard(state);
        state.Play.ProfessionalGame = professional;
        state.Play.PlayerCount = 2;
        state.Play.CurrentPlayer = 2;
        // In a professional game the other player's record closes the row.
        state.Play.ScoreTable[catBonus][professional ? 1 : 2] = 22;
        // Five 1s are worth 5, under the professional limit, so the unchanged hint also shows that
        // a taken row is passed over before the refusal for a low bonus can appear.
        ValueDice(state, {1, 1, 1, 1, 1}, 2);
        state.Play.Hint = {TMessageId::RollingHint};
        EXPECT_FALSE(HumanRecord(state.Play, catBonus));
        EXPECT_EQ(state.Play.Hint, TMessage{TMessageId::RollingHint});
        EXPECT_EQ(state.Play.Totals()[2], 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's GUI classes need an application object, so it is made before the tests run and lives
    // until they end.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
