/*
 * Plays whole headless games between an expert seat and a seat that follows rules of thumb, then
 * makes single moves as a person, and checks each against the entry it leaves in Play.Review. Both
 * fixtures wait for the solver tables first, because the rankings are worked out from them. The
 * person's tests rank the choices before the move is made, since the move changes the very state
 * the ranking reads. Tests that loop over several cases call SetUp again in each round, so no case
 * starts from what the last one left.
 */
#include "rules/ComputerPlayer.h"

#include "dice/Dice.h"
#include "rules/GameFlow.h"
#include "rules/GameReview.h"
#include "rules/HeadlessGame.h"
#include "rules/Scoring.h"
#include "rules/Solver.h"
#include "rules/StartUpValues.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

// The expert seat and the review, seen from the game: what was done is
// read back from the review, which the game fills as the moves are made,
// and held against perfect play's own ranking of the same moment.

namespace {

// The dice a choice keeps, by face, so that equal dice count as one choice.
std::array<int, 7> KeptFaces(const TSolverChoice& Choice, const std::array<int, DiceCount + 1>& Faces)
{
    // Counts are indexed by face, so a face must lie in 0 to 6. With faces 2, 5, 2, 5, 2, keeping
    // dice 1 and 3 gives two 2s, and so does keeping dice 3 and 5: the two choices compare equal.
    std::array<int, 7> counts{};
    for (int i = 1; i <= DiceCount; ++i)
        if (Choice.Keep[i])
            ++counts[Faces[i]];
    return counts;
}

// Compares the kind first, then the row for a record or the kept faces for a keep. The expected
// values are left out here; the tests check the cost separately.
bool SameChoice(const TReviewedDecision& Decision)
{
    if (Decision.Done.Kind != Decision.Best.Kind)
        return false;
    if (Decision.Done.Kind == TSolverChoice::TKind::Record)
        return Decision.Done.Category == Decision.Best.Category;
    return KeptFaces(Decision.Done, Decision.Faces) == KeptFaces(Decision.Best, Decision.Faces);
}

class ExpertGames : public testing::Test {
protected:
    void SetUp() override
    {
        WaitForSolverTables();
        ResetGameState(State);
        State.Frame.ClientW = 800;
        State.Frame.ClientH = 600;
        InitStartUpValues(State);
        State.Theme.ClassicTheme = true;
    }
    TGameState State;
};

// Seat 1 plays perfectly, seat 2 by its rules of thumb, in both kinds of game.
TEST_F(ExpertGames, AnExpertSeatMakesPerfectPlaysChoicesAndTheOtherSeatItsOwn)
{
    for (const bool professional : {false, true}) {
        for (const std::uint32_t seed : {3u, 11u}) {
            SCOPED_TRACE(testing::Message() << (professional ? "professional" : "classic") << ", seed " << seed);
            // The framework calls SetUp once per test, but this body plays four games, two kinds
            // by two seeds, and each needs a fresh state.
            SetUp();
            std::array<bool, MaxPlayers + 1> experts{};
            experts[1] = true;
            // The rules of thumb's decision for seat 2 while its dice wait,
            // taken as made once the review grows.
            std::vector<TComputerDecision> ruled;
            // Overwritten on each tick on which seat 2 waits to decide, so it holds the latest
            // decision when the review gains an entry for that seat.
            TComputerDecision pending;
            std::size_t seen = 0;
            // Each seat's pace: the steps the delay timer was armed for, and how long.
            std::array<std::set<std::pair<int, int>>, 3> paces;
            const THeadlessGame game = PlayHeadlessGame(
                State, 2, professional, seed, HeadlessTickLimit,
                [&](const TGameState& Now) {
                    const TGameInPlay& play = Now.Play;
                    // New entries are taken before pending is refreshed below: they belong to the
                    // dice of an earlier tick, and refreshing first could pair them with a
                    // decision for a later position. As seen lives outside the callback, each
                    // entry is looked at once.
                    for (; seen < play.Review.size(); ++seen)
                        if (play.Review[seen].Player == 2)
                            ruled.push_back(pending);
                    const TTimerSlot& timer = Now.Timers.DelayTimer;
                    if (timer.Enabled)
                        paces[play.CurrentPlayer].insert({timer.Tag, timer.Interval});
                    // The rules are asked only when the dice lie still, are scored and the armed
                    // step is the decision, so they judge the same position the seat is about to
                    // act on.
                    if (play.CurrentPlayer == 2 && play.ScoresEvaluated && play.DiceAtRest && timer.Enabled
                        && timer.Tag == cmDecide)
                        pending = DecideFor(play);
                },
                experts);
            ASSERT_TRUE(game.Finished);
            // These are sets of step and interval pairs, so how often or in what order the steps
            // came does not matter.
            EXPECT_EQ(paces[1], paces[2]) << "the expert keeps the same pace";
            EXPECT_GE(paces[1].size(), 2u);

            const TGameReview& review = State.Play.Review;
            int second = 0;
            double secondLoss = 0.0;
            for (const TReviewedDecision& decision : review) {
                SCOPED_TRACE(testing::Message() << "player " << decision.Player << ", turn " << decision.Turn
                                                << ", throw " << decision.Throw);
                if (decision.Player == 1) {
                    EXPECT_TRUE(SameChoice(decision));
                    EXPECT_EQ(decision.Cost, 0.0);
                    continue;
                }
                ASSERT_LT(second, int(ruled.size()));
                const TComputerDecision& rule = ruled[second++];
                // For a keep only the kind is compared, not which dice were kept; for a record the
                // row must match too.
                if (rule.Kind == TComputerDecision::TKind::Record) {
                    EXPECT_EQ(decision.Done.Kind, TSolverChoice::TKind::Record);
                    EXPECT_EQ(decision.Done.Category, rule.Category);
                } else {
                    EXPECT_EQ(decision.Done.Kind, TSolverChoice::TKind::Keep);
                }
                EXPECT_GE(decision.Cost, 0.0);
                secondLoss += decision.Cost;
            }
            // With the bound check inside the loop, this shows that both lists have the same
            // length, so pairing them by position left nothing over.
            EXPECT_EQ(second, int(ruled.size()));
            // Twelve records each, or six on a shared card, and a re-throw now and then.
            const int records = professional ? 6 : CategoryCount;
            EXPECT_GE(std::count_if(review.begin(), review.end(), [](const auto& d) { return d.Player == 1; }), records);
            EXPECT_GE(second, records);
            EXPECT_GT(secondLoss, 0.0) << "the rules of thumb are not perfect play";
            EXPECT_DOUBLE_EQ(ReviewLoss(review, 2), secondLoss);
            EXPECT_EQ(ReviewLoss(review, 1), 0.0);
        }
    }
}

// A person's own moves, by click and key, under review.
class PersonReview : public testing::Test {
protected:
    void SetUp() override
    {
        WaitForSolverTables();
        InitTestState(State, &Host);
        State.Timers.ScrTimer.Enabled = false;
        State.Timers.GameTimer.Enabled = true;
        TGameInPlay& play = State.Play;
        play.PlayerCount = 1;
        play.CurrentPlayer = 1;
        for (auto& row : play.ScoreTable)
            row.fill(EmptyCell);
        play.ScoreTable[catFives][1] = 20;
        play.ScoreTable[catStraight][1] = 35;
        // The total must agree with the two filled rows: 20 + 35 = 55.
        play.Totals()[1] = 55;
        play.ExtraRollLeft[1] = true;
    }

