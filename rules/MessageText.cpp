#include "rules/MessageText.h"

#include "game/GameConstants.h"
#include "rules/Advice.h"
#include "rules/Refusal.h"

#include <QCoreApplication>
#include <limits>

namespace {

// The numbers one argument of a message may be.
struct TArgRange {
    std::int32_t Lowest = 0, Highest = 0;
};

struct TArgRanges {
    int Count = 0;
    std::array<TArgRange, MessageArgsMax> Range{};
};

TArgRanges ArgRangesOf(TMessageId Id)
{
    constexpr TArgRange Face{NotKept, 6};
    switch (Id) {
    case TMessageId::Refusal:
        return {1, {TArgRange{0, RefusalCount - 1}}};
    case TMessageId::AdviceRecord:
        // The score is the valuation's, whatever that gives.
        return {2, {TArgRange{1, CategoryCount},
                    TArgRange{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}}};
    case TMessageId::AdviceKeep:
        return {DiceCount, {Face, Face, Face, Face, Face}};
    case TMessageId::AdviceBest:
    case TMessageId::AdviceBestLead: {
        // The choices' codes are checked as the text is made (ChoiceCodeFits).
        constexpr TArgRange Any{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
        return {5, {Any, Any, Any, Any, Any}};
    }
    default:
        return {};
    }
}

} // namespace

int MessageArgCount(TMessageId Id) { return ArgRangesOf(Id).Count; }

bool MessageArgsFit(const TMessage& Message)
{
    const TArgRanges ranges = ArgRangesOf(Message.Id);
    for (int i = 0; i < MessageArgsMax; ++i) {
        const std::int32_t arg = Message.Args[std::size_t(i)];
        const TArgRange range = ranges.Range[std::size_t(i)];
        if (i < ranges.Count ? arg < range.Lowest || arg > range.Highest : arg != 0)
            return false;
    }
    return true;
}

QString MessageText(const TMessage& Message)
{
    if (!MessageArgsFit(Message))
        return {};
    switch (Message.Id) {
    case TMessageId::None:
        return {};
    case TMessageId::ThrowHint:
        //: Status line at the bottom of the game screen, 21-pixel font; it must stay inside the 800-pixel window.
        return QCoreApplication::translate("Game", "Click on the screen to throw.");
    case TMessageId::RollingHint:
        //: Status line while the dice roll, 21-pixel font; at most about 760 pixels wide.
        return QCoreApplication::translate("Game", "Drag mouse to rotate screen, hold down Ctrl button to scale.");
    case TMessageId::FirstThrowPrompt:
        //: Status line after the first throw, 21-pixel font; at most about 760 pixels wide.
        //: "Roll Again" is the push button's caption and should read as that button is translated.
        return QCoreApplication::translate(
            "Game", "Click on the dice you want to hold and click \"Roll Again\" button, or record your score.");
    case TMessageId::RethrowPrompt:
        //: Status line after the second throw while the extra throw is left; at most about 760 pixels wide.
        return QCoreApplication::translate(
            "Game", "Record your score, or click on the dice you want to hold and click \"Roll Again\" button.");
    case TMessageId::RecordPrompt:
        //: Status line when no throw is left.
        return QCoreApplication::translate("Game", "Record your score.");
    case TMessageId::BonusHint:
        //: Bottom left of the game screen, after a click on the Bonus row of a professional game
        //: whose value is under 20 while other rows are still free.
        return QCoreApplication::translate("Game", "You can not record Bonus less than 20 in professional game.");
    case TMessageId::Refusal:
        return QCoreApplication::translate("Refusal", RefusalLine(TRefusal(Message.Args[0])));
    case TMessageId::NotSaved:
        return QCoreApplication::translate("SavedGame", "This game cannot be saved.");
    case TMessageId::AdviceRecord:
    case TMessageId::AdviceKeep:
    case TMessageId::AdviceBest:
    case TMessageId::AdviceBestLead:
        return AdviceText(Message);
    }
    return {};
}
