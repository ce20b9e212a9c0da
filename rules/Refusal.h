#pragma once

#include "game/Message.h"

#include <cstdint>

struct TInput;

// Why the rules turned a click or a key down. Each has one short line, shown
// in the tray for a while so that a refusal never looks like a missed click.
enum class TRefusal {
    ComputerTurn,     // the current player is the computer
    ThrowFirstHold,   // a hold before the dice are thrown
    ThrowFirstRecord, // a row chosen or recorded before the dice are thrown
    DiceRolling,      // the dice have not come to rest yet
    NoThrowsLeft,     // the turn has no re-throw left: only recording remains
    HoldSomeDice,     // Roll Again with no die held
    KeepADie,         // Roll Again with all five dice held
    RowFilled,        // the category is taken
    BonusTooEarly,    // a professional Bonus under 20 while other rows are free
    AlreadyThrown,    // the throw key while the dice are already thrown
    NoRowChosen,      // the record key with no row lit
    ThrowFirstAdvice, // advice asked for before the dice are thrown
};
constexpr int RefusalCount = int(TRefusal::ThrowFirstAdvice) + 1;

// How long a refusal stays in the tray, in milliseconds of the host clock.
constexpr std::uint32_t RefusalShowMs = 2000;

// Reason's line as written, before it is translated in the "Refusal" context.
const char* RefusalLine(TRefusal Reason);
// Shows Reason's line from Now (host milliseconds) on for RefusalShowMs.
void Refuse(TInput& Input, TRefusal Reason, std::uint32_t Now);
// Shows Message in the refusal's place from Now on for ShowMs.
void SayInRefusalsPlace(TInput& Input, const TMessage& Message, std::uint32_t Now, std::uint32_t ShowMs);
// Once its time is up (Now, host milliseconds) the line goes; the game tick
// calls this before each frame, so that drawing only reads the state.
void ExpireRefusal(TInput& Input, std::uint32_t Now);
