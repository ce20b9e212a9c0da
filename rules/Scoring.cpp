#include "rules/Scoring.h"

#include "dice/Dice.h"
#include "rules/GameState.h"
#include "rules/ComputerPace.h"
#include "rules/GameFlow.h"
#include "rules/GameReview.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int StraightValue = 30;
constexpr int FiveOfAKindValue = 50;
constexpr int ThreeOfAKindBase = 10;
constexpr int FourOfAKindBase = 15;
constexpr int FullHouseBase = 15;
// The first throw of a turn earns a bonus on every category, the once-per-
// game third throw costs the same; the second throw is valued as it lies.
constexpr int FirstThrowBonus = 5;
constexpr int ThirdThrowPenalty = 5;

} // namespace

TCategoryValues CategoryValues(const std::array<int, DiceCount + 1>& Faces, bool Rerolled, bool ThirdThrow)
{
    std::array<int, DiceCount> values{};
    for (int i = 1; i <= DiceCount; ++i)
        values[i - 1] = Faces[i];

    TCategoryValues potential{};
    // A die not lying on a face reads 0 and adds to no number category.
    for (int v : values)
        if (v >= 1 && v <= 6)
            potential[v] += v;

    std::sort(values.begin(), values.end(), std::greater<int>());
    const int s1 = values[0], s2 = values[1], s3 = values[2], s4 = values[3], s5 = values[4];

    if (s1 == s2 + 1 && s2 == s3 + 1 && s3 == s4 + 1 && s4 == s5 + 1)
        potential[catStraight] = StraightValue;
    // In descending order the middle die always belongs to three equal dice.
    if ((s1 == s2 && s2 == s3) || (s2 == s3 && s3 == s4) || (s3 == s4 && s4 == s5))
        potential[catThreeOfAKind] = 3 * s3 + ThreeOfAKindBase;
    if ((s1 == s2 && s2 == s3 && s3 == s4) || (s2 == s3 && s3 == s4 && s4 == s5))
        potential[catFourOfAKind] = 4 * s3 + FourOfAKindBase;
    // Triple above pair, then pair above triple; five equal dice pass both.
    if (s1 == s2 && s2 == s3 && s4 == s5)
        potential[catFullHouse] = 3 * s1 + 2 * s4 + FullHouseBase;
    if (s1 == s2 && s3 == s4 && s4 == s5)
        potential[catFullHouse] = 2 * s1 + 3 * s4 + FullHouseBase;
    potential[catBonus] = s1 + s2 + s3 + s4 + s5;
    if (s1 == s5)
        potential[catFiveOfAKind] = FiveOfAKindValue;

    const int adjustment = (Rerolled ? 0 : FirstThrowBonus) - (ThirdThrow ? ThirdThrowPenalty : 0);
    for (int c = 1; c <= CategoryCount; ++c)
        potential[c] += adjustment;
    return potential;
}

void EvaluateDice(TGameInPlay& Play, TTimerSlot& DelayTimer)
{
    if (Play.ScoresEvaluated)
        return;

    std::array<int, DiceCount + 1> faces{};
    for (int i = 1; i <= DiceCount; ++i)
        faces[i] = Play.Dice[i]->Value();
    Play.Potential = CategoryValues(faces, Play.Rerolled, Play.ThirdThrow);

    Play.ScoresEvaluated = true;
    // The computer's pause before its decision starts when the dice rest;
    // the step was named by its previous one.
    ResumeComputerAtRest(DelayTimer, Play);
}


bool CategoryFree(const TGameInPlay& Play, int Category)
{
    const auto& row = Play.ScoreTable[Category];
    if (Play.ProfessionalGame)
        return row[1] == EmptyCell && row[2] == EmptyCell;
    return row[Play.CurrentPlayer] == EmptyCell;
}

void RecordScore(TGameInPlay& Play, int Category)
{
    ReviewRecord(Play, Category);
    const int value = Play.Potential[Category];
    Play.ScoreTable[Category][Play.CurrentPlayer] = value;
    Play.Totals()[Play.CurrentPlayer] += value;
    Play.LastRecord = {Play.CurrentPlayer, std::uint8_t(Category)};
}

bool HumanRecord(TGameInPlay& Play, int Category)
{
    bool allowed = CategoryFree(Play, Category);
    if (allowed && Category == catBonus && Play.Potential[catBonus] < ProfessionalBonusMinimum
        && Play.ProfessionalGame) {
        for (int c = 1; c <= CategoryCount; ++c) {
            if (c != catBonus && CategoryFree(Play, c)) {
                allowed = false;
                ShowHint(Play, TMessageId::BonusHint);
                break;
            }
        }
    }
    if (allowed)
        RecordScore(Play, Category);
    return allowed;
}
