#pragma once

#include "game/GameConstants.h"

#include <array>
#include <vector>

struct TGameInPlay;
class TSolverTables;

// Perfect play. Every state between two turns (the rows still free, whose
// third throw is left) has one best expected outcome; the tables hold it,
// worked out backwards from the full card, and a decision within a turn is
// worked out from them on the spot.
//
// Classic: each player's own card, the expected final total.
// Professional: the shared card, the expected final lead of the player to
// move over the other one.

// What the player to move may do with the dice at rest, and what it is
// worth if the rest of the game is played perfectly.
struct TSolverChoice {
    enum class TKind { Record, Keep };
    TKind Kind = TKind::Record;
    int Category = 0;                          // the row recorded (Record)
    std::array<bool, DiceCount + 1> Keep{};    // [1..5] the dice set aside, the others thrown again (Keep)
    bool SpendsThirdThrow = false;             // the throw is the once-per-game third one (Keep)
    // Classic: the mover's expected final total; professional: the mover's
    // expected final total less the other player's.
    double Expected = 0.0;
    bool operator==(const TSolverChoice&) const = default;
};

// Starts building the tables of the game's own rules on a worker thread;
// later calls do nothing. The program calls it once at start-up.
void StartSolverTables();
// The tables once built, else nullptr: a caller that cannot wait plays on
// without them.
const TSolverTables* SolverTables();
// Starts the tables if need be and waits for them (the headless player).
const TSolverTables& WaitForSolverTables();

// Every choice the rules allow on the dice at rest and valued, best first:
// each free row that may be recorded, and each distinct set of one to four
// dice to keep while a throw is left. Equal dice are one choice (the held
// one of them kept first). Reads only.
std::vector<TSolverChoice> RankedChoices(const TSolverTables& Tables, const TGameInPlay& Play);
// What keeping the dice of Keep ([1..5]) and throwing the others is worth,
// whatever their number (0 and 5 included), for a throw the turn allows.
double KeepExpected(const TSolverTables& Tables, const TGameInPlay& Play, const std::array<bool, DiceCount + 1>& Keep);
