#include "rules/ComputerPlayer.h"

#include "dice/Dice.h"
#include "rules/GameState.h"
#include "rules/GameFlow.h"
#include "rules/Scoring.h"

#include <algorithm>
#include <array>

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

TDecision Analyse(const TGameState& State)
{
    TDecision d;
    for (int i = 1; i <= DiceCount; ++i)
        d.Faces[i] = State.Play.Dice[i]->Value();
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
        if (State.Play.ScoreTable[c][State.Play.CurrentPlayer] == EmptyCell)
            ++freeCount;
    d.Endgame = freeCount < EndgameFreeCells;
    return d;
}

// Whether the current player may still record Category.
bool Open(const TGameState& State, int Category) { return CategoryFree(State, Category); }
bool Made(const TGameState& State, int Category) { return State.Play.Potential[Category] > MadeThreshold; }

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

void Hold(TGameState& State, int Index)
{
    TDice& die = *State.Play.Dice[Index];
    if (die.Held)
        return;   // moving it again would lose the place it lay before
    die.Held = true;
    die.SetPosition(HoldSlot(State, Index));
}

// A released die is thrown again at once, so only the flag matters; it is
// sent back to where it lay like a human release all the same.
void Release(TGameState& State, int Index)
{
    TDice& die = *State.Play.Dice[Index];
    if (!die.Held)
        return;
    die.Held = false;
    die.SetPosition(die.PrevPosition);
}

int CountOf(const std::array<int, DiceCount + 1>& Faces, int Face)
{
    return int(std::count(Faces.begin() + 1, Faces.end(), Face));
}

void HoldAllExceptFirstShowing(TGameState& State, int Face)
{
    bool skipped = false;
    for (int i = 1; i <= DiceCount; ++i) {
        if (!skipped && State.Play.Dice[i]->Value() == Face)
            skipped = true;
        else
            Hold(State, i);
    }
}

bool StageOne(TGameState& State)
{
    if (Made(State, catFiveOfAKind) && Open(State, catFiveOfAKind))
        ComputerRecord(State, catFiveOfAKind);
    else if (Made(State, catStraight) && Open(State, catStraight))
        ComputerRecord(State, catStraight);
    else if (Made(State, catFullHouse) && Open(State, catFullHouse))
        ComputerRecord(State, catFullHouse);
    else if (Made(State, catFourOfAKind) && Open(State, catFiveOfAKind) && MayRethrow(State, true))
        ComputerHold(State, hpFourOfAKind);
    else if (Made(State, catFourOfAKind) && Open(State, catFourOfAKind))
        ComputerRecord(State, catFourOfAKind);
    else if (Made(State, catThreeOfAKind) && (Open(State, catFullHouse) || Open(State, catFourOfAKind))
             && MayRethrow(State, false))
        ComputerHold(State, hpThreeOfAKind);
    else if (Made(State, catThreeOfAKind) && Open(State, catThreeOfAKind))
        ComputerRecord(State, catThreeOfAKind);
    else
        return false;
    return true;
}

bool StageTwo(TGameState& State, const TDecision& d)
{
    const bool mayThrowAgain = MayRethrow(State, false);
    const bool mayThrowExtra = MayRethrow(State, true);
    if (d.LowerPair != 0 && Open(State, catFullHouse) && mayThrowAgain)
        ComputerHold(State, hpTwoPairs);
    else if (d.HigherPair != 0 && !Open(State, catStraight) && Open(State, catThreeOfAKind) && mayThrowAgain)
        ComputerHold(State, hpPair);
    else if (d.RunSpare != 0 && Open(State, catStraight) && mayThrowAgain)
        ComputerHold(State, hpRun);
    else if (d.HigherPair > 2 && Open(State, catThreeOfAKind) && mayThrowAgain)
        ComputerHold(State, hpPair);
    else if (d.StraightBreaker != 0 && Open(State, catStraight) && mayThrowAgain)
        ComputerHold(State, hpStraightGap);
    else if (State.Play.Potential[catBonus] >= ProfessionalBonusMinimum && Open(State, catBonus))
        ComputerRecord(State, catBonus);
    else if (d.HigherPair != 0 && Open(State, d.HigherPair))
        ComputerRecord(State, d.HigherPair);
    else if (d.LowerPair != 0 && Open(State, d.LowerPair))
        ComputerRecord(State, d.LowerPair);
    else if (State.Play.ExtraRollLeft[State.Play.CurrentPlayer] && d.Endgame && d.LowerPair != 0 && Open(State, catFullHouse) && mayThrowExtra)
        ComputerHold(State, hpTwoPairs);
    else if (State.Play.ExtraRollLeft[State.Play.CurrentPlayer] && d.Endgame && d.HigherPair != 0 && Open(State, catFourOfAKind) && mayThrowExtra)
        ComputerHold(State, hpOnePair);
    else
        return false;
    return true;
}

