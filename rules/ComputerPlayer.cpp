#include "rules/ComputerPlayer.h"

#include "dice/Dice.h"
#include "rules/BestAdvice.h"
#include "rules/GameState.h"
#include "rules/GameFlow.h"
#include "rules/Scoring.h"
#include "rules/Solver.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The valuation moves a category that is not made only to 5, 0 or -5, so a
// value above this means the dice really make it.
constexpr int MadeThreshold = 5;
// With fewer free cells than this the computer plays for the rare hands.
constexpr int EndgameFreeCells = 3;

// What one decision looks at, computed once from the dice at rest.
struct TDecision {
    std::array<int, DiceCount + 1> Faces{};    // faces in die order, [1..5]
    std::array<int, DiceCount + 1> Sorted{};   // ascending, [1..5]
    int HigherPair = 0, LowerPair = 0;         // faces of the pairs, the higher and the one before it
    int RunSpare = 0;                          // face beside a 2-3-4-5 run
    int StraightBreaker = 0;                   // face to throw again for a straight
    bool Endgame = false;
};

bool IsStraight(std::array<int, DiceCount + 1> Values)
{
    std::sort(Values.begin() + 1, Values.end());
    for (int k = 2; k <= DiceCount; ++k)
        if (Values[k] != Values[k - 1] + 1)
            return false;
    return true;
}

TDecision Analyse(const TGameInPlay& Play)
{
    TDecision d;
    for (int i = 1; i <= DiceCount; ++i)
        d.Faces[i] = Play.Dice[i]->Value();
    d.Sorted = d.Faces;
    std::sort(d.Sorted.begin() + 1, d.Sorted.end());
    const auto& s = d.Sorted;

    for (int k = 1; k < DiceCount; ++k) {
        if (s[k] == s[k + 1]) {
            d.LowerPair = d.HigherPair;
            d.HigherPair = s[k];
        }
    }

    if (s[1] == 2 && s[2] == 3 && s[3] == 4 && s[4] == 5)
        d.RunSpare = s[5];
    if (s[2] == 2 && s[3] == 3 && s[4] == 4 && s[5] == 5)
        d.RunSpare = s[1];

    for (int k = 1; k <= DiceCount && d.StraightBreaker == 0; ++k) {
        for (int v = 1; v <= 6; ++v) {
            auto changed = s;
            changed[k] = v;
            if (IsStraight(changed)) {
                d.StraightBreaker = s[k];
                break;
            }
        }
    }

    int freeCount = 0;
    for (int c = 1; c <= CategoryCount; ++c)
        if (Play.ScoreTable[c][Play.CurrentPlayer] == EmptyCell)
            ++freeCount;
    d.Endgame = freeCount < EndgameFreeCells;
    return d;
}

// Whether the current player may still record Category.
bool Open(const TGameInPlay& Play, int Category) { return CategoryFree(Play, Category); }
bool Made(const TGameInPlay& Play, int Category) { return Play.Potential[Category] > MadeThreshold; }

// The hold plans.
enum THoldPlan : int {
    hpFourOfAKind = 0,   // keep the four equal dice, go for five of a kind
    hpThreeOfAKind = 1,  // keep the three equal dice, go for four or a full house
    hpPair = 2,          // keep a pair, go for three of a kind
    hpRun = 3,           // keep 2-3-4-5 and one more, throw the spare
    hpStraightGap = 4,   // throw the die that breaks the straight
    hpTwoPairs = 5,      // keep both pairs, go for a full house
    hpOnePair = 6,       // keep the pair alone
};

void Hold(TDiceSet& Dice, int Index)
{
    TDice& die = *Dice[Index];
    if (die.Held)
        return;   // moving it again would lose the place it lay before
    die.Held = true;
    die.SetPosition(HoldSlot(Index));
}

// A released die is thrown again at once, so only the flag matters; it is
// sent back to where it lay like a human release all the same.
void Release(TDiceSet& Dice, int Index)
{
    TDice& die = *Dice[Index];
    if (!die.Held)
        return;
    die.Held = false;
    die.SetPosition(die.PrevPosition);
}

// A hold decision: the dice it keeps set aside, and the others thrown at once.
void CarryOutHold(TGameInPlay& Play, TRandomSource& Random, const TComputerDecision& Decision)
{
    // A die held earlier in the turn stays held unless the plan takes the
    // others back.
    for (int i = 1; i <= DiceCount; ++i) {
        if (Decision.Hold[i])
            Hold(Play.Dice, i);
        else if (Decision.ReleaseOthers)
            Release(Play.Dice, i);
    }
    // The computer throws at once; it waits for no click.
    RethrowDice(Play, Random);
    LaunchThrow(Play);
}

