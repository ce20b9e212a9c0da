#pragma once

#include "game/GameConstants.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

struct TGameInPlay;

// What the results say of a game's review: how many expected points each
// person's decisions lost to perfect play, and their costliest decisions.

// One decision as the results tell it: whose, in which of their turns, on
// which dice, what was done and what was best (each as a choice's code,
// rules/BestAdvice.h), and the expected points it lost (0 for the best).
struct TDecisionCost {
    int Player = 0;
    int Turn = 0;                               // the player's own turn, 1..12
    std::array<int, DiceCount + 1> Faces{};     // [1..5]
    int Done = 0;
    int Best = 0;
    double Cost = 0.0;
    bool operator==(const TDecisionCost&) const = default;
};

// The decisions of Play's review as the results tell them, in the order
// they were taken.
std::vector<TDecisionCost> DecisionCostsOf(const TGameInPlay& Play);

// What Player's decisions lost in all; none when the game has no review of
// theirs (the tables were not there yet).
std::optional<double> LossOf(const std::vector<TDecisionCost>& Decisions, int Player);
// Player's Count costliest decisions, the costliest first (of equal costs
// the earlier); decisions that lost nothing are left out.
std::vector<TDecisionCost> CostliestOf(const std::vector<TDecisionCost>& Decisions, int Player, int Count);
constexpr int CostliestCount = 3;

// "Anna lost 9.3 points to perfect play", in the language in force.
QString LossText(const QString& Name, double Loss);
// "Turn 4, 1-1-3-5-6: kept 1-1, best record Ones, cost 2.4."
QString DecisionText(const TDecisionCost& Decision);
