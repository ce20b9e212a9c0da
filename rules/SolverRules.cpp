#include "rules/SolverRules.h"

#include "rules/Scoring.h"

namespace {

// "Roll Again" needs one to four dice set aside: all five are never thrown
// again, and a throw of one die needs four kept.
constexpr int GameMinKept = 1;
constexpr int GameMaxKept = DiceCount - 1;
constexpr int GameThrowsPerTurn = 2;

} // namespace

TSolverRules GameSolverRules(bool Professional)
{
    TSolverRules rules;
    rules.Categories = CategoryCount;
    rules.ThrowsPerTurn = GameThrowsPerTurn;
    rules.ExtraThrow = true;
    rules.MinKept = GameMinKept;
    rules.MaxKept = GameMaxKept;
    const auto& sets = TDiceMultisets::Get();
    rules.Score.resize(std::size_t(rules.Throws()) * CategoryCount * RollCount);
    for (int t = 0; t < rules.Throws(); ++t) {
        for (int r = 0; r < RollCount; ++r) {
            const TCategoryValues values = CategoryValues(sets.RollFaces[r], t > 0, t == GameThrowsPerTurn);
            for (int c = 1; c <= CategoryCount; ++c)
                rules.Score[(std::size_t(t) * CategoryCount + (c - 1)) * RollCount + r] = values[c];
        }
    }
    if (Professional) {
        rules.GuardedCategory = catBonus - 1;
        rules.GuardedMinimum = ProfessionalBonusMinimum;
    }
    return rules;
}