int CountOf(const std::array<int, DiceCount + 1>& Faces, int Face)
{
    return int(std::count(Faces.begin() + 1, Faces.end(), Face));
}

TComputerDecision Record(const TGameInPlay& Play, int Category)
{
    TComputerDecision decision;
    decision.Kind = TComputerDecision::TKind::Record;
    decision.Category = Category;
    decision.Score = Play.Potential[Category];
    return decision;
}

std::optional<TComputerDecision> StageOne(const TGameInPlay& Play)
{
    if (Made(Play, catFiveOfAKind) && Open(Play, catFiveOfAKind))
        return Record(Play, catFiveOfAKind);
    if (Made(Play, catStraight) && Open(Play, catStraight))
        return Record(Play, catStraight);
    if (Made(Play, catFullHouse) && Open(Play, catFullHouse))
        return Record(Play, catFullHouse);
    if (Made(Play, catFourOfAKind) && Open(Play, catFiveOfAKind) && MayRethrow(Play, true))
        return HoldDecision(Play, hpFourOfAKind);
    if (Made(Play, catFourOfAKind) && Open(Play, catFourOfAKind))
        return Record(Play, catFourOfAKind);
    if (Made(Play, catThreeOfAKind) && (Open(Play, catFullHouse) || Open(Play, catFourOfAKind))
        && MayRethrow(Play, false))
        return HoldDecision(Play, hpThreeOfAKind);
    if (Made(Play, catThreeOfAKind) && Open(Play, catThreeOfAKind))
        return Record(Play, catThreeOfAKind);
    return std::nullopt;
}

std::optional<TComputerDecision> StageTwo(const TGameInPlay& Play, const TDecision& d)
{
    const bool mayThrowAgain = MayRethrow(Play, false);
    const bool mayThrowExtra = MayRethrow(Play, true);
    const bool extraLeft = Play.ExtraRollLeft[Play.CurrentPlayer];
    if (d.LowerPair != 0 && Open(Play, catFullHouse) && mayThrowAgain)
        return HoldDecision(Play, hpTwoPairs);
    if (d.HigherPair != 0 && !Open(Play, catStraight) && Open(Play, catThreeOfAKind) && mayThrowAgain)
        return HoldDecision(Play, hpPair);
    if (d.RunSpare != 0 && Open(Play, catStraight) && mayThrowAgain)
        return HoldDecision(Play, hpRun);
    if (d.HigherPair > 2 && Open(Play, catThreeOfAKind) && mayThrowAgain)
        return HoldDecision(Play, hpPair);
    if (d.StraightBreaker != 0 && Open(Play, catStraight) && mayThrowAgain)
        return HoldDecision(Play, hpStraightGap);
    if (Play.Potential[catBonus] >= ProfessionalBonusMinimum && Open(Play, catBonus))
        return Record(Play, catBonus);
    if (d.HigherPair != 0 && Open(Play, d.HigherPair))
        return Record(Play, d.HigherPair);
    if (d.LowerPair != 0 && Open(Play, d.LowerPair))
        return Record(Play, d.LowerPair);
    if (extraLeft && d.Endgame && d.LowerPair != 0 && Open(Play, catFullHouse) && mayThrowExtra)
        return HoldDecision(Play, hpTwoPairs);
    if (extraLeft && d.Endgame && d.HigherPair != 0 && Open(Play, catFourOfAKind) && mayThrowExtra)
        return HoldDecision(Play, hpOnePair);
    return std::nullopt;
}

// Always records: when nothing is acceptable, Bonus is the one cell left.
TComputerDecision StageThree(const TGameInPlay& Play, const TDecision& d)
{
    auto acceptable = [&](int c) {
        return Open(Play, c)
            && (c != catBonus || Play.Potential[catBonus] >= ProfessionalBonusMinimum || !Play.ProfessionalGame);
    };
    int choice = 0;
    if (!d.Endgame) {
        for (int c = 1; c <= CategoryCount && choice == 0; ++c)
            if (acceptable(c))
                choice = c;
        if (choice == 0)
            choice = catBonus;
        for (int c = choice; c <= CategoryCount; ++c)
            if (acceptable(c) && Play.Potential[c] > Play.Potential[choice])
                choice = c;
    } else {
        for (int c = CategoryCount; c >= 1 && choice == 0; --c)
            if (acceptable(c))
                choice = c;
        if (choice == 0)
            choice = catBonus;
    }
    return Record(Play, choice);
}

} // namespace

