#pragma once

#include "dice/Dice.h"
#include "game/GameConstants.h"
#include "game/Message.h"
#include "rules/GameReview.h"

#include <QString>
#include <array>
#include <cstdint>

// The row a player's last record filled: the frame tells it while the next
// turn starts, so that a record made by the computer can be read before the
// sheet turns to the next player. Player 0 before the game's first record.
struct TRecordNote {
    std::uint8_t Player = 0;
    std::uint8_t Category = 0;
    bool operator==(const TRecordNote&) const = default;
};

// Everything a game in play is: who plays, the card, whose turn it is, how far
// the turn has come, the dice and what the status lines say. A plain value,
// so that a game can be copied aside, compared and stored as it stands.
struct TGameInPlay {
    // Who plays, and how
    bool ProfessionalGame = false;
    std::uint8_t PlayerCount = 0;
    std::array<QString, MaxPlayers + 1> PlayerNames;   // [1..5]
    std::array<bool, MaxPlayers + 1> IsComputer{};
    // The computer plays player p perfectly (rules/Solver.h) rather than by
    // its rules of thumb; counts only where IsComputer[p]. [1..5]
    std::array<bool, MaxPlayers + 1> IsExpert{};

    // Score card: rows 1..12 categories, row 13 the totals; columns players 1..5
    std::array<std::array<std::int32_t, MaxPlayers + 1>, TotalsRow + 1> ScoreTable{};
    std::array<std::int32_t, MaxPlayers + 1>& Totals() { return ScoreTable[TotalsRow]; }
    const std::array<std::int32_t, MaxPlayers + 1>& Totals() const { return ScoreTable[TotalsRow]; }

    // The turn
    std::uint8_t CurrentPlayer = 0;
    bool Rerolled = false;
    bool ThirdThrow = false;
    std::array<bool, MaxPlayers + 1> ExtraRollLeft{};   // the once-per-game third throw
    bool ScoresEvaluated = false;
    std::array<int, CategoryCount + 1> Potential{};    // [1..12], what each row would score now
    bool GameOver = false;         // the results are up until the next click
    // How often a person asked the computer for advice in this game; kept
    // with the game so that it is known how the scores were made.
    std::uint16_t AdviceCount = 0;
    // Each decision held against perfect play, in the order made.
    TGameReview Review;

    // The dice and the throw's clock
    TDiceSet Dice;
    double SimTime = 0.0;          // one unit is 100 ms
    bool NoDiceYet = false;
    bool ThrowPending = false;
    bool DiceAtRest = false;
    std::uint8_t HeldCount = 0;

    // What the status lines say, by their meaning (the frame writes them in
    // the language in force), and which push buttons of the game show
    TMessage Hint;
    TMessage Prompt;
    TRecordNote LastRecord;
    bool RollAgainVisible = false;
    bool EndGameVisible = false;

    bool operator==(const TGameInPlay&) const = default;
};
