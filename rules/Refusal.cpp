#include "rules/Refusal.h"

#include "game/Input.h"

#include <QCoreApplication>

// Shown at the top right of the game screen in the 21-pixel font, beside
// the player's name at the top left: about 500 pixels of room.
const char* RefusalLine(TRefusal Reason)
{
    switch (Reason) {
    case TRefusal::ComputerTurn: return QT_TRANSLATE_NOOP("Refusal", "The computer is playing.");
    case TRefusal::ThrowFirstHold: return QT_TRANSLATE_NOOP("Refusal", "Throw first, then hold dice.");
    case TRefusal::ThrowFirstRecord: return QT_TRANSLATE_NOOP("Refusal", "Throw first, then record a score.");
    case TRefusal::DiceRolling: return QT_TRANSLATE_NOOP("Refusal", "Wait until the dice rest.");
    case TRefusal::NoThrowsLeft: return QT_TRANSLATE_NOOP("Refusal", "No throws left: record a score.");
    case TRefusal::HoldSomeDice: return QT_TRANSLATE_NOOP("Refusal", "Hold one to four dice first.");
    case TRefusal::KeepADie: return QT_TRANSLATE_NOOP("Refusal", "Leave at least one die to throw.");
    case TRefusal::RowFilled: return QT_TRANSLATE_NOOP("Refusal", "That row is already filled.");
    case TRefusal::BonusTooEarly: return QT_TRANSLATE_NOOP("Refusal", "A Bonus under 20 must be the last row.");
    case TRefusal::AlreadyThrown: return QT_TRANSLATE_NOOP("Refusal", "The dice are already thrown.");
    case TRefusal::NoRowChosen: return QT_TRANSLATE_NOOP("Refusal", "Choose a row with Up and Down first.");
    case TRefusal::ThrowFirstAdvice: return QT_TRANSLATE_NOOP("Refusal", "Throw first, then ask for advice.");
    }
    return "";
}

void Refuse(TInput& Input, TRefusal Reason, std::uint32_t Now)
{
    SayInRefusalsPlace(Input, {TMessageId::Refusal, {int(Reason)}}, Now, RefusalShowMs);
}

void SayInRefusalsPlace(TInput& Input, const TMessage& Message, std::uint32_t Now, std::uint32_t ShowMs)
{
    Input.Refusal = Message;
    Input.RefusalUntil = Now + ShowMs;
}

void ExpireRefusal(TInput& Input, std::uint32_t Now)
{
    if (!Input.Refusal.Says())
        return;
    // Signed difference of the unsigned clock, so that a wrap of the counter
    // between the refusal and now still reads as time gone by.
    const auto left = std::int32_t(Input.RefusalUntil - Now);
    if (left <= 0)
        Input.Refusal = {};
}
