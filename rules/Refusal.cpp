#include "rules/Refusal.h"

#include "rules/GameState.h"

#include <QCoreApplication>

const char* RefusalLine(TRefusal Reason)
{
    switch (Reason) {
    case TRefusal::ComputerTurn: return "The computer is playing.";
    case TRefusal::ThrowFirstHold: return "Throw first, then hold dice.";
    case TRefusal::ThrowFirstRecord: return "Throw first, then record a score.";
    case TRefusal::DiceRolling: return "Wait until the dice rest.";
    case TRefusal::NoThrowsLeft: return "No throws left: record a score.";
    case TRefusal::HoldSomeDice: return "Hold one to four dice first.";
    case TRefusal::KeepADie: return "Leave at least one die to throw.";
    case TRefusal::RowFilled: return "That row is already filled.";
    case TRefusal::BonusTooEarly: return "A Bonus under 20 must be the last row.";
    case TRefusal::AlreadyThrown: return "The dice are already thrown.";
    case TRefusal::NoRowChosen: return "Choose a row with Up and Down first.";
    case TRefusal::ThrowFirstAdvice: return QT_TRANSLATE_NOOP("Refusal", "Throw first, then ask for advice.");
    }
    return "";
}

void Refuse(TGameState& State, TRefusal Reason)
{
    State.Input.RefusalText = QCoreApplication::translate("Refusal", RefusalLine(Reason));
    State.Input.RefusalUntil = State.Host->TickCount() + RefusalShowMs;
}

void ExpireRefusal(TInput& Input, std::uint32_t Now)
{
    if (Input.RefusalText.isEmpty())
        return;
    // Signed difference of the unsigned clock, so that a wrap of the counter
    // between the refusal and now still reads as time gone by.
    const auto left = std::int32_t(Input.RefusalUntil - Now);
    if (left <= 0)
        Input.RefusalText.clear();
}