// Always records: when nothing is acceptable, Bonus is the one cell left.
void StageThree(TGameState& State, const TDecision& d)
{
    auto acceptable = [&](int c) {
        return Open(State, c)
            && (c != catBonus || State.Play.Potential[catBonus] >= ProfessionalBonusMinimum || !State.Play.ProfessionalGame);
    };
    int choice = 0;
    if (!d.Endgame) {
        for (int c = 1; c <= CategoryCount && choice == 0; ++c)
            if (acceptable(c))
                choice = c;
        if (choice == 0)
            choice = catBonus;
        for (int c = choice; c <= CategoryCount; ++c)
            if (acceptable(c) && State.Play.Potential[c] > State.Play.Potential[choice])
                choice = c;
    } else {
        for (int c = CategoryCount; c >= 1 && choice == 0; --c)
            if (acceptable(c))
                choice = c;
        if (choice == 0)
            choice = catBonus;
    }
    ComputerRecord(State, choice);
}

void Decide(TGameState& State)
{
    if (StageOne(State))
        return;
    const TDecision d = Analyse(State);
    if (StageTwo(State, d))
        return;
    StageThree(State, d);
}

} // namespace

bool MayRethrow(const TGameState& State, bool UseExtra)
{
    if (!State.Play.Rerolled)
        return true;
    return UseExtra && State.Play.ExtraRollLeft[State.Play.CurrentPlayer];
}

void ComputerRecord(TGameState& State, int Category)
{
    RecordScore(State, Category);
    if (State.Play.ProfessionalGame) {
        PassTurn(State);
    } else {
        ScheduleComputerStep(State, cmPassTurn);
    }
}

void ComputerHold(TGameState& State, int Plan)
{
    // Nothing moves between the decision and the hold, so the faces read
    // now are those the decision saw.
    const TDecision d = Analyse(State);
    const auto& faces = d.Faces;

    switch (Plan) {
    case hpFourOfAKind: {
        // The four equal dice include die 2 or die 3, so one of them names the face.
        const int face = d.Faces[2] == d.Faces[3] ? d.Faces[2] : d.Faces[1];
        for (int i = 1; i <= DiceCount; ++i)
            if (d.Faces[i] == face)
                Hold(State, i);
        break;
    }
    case hpThreeOfAKind: {
        int face = 0;
        for (int v = 1; v <= 6 && face == 0; ++v)
            if (CountOf(d.Faces, v) == 3)
                face = v;
        // Four equal dice (Four of a kind and Five of a kind already taken,
        // Full house still free) have no face on exactly three. Keeping all
        // four gives the same one-in-six chance of a full house as keeping
        // three, and keeps their number category and Three of a kind at
        // their best should the throw miss.
        for (int v = 1; v <= 6 && face == 0; ++v)
            if (CountOf(d.Faces, v) >= 3)
                face = v;
        for (int i = 1; i <= DiceCount; ++i)
            if (d.Faces[i] == face)
                Hold(State, i);
        break;
    }
    case hpPair: {
        int face = d.HigherPair;
        if (d.LowerPair != 0 && !Open(State, d.HigherPair) && Open(State, d.LowerPair))
            face = d.LowerPair;
        for (int i = 1; i <= DiceCount; ++i)
            if (faces[i] == face)
                Hold(State, i);
        break;
    }
    case hpRun:
        HoldAllExceptFirstShowing(State, d.RunSpare);
        break;
    case hpStraightGap:
        HoldAllExceptFirstShowing(State, d.StraightBreaker);
        break;
    case hpTwoPairs:
        for (int i = 1; i <= DiceCount; ++i) {
            if (faces[i] == d.HigherPair || faces[i] == d.LowerPair)
                Hold(State, i);
            else
                Release(State, i);
        }
        break;
    case hpOnePair:
        for (int i = 1; i <= DiceCount; ++i) {
            if (faces[i] == d.HigherPair)
                Hold(State, i);
            else
                Release(State, i);
        }
        break;
    default:
        Q_ASSERT(false);
        return;
    }

    // The computer throws at once; it waits for no click.
    RethrowDice(State);
    LaunchThrow(State);
}

void ComputerMove(TGameState& State)
{
    switch (State.Timers.DelayTimer.Tag) {
    case cmPassTurn:
        // PassTurn schedules the next player's throw when that is a computer.
        ComputerStepAfterRest(State, cmDecide);
        PassTurn(State);
        break;
    case cmLaunchThrow:
        ComputerStepAfterRest(State, cmDecide);
        LaunchThrow(State);
        break;
    default:
        Decide(State);
        break;
    }
}

void DelayTimerTimer(TGameState& State)
{
    PauseComputer(State);   // one step a firing
    if (State.Play.IsComputer[State.Play.CurrentPlayer])
        ComputerMove(State);
}
