#pragma once

#include "game/Message.h"
#include "rules/ComputerPlayer.h"
#include "rules/Solver.h"

#include <QString>
#include <vector>

struct TGameInPlay;

// Advice from perfect play: the best choice on the dice at rest, what it is
// worth, and what the next best one would cost, in one short line ("Keep the
// three ones and throw again: 171.2 expected; recording Ones costs 1.7.").

// A choice as the advice's line keeps it in one number: a row to record is
// its number (1..12); dice to keep are KeepCodeBase plus their faces as
// the digits of a number, lowest first (the three ones: 211, the 2-3-4:
// 334), and ExtraThrowCode more when that throw is the once-per-game third
// one.
constexpr int KeepCodeBase = 100;
constexpr int ExtraThrowCode = 10000;
int ChoiceCode(const TSolverChoice& Choice, const TGameInPlay& Play);
// The same on dice showing Faces ([1..5]).
int ChoiceCodeOn(const TSolverChoice& Choice, const std::array<int, DiceCount + 1>& Faces);
// Whether Code is one ChoiceCode gives.
bool ChoiceCodeFits(int Code);

// The line for Ranked, the choices on Play's dice best first; none when
// there is no choice at all.
TMessage BestAdviceLine(const TGameInPlay& Play, const std::vector<TSolverChoice>& Ranked);
// The line's text in the language in force, with its decimals.
QString BestAdviceText(const TMessage& Line);

// Choice as the advice's marks and keys take it: the row and its score to
// record, or the dice to keep ringed.
TComputerDecision DecisionOf(const TSolverChoice& Choice, const TGameInPlay& Play);
