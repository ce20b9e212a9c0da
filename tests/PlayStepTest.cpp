#include "rules/PlayStep.h"

#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/Scoring.h"
#include "support/DiceFixtures.h"
#include "support/TestState.h"

#include <gtest/gtest.h>

#include <string>

// What the play step does when dice that rested move again, and when dice
// never come to rest at all: in both the turn must go on with the dice as
// they finally lie.

namespace {

class PlayStep : public testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State, &Host);
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
    }

    void Start(bool Computer)
    {
        TGameSetup setup;
        setup.HighestPlayerDown = 1;
        setup.AutoDown[1] = Computer;
        setup.Names[1] = "Player 1";
        State.Menu.MenuScreen = msClassicSetup;
        StartGame(State, setup);
    }

    // Ticks until the dice rest or Limit ticks have run; returns the ticks.
    int TickUntilRest(int Limit)
    {
        int ticks = 0;
        do {
            HeadlessTick(State.Play, State.Timers.DelayTimer);
            ++ticks;
        } while (!State.Play.DiceAtRest && ticks < Limit);
        return ticks;
    }

    // The valuation as it would be made of the dice lying now.
    std::array<int, CategoryCount + 1> FreshValuation()
    {
        const auto kept = State.Play.Potential;
        State.Play.ScoresEvaluated = false;
        EvaluateDice(State.Play, State.Timers.DelayTimer);
        const auto fresh = State.Play.Potential;
        State.Play.Potential = kept;
        State.Play.ScoresEvaluated = true;
        return fresh;
    }

    TRecordingHost Host;
    TGameState State;
};

TEST_F(PlayStep, AThrowTellsEachFloorContactAndEachDieComingToRestOnce)
{
    Start(false);
    GameClick(State);   // the throw
    std::array<int, DiceCount + 1> contacts{}, rests{};
    std::array<bool, DiceCount + 1> resting{};
    int ticks = 0;
    for (; ticks < 10000 && !State.Play.DiceAtRest; ++ticks) {
        const TPlayStep step = StepPlay(State.Play, State.Timers.DelayTimer, CameraView(State));
        State.Play.SimTime += TickClock;
        for (int i = 1; i <= DiceCount; ++i) {
            contacts[i] += step.TouchedFloor[i] ? 1 : 0;
            rests[i] += step.CameToRest[i] ? 1 : 0;
            EXPECT_EQ(step.CameToRest[i], !resting[i] && !State.Play.Dice[i]->Moving) << "die " << i;
            resting[i] = !State.Play.Dice[i]->Moving;
        }
        EXPECT_EQ(step.AnyMoving, !State.Play.DiceAtRest);
        EXPECT_FALSE(step.StoppedAtDeadline);
    }
    ASSERT_TRUE(State.Play.DiceAtRest);
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_GT(contacts[i], 1) << "die " << i << " landed and settled on the floor";
        EXPECT_GE(rests[i], 1) << "die " << i;
    }
}

TEST_F(PlayStep, DiceKnockedAwakeAfterTheirValuationAreValuedAgainAndTheComputerWaitsForThem)
{
    Start(true);
    DelayTimerTimer(State);   // the computer's throw
    ASSERT_LT(TickUntilRest(10000), 10000);
    ASSERT_TRUE(State.Play.ScoresEvaluated);
    ASSERT_TRUE(State.Timers.DelayTimer.Enabled);   // its decision is due in a second

    // Two resting dice found lying closer than an edge push each other away.
    TDice& first = *State.Play.Dice[1];
    State.Play.Dice[2]->SetPosition(VectorAdd(first.Position, MakeVector(first.Position.X > 0 ? -20 : 20, 0, 0)));
    HeadlessTick(State.Play, State.Timers.DelayTimer);

    EXPECT_FALSE(State.Play.DiceAtRest);
    EXPECT_FALSE(State.Play.ScoresEvaluated);
    EXPECT_FALSE(State.Timers.DelayTimer.Enabled);

    ASSERT_LT(TickUntilRest(10000), 10000);
    EXPECT_TRUE(State.Play.ScoresEvaluated);
    EXPECT_TRUE(State.Timers.DelayTimer.Enabled);
    EXPECT_EQ(State.Play.Potential, FreshValuation());
}

// A die taken back a minute after the throw can land on another and wake
// both past the deadline, where they are settled in the same tick: the faces
// they then show are valued, not those of before.
TEST_F(PlayStep, DiceWokenPastTheDeadlineAreValuedAsTheyLieWhenSettled)
{
    Start(false);
    GameClick(State);   // the throw
    ASSERT_LT(TickUntilRest(10000), 10000);
    SettleDice(State, {1, 1, 1, 1, 1});
    ASSERT_TRUE(State.Play.ScoresEvaluated);
    const auto allOnes = State.Play.Potential;

    // A minute later, die 2 lies on a six half an edge from die 1.
    State.Play.SimTime = RestDeadline + 600.0;
    const TVector3 first = State.Play.Dice[1]->Position;
    PlaceDieAt(State, 2, 6, first.X + (first.X > 0 ? -DieHalfSize : DieHalfSize), first.Z);
    State.Play.Dice[2]->LastTime = State.Play.SimTime;
    HeadlessTick(State.Play, State.Timers.DelayTimer);

    ASSERT_TRUE(State.Play.DiceAtRest);
    ASSERT_TRUE(State.Play.ScoresEvaluated);
    EXPECT_EQ(State.Play.Dice[2]->Value(), 6);
    EXPECT_NE(State.Play.Potential, allOnes);
    EXPECT_EQ(State.Play.Potential, FreshValuation());
}

TEST_F(PlayStep, DiceThatNeverRestAreStoppedAtTheDeadlineAndTheTurnGoesOn)
{
    Start(false);
    GameClick(State);   // the throw
    // A held die marked moving is never stepped, so it could never rest by
    // itself: the state a fault once left a game in for good.
    TDice& stuck = *State.Play.Dice[5];
    stuck.Held = true;
    stuck.SetPosition(HoldSlot(5));
    const TVector3 rim = stuck.Position;

    testing::internal::CaptureStderr();
    const int ticks = TickUntilRest(int(2 * RestDeadline / TickClock));
    const std::string told = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(State.Play.DiceAtRest);
    EXPECT_GT(State.Play.SimTime, RestDeadline);
    EXPECT_LT(ticks, int(RestDeadline / TickClock) + 2);
    EXPECT_NE(told.find("Quintor: the dice were still moving"), std::string::npos) << told;
    EXPECT_EQ(told.find('\n'), told.size() - 1) << "told more than once: " << told;
    EXPECT_EQ(stuck.Position.X, rim.X);
    EXPECT_EQ(stuck.Position.Z, rim.Z);
    for (int i = 1; i <= DiceCount; ++i) {
        EXPECT_FALSE(State.Play.Dice[i]->Moving) << "die " << i;
        EXPECT_GE(State.Play.Dice[i]->Value(), 1) << "die " << i;
    }
    ASSERT_TRUE(State.Play.ScoresEvaluated);

    // The player records, and the next turn begins.
    State.Input.HoverCategory = catBonus;
    GameClick(State);
    EXPECT_NE(State.Play.ScoreTable[catBonus][1], EmptyCell);
    EXPECT_TRUE(State.Play.ThrowPending);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
