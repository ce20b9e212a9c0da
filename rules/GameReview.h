#pragma once

#include "rules/Solver.h"

#include <vector>

struct TGameInPlay;

// Every decision of a game held against perfect play: what it was, what
// was best and what it cost in expected points. Filled as the game goes,
// for people and computers alike, while the perfect player's tables exist;
// it never changes a decision.
struct TReviewedDecision {
    int Player = 0;                             // 1..5
    int Turn = 0;                               // the player's own turn, from 1
    int Throw = 0;                              // the throw at rest, 1..3
    std::array<int, DiceCount + 1> Faces{};     // [1..5] the dice, in die order
    TSolverChoice Done;                         // what the player did, with its value
    TSolverChoice Best;                         // perfect play's choice, with its value
    double Cost = 0.0;                          // Best.Expected - Done.Expected; 0 for the best
    bool operator==(const TReviewedDecision&) const = default;
};
using TGameReview = std::vector<TReviewedDecision>;

// The decision to record Category, about to be made by the current player.
void ReviewRecord(TGameInPlay& Play, int Category);
// The decision to throw again every die not held, about to be made.
void ReviewRethrow(TGameInPlay& Play);

// What Player's decisions in Review lost against perfect play, in all.
double ReviewLoss(const TGameReview& Review, int Player);