    // Searches Ranked, which the test must have filled for the present position. The reference
    // points into that vector and is good only until it is assigned again.
    const TSolverChoice& ChoiceFor(int Category) const
    {
        // ADD_FAILURE does not stop the test, so the failing path still needs an object that
        // outlives the call.
        static TSolverChoice none;
        for (const auto& choice : Ranked)
            if (choice.Kind == TSolverChoice::TKind::Record && choice.Category == Category)
                return choice;
        ADD_FAILURE() << "row " << Category << " not offered";
        return none;
    }

    TRecordingHost Host;
    TGameState State;
    std::vector<TSolverChoice> Ranked;
};

TEST_F(PersonReview, ARecordCostsWhatItLosesAgainstTheBestChoice)
{
    const struct {
        const char* Name;
        TFaces Faces;
        int Throw;
        int Row;
    } cases[] = {
        {"three ones given to Sixes", {1, 1, 1, 4, 6}, 1, catSixes},
        {"a full house given to Bonus", {2, 5, 2, 5, 2}, 2, catBonus},
        {"five sixes of the third throw given to Five of a kind", {6, 6, 6, 6, 6}, 3, catFiveOfAKind},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        // On a third throw the extra roll is already spent, and this must be set before the
        // choices are ranked.
        if (c.Throw == 3)
            State.Play.ExtraRollLeft[1] = false;
        ValueDice(State, c.Faces, c.Throw);
        Ranked = RankedChoices(*SolverTables(), State.Play);
        // Copied out before the record is made; the cost is later checked as the best choice's
        // value minus this one.
        const double expected = ChoiceFor(c.Row).Expected;

        ASSERT_TRUE(HumanRecord(State.Play, c.Row));

        ASSERT_EQ(State.Play.Review.size(), 1u);
        const TReviewedDecision& decision = State.Play.Review.front();
        EXPECT_EQ(decision.Player, 1);
        EXPECT_EQ(decision.Turn, 3);   // two rows were filled before
        EXPECT_EQ(decision.Throw, c.Throw);
        // The review counts dice from 1 and the case's list from 0, so die 1 is compared with
        // element 0.
        EXPECT_EQ(decision.Faces[1], c.Faces[0]);
        EXPECT_EQ(decision.Done.Category, c.Row);
        EXPECT_EQ(decision.Best, Ranked.front());
        EXPECT_NEAR(decision.Cost, Ranked.front().Expected - expected, 1e-9);
        // If the row given is itself the best choice, the cost must be exactly zero, not merely
        // within the tolerance above.
        if (Ranked.front().Kind == TSolverChoice::TKind::Record && Ranked.front().Category == c.Row) {
            EXPECT_EQ(decision.Cost, 0.0);
        }
        // The record itself is the game's as ever.
        EXPECT_EQ(State.Play.ScoreTable[c.Row][1], State.Play.Potential[c.Row]);
    }
}

TEST_F(PersonReview, ARollAgainIsTheKeepOfTheDiceSetAside)
{
    for (const int throwNumber : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "throw " << throwNumber);
        SetUp();
        // Dice 1 and 3 both show 4; the keep is later compared by die position, not by face.
        ValueDice(State, {4, 2, 4, 6, 3}, throwNumber);
        DieClick(State, 1);
        DieClick(State, 3);
        ASSERT_EQ(State.Play.HeldCount, 2);
        std::array<bool, DiceCount + 1> keep{};
        keep[1] = keep[3] = true;
        // Both values are taken before the click, which throws the other dice and so changes the
        // position.
        const double expected = KeepExpected(*SolverTables(), State.Play, keep);
        const TSolverChoice best = RankedChoices(*SolverTables(), State.Play).front();

        RollAgainClick(State);

        ASSERT_EQ(State.Play.Review.size(), 1u);
        const TReviewedDecision& decision = State.Play.Review.front();
        EXPECT_EQ(decision.Done.Kind, TSolverChoice::TKind::Keep);
        EXPECT_EQ(decision.Done.Keep, keep);
        // Rolling again after throw 1 is the ordinary second throw; after throw 2 it is the third,
        // which spends the extra roll.
        EXPECT_EQ(decision.Done.SpendsThirdThrow, throwNumber == 2);
        EXPECT_EQ(decision.Done.Expected, expected);
        EXPECT_NEAR(decision.Cost, best.Expected - expected, 1e-9);
        EXPECT_EQ(State.Play.ThirdThrow, throwNumber == 2);
    }
}

// A new game starts with nothing to review.
TEST_F(PersonReview, ANewGameForgetsTheLastOnesReview)
{
    ValueDice(State, {1, 1, 1, 4, 6}, 1);
    ASSERT_TRUE(HumanRecord(State.Play, catSixes));
    // Without an entry here the final check would pass even if StartGame cleared nothing.
    ASSERT_FALSE(State.Play.Review.empty());
    TGameSetup setup;
    setup.HighestPlayerDown = 1;
    StartGame(State, setup);
    EXPECT_TRUE(State.Play.Review.empty());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
