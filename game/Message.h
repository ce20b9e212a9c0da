#pragma once

#include <array>
#include <cstdint>

// The lines the game writes over the tray, each by what it says.
enum class TMessageId : std::uint8_t {
    None,   // no line
    // The status lines along the bottom: the hint, and the prompt above it.
    ThrowHint,          // a throw is due
    RollingHint,        // the dice are thrown: how to turn and zoom
    FirstThrowPrompt,   // hold dice and throw again, or record
    RethrowPrompt,      // record, or hold dice and throw a third time
    RecordPrompt,       // no throw left: record
    BonusHint,          // a professional Bonus under 20 must wait for the last row
    // The line at the top right.
    Refusal,        // Args[0]: why a click or key did nothing (TRefusal, rules/Refusal.h)
    NotSaved,       // the game in play cannot be saved
    AdviceRecord,   // Args[0]: the category to record, Args[1]: its score
    AdviceKeep,     // Args[0..4]: the face each die is kept on, NotKept for a die thrown again
    // Perfect play's advice (rules/BestAdvice.h): Args[0] the choice, Args[1]
    // the row's score when it records one, Args[2] what the choice is worth
    // in tenths, Args[3] the next best choice (0 for none), Args[4] what
    // taking that instead costs, in tenths. Worth is the expected final
    // total, or in a professional game the expected final lead.
    AdviceBest,
    AdviceBestLead,
};
// A die that advice throws again (a die on no face, lying on an edge, is kept on 0).
constexpr std::int32_t NotKept = -1;

// The most numbers a message is told with: a face for each of five dice.
constexpr int MessageArgsMax = 5;

// A line as what it says: a message and the numbers it is told with. Its
// text is made only when it is drawn, in the language in force then
// (rules/MessageText.h): a line shown before the language changed, or kept
// in a saved game, speaks the language of the frame it is drawn in.
struct TMessage {
    TMessageId Id = TMessageId::None;
    std::array<std::int32_t, MessageArgsMax> Args{};
    bool Says() const { return Id != TMessageId::None; }
    bool operator==(const TMessage&) const = default;
};