bool MayRethrow(const TGameInPlay& Play, bool UseExtra)
{
    if (!Play.Rerolled)
        return true;
    return UseExtra && Play.ExtraRollLeft[Play.CurrentPlayer];
}

TComputerDecision DecideFor(const TGameInPlay& Play)
{
    if (auto made = StageOne(Play))
        return *made;
    const TDecision d = Analyse(Play);
    if (auto planned = StageTwo(Play, d))
        return *planned;
    return StageThree(Play, d);
}

TComputerDecision ComputerDecision(const TGameInPlay& Play)
{
    if (Play.IsExpert[Play.CurrentPlayer]) {
        // Until the tables are built (a moment after start) the expert
        // plays by the rules of thumb rather than hold the game up.
        if (const TSolverTables* tables = SolverTables())
            return DecisionOf(RankedChoices(*tables, Play).front(), Play);
    }
    return DecideFor(Play);
}

TComputerDecision HoldDecision(const TGameInPlay& Play, int Plan)
{
    const TDecision d = Analyse(Play);
    const auto& faces = d.Faces;
    TComputerDecision decision;
    decision.Kind = TComputerDecision::TKind::Hold;
    decision.Plan = Plan;
    auto& hold = decision.Hold;
    auto holdShowing = [&](int Face) {
        for (int i = 1; i <= DiceCount; ++i)
            if (faces[i] == Face)
                hold[i] = true;
    };
    // Every die but the first showing Face, which is the one thrown again.
    auto holdAllExceptFirstShowing = [&](int Face) {
        bool skipped = false;
        for (int i = 1; i <= DiceCount; ++i) {
            if (!skipped && faces[i] == Face)
                skipped = true;
            else
                hold[i] = true;
        }
    };

    switch (Plan) {
    case hpFourOfAKind:
        // The four equal dice include die 2 or die 3, so one of them names the face.
        holdShowing(faces[2] == faces[3] ? faces[2] : faces[1]);
        break;
    case hpThreeOfAKind: {
        int face = 0;
        for (int v = 1; v <= 6 && face == 0; ++v)
            if (CountOf(faces, v) == 3)
                face = v;
        // Four equal dice (Four of a kind and Five of a kind already taken,
        // Full house still free) have no face on exactly three. Keeping all
        // four gives the same one-in-six chance of a full house as keeping
        // three, and keeps their number category and Three of a kind at
        // their best should the throw miss.
        for (int v = 1; v <= 6 && face == 0; ++v)
            if (CountOf(faces, v) >= 3)
                face = v;
        holdShowing(face);
        break;
    }
    case hpPair: {
        int face = d.HigherPair;
        if (d.LowerPair != 0 && !Open(Play, d.HigherPair) && Open(Play, d.LowerPair))
            face = d.LowerPair;
        holdShowing(face);
        break;
    }
    case hpRun:
        holdAllExceptFirstShowing(d.RunSpare);
        break;
    case hpStraightGap:
        holdAllExceptFirstShowing(d.StraightBreaker);
        break;
    case hpTwoPairs:
        holdShowing(d.HigherPair);
        holdShowing(d.LowerPair);
        decision.ReleaseOthers = true;
        break;
    case hpOnePair:
        holdShowing(d.HigherPair);
        decision.ReleaseOthers = true;
        break;
    default:
        Q_ASSERT(false);
        break;
    }
    return decision;
}

void CarryOutDecision(TGameState& State, const TComputerDecision& Decision)
{
    if (Decision.Kind == TComputerDecision::TKind::Record)
        ComputerRecord(State, Decision.Category);
    else
        CarryOutHold(State.Play, State.Random, Decision);
}

void ComputerRecord(TGameState& State, int Category)
{
    RecordScore(State.Play, Category);
    if (State.Play.ProfessionalGame) {
        PassTurn(State);
    } else {
        ScheduleComputerStep(State.Timers.DelayTimer, cmPassTurn);
    }
}

void ComputerMove(TGameState& State)
{
    switch (State.Timers.DelayTimer.Tag) {
    case cmPassTurn:
        // PassTurn schedules the next player's throw when that is a computer.
        ComputerStepAfterRest(State.Timers.DelayTimer, cmDecide);
        PassTurn(State);
        break;
    case cmLaunchThrow:
        ComputerStepAfterRest(State.Timers.DelayTimer, cmDecide);
        LaunchThrow(State.Play);
        break;
    default:
        CarryOutDecision(State, ComputerDecision(State.Play));
        break;
    }
}

void DelayTimerTimer(TGameState& State)
{
    PauseComputer(State.Timers.DelayTimer);   // one step a firing
    if (State.Play.IsComputer[State.Play.CurrentPlayer])
        ComputerMove(State);
}
