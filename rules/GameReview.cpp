#include "rules/GameReview.h"

#include "dice/Dice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameInPlay.h"

#include <algorithm>

namespace {

// A decision can be reviewed on five dice at rest and valued, in a turn
// the tables know: the shared card is always two players'.
bool Reviewable(const TGameInPlay& Play)
{
    if (!Play.ScoresEvaluated || Play.CurrentPlayer < 1 || Play.CurrentPlayer > MaxPlayers)
        return false;
    if (Play.ProfessionalGame && Play.PlayerCount != 2)
        return false;
    for (int i = 1; i <= DiceCount; ++i)
        if (!Play.Dice[i])
            return false;
    return true;
}

TReviewedDecision Begin(const TGameInPlay& Play, const TSolverChoice& Best)
{
    TReviewedDecision decision;
    decision.Player = Play.CurrentPlayer;
    decision.Turn = 1;
    for (int c = 1; c <= CategoryCount; ++c)
        if (Play.ScoreTable[c][Play.CurrentPlayer] != EmptyCell)
            ++decision.Turn;
    decision.Throw = !Play.Rerolled ? 1 : Play.ThirdThrow ? 3 : 2;
    for (int i = 1; i <= DiceCount; ++i)
        decision.Faces[i] = Play.Dice[i]->Value();
    decision.Best = Best;
    return decision;
}

void Finish(TGameInPlay& Play, TReviewedDecision Decision)
{
    // The best choice itself costs nothing, whatever the rounding says.
    Decision.Cost = Decision.Done == Decision.Best ? 0.0 : std::max(0.0, Decision.Best.Expected - Decision.Done.Expected);
    Play.Review.push_back(Decision);
}

} // namespace

void ReviewRecord(TGameInPlay& Play, int Category)
{
    const TSolverTables* tables = SolverTables();
    if (!tables || !Reviewable(Play))
        return;
    const std::vector<TSolverChoice> choices = RankedChoices(*tables, Play);
    const auto done = std::find_if(choices.begin(), choices.end(), [&](const TSolverChoice& c) {
        return c.Kind == TSolverChoice::TKind::Record && c.Category == Category;
    });
    if (done == choices.end())
        return;   // a row the rules refuse is never recorded
    TReviewedDecision decision = Begin(Play, choices.front());
    decision.Done = *done;
    Finish(Play, decision);
}

void ReviewRethrow(TGameInPlay& Play)
{
    const TSolverTables* tables = SolverTables();
    if (!tables || !Reviewable(Play) || !MayRethrow(Play, true))
        return;
    const std::vector<TSolverChoice> choices = RankedChoices(*tables, Play);
    TReviewedDecision decision = Begin(Play, choices.front());
    decision.Done.Kind = TSolverChoice::TKind::Keep;
    for (int i = 1; i <= DiceCount; ++i)
        decision.Done.Keep[i] = Play.Dice[i]->Held;
    decision.Done.SpendsThirdThrow = Play.Rerolled;
    decision.Done.Expected = KeepExpected(*tables, Play, decision.Done.Keep);
    Finish(Play, decision);
}

double ReviewLoss(const TGameReview& Review, int Player)
{
    double loss = 0.0;
    for (const auto& decision : Review)
        if (decision.Player == Player)
            loss += decision.Cost;
    return loss;
}
