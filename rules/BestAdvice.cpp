#include "rules/BestAdvice.h"

#include "dice/Dice.h"
#include "rules/Advice.h"
#include "rules/CategoryNames.h"
#include "rules/GameInPlay.h"
#include "rules/Records.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// A value in tenths, as the line keeps it: no expected total or lead comes
// near the range of an int.
std::int32_t Tenths(double Value) { return std::int32_t(std::lround(Value * 10.0)); }
QString TenthsText(std::int32_t Tenths) { return OneDecimalText(Tenths / 10.0); }

// The faces of a keep's code, in the form of the older advice's line: one
// per kept die, NotKept for the rest.
std::array<std::int32_t, MessageArgsMax> KeptFaces(int Code)
{
    std::array<std::int32_t, MessageArgsMax> faces;
    faces.fill(NotKept);
    int digits = Code % ExtraThrowCode - KeepCodeBase;
    for (std::size_t i = 0; digits > 0 && i < faces.size(); ++i, digits /= 10)
        faces[i] = digits % 10;
    return faces;
}

// "the 2-3-4" for the next best choice: short, as it follows the best one on
// the same line.
QString KeptFacesShort(int Code)
{
    QStringList faces;
    for (int digits = Code % ExtraThrowCode - KeepCodeBase; digits > 0; digits /= 10)
        faces.prepend(QString::number(digits % 10));
    return faces.join(QLatin1Char('-'));
}

bool SpendsExtraThrow(int Code) { return Code >= ExtraThrowCode; }

QString BestText(int Code, int Score)
{
    if (Code <= CategoryCount)
        //: Advice of perfect play, the best choice: %1 is the row, %2 what it scores now. About 90 characters of
        //: room for the whole line.
        return QCoreApplication::translate("Advice", "Record %1 for %2").arg(CategoryName(Code)).arg(Score);
    // Equal dice by their number ("the three ones"), any other set by its
    // faces ("the 2-2-5-5"), the shorter where the words would run long.
    const std::array<std::int32_t, MessageArgsMax> faces = KeptFaces(Code);
    const bool oneFace = std::all_of(faces.begin(), faces.end(), [&](std::int32_t F) { return F == NotKept || F == faces[0]; });
    const QString kept = oneFace ? KeptDiceText(faces) : QCoreApplication::translate("Advice", "the %1").arg(KeptFacesShort(Code));
    if (SpendsExtraThrow(Code))
        //: Advice of perfect play: keep these dice and use the once-per-game third throw; %1 is e.g. "the three ones".
        return QCoreApplication::translate("Advice", "Keep %1 for the extra throw").arg(kept);
    //: Advice of perfect play: keep these dice and throw the others; %1 is e.g. "the three ones".
    return QCoreApplication::translate("Advice", "Keep %1 and throw again").arg(kept);
}

QString NextText(int Code, std::int32_t Cost)
{
    const QString cost = TenthsText(Cost);
    if (Code <= CategoryCount)
        //: Advice of perfect play, after the best choice: what recording row %1 instead would cost, %2 points.
        return QCoreApplication::translate("Advice", "recording %1 costs %2").arg(CategoryName(Code), cost);
    // Whether that keep spends the extra throw goes without saying: it is
    // the same throw the best choice would take.
    //: Advice of perfect play: what keeping the dice %1 (e.g. "2-3-4") and throwing again would cost, %2 points.
    return QCoreApplication::translate("Advice", "keeping %1 costs %2").arg(KeptFacesShort(Code), cost);
}

} // namespace

int ChoiceCode(const TSolverChoice& Choice, const TGameInPlay& Play)
{
    std::array<int, DiceCount + 1> faces{};
    for (int i = 1; i <= DiceCount; ++i)
        faces[i] = Play.Dice[i]->Value();
    return ChoiceCodeOn(Choice, faces);
}

int ChoiceCodeOn(const TSolverChoice& Choice, const std::array<int, DiceCount + 1>& Faces)
{
    if (Choice.Kind == TSolverChoice::TKind::Record)
        return Choice.Category;
    std::vector<int> faces;
    for (int i = 1; i <= DiceCount; ++i)
        if (Choice.Keep[i])
            faces.push_back(Faces[i]);
    std::sort(faces.begin(), faces.end());
    int digits = 0;
    for (int face : faces)
        digits = digits * 10 + face;
    return KeepCodeBase + digits + (Choice.SpendsThirdThrow ? ExtraThrowCode : 0);
}

bool ChoiceCodeFits(int Code)
{
    if (Code >= 1 && Code <= CategoryCount)
        return true;
    if (Code < KeepCodeBase || Code >= 2 * ExtraThrowCode)
        return false;
    int digits = Code % ExtraThrowCode - KeepCodeBase;
    int count = 0;
    for (; digits > 0; digits /= 10, ++count)
        if (digits % 10 < 1 || digits % 10 > 6)
            return false;
    // A keep sets one to four dice aside.
    return count >= 1 && count < DiceCount && digits == 0;
}

TMessage BestAdviceLine(const TGameInPlay& Play, const std::vector<TSolverChoice>& Ranked)
{
    if (Ranked.empty())
        return {};
    const TSolverChoice& best = Ranked.front();
    TMessage line{Play.ProfessionalGame ? TMessageId::AdviceBestLead : TMessageId::AdviceBest};
    line.Args[0] = ChoiceCode(best, Play);
    line.Args[1] = best.Kind == TSolverChoice::TKind::Record ? Play.Potential[best.Category] : 0;
    line.Args[2] = Tenths(best.Expected);
    if (Ranked.size() > 1) {
        line.Args[3] = ChoiceCode(Ranked[1], Play);
        line.Args[4] = Tenths(best.Expected - Ranked[1].Expected);
    }
    return line;
}

QString BestAdviceText(const TMessage& Line)
{
    const int code = Line.Args[0];
    const int next = Line.Args[3];
    if (!ChoiceCodeFits(code) || (next != 0 && !ChoiceCodeFits(next)))
        return {};
    const QString best = BestText(code, Line.Args[1]);
    const QString worth = TenthsText(Line.Args[2]);
    const bool lead = Line.Id == TMessageId::AdviceBestLead;
    if (next == 0)
        return lead
                   //: Advice of perfect play in a professional game, with no other choice: %1 the choice, %2 the
                   //: lead over the other player it is expected to end with.
                   ? QCoreApplication::translate("Advice", "%1: a lead of %2 expected.").arg(best, worth)
                   //: Advice of perfect play with no other choice: %1 the choice, %2 the final total expected.
                   : QCoreApplication::translate("Advice", "%1: %2 expected.").arg(best, worth);
    const QString other = NextText(next, Line.Args[4]);
    return lead
               //: Advice of perfect play in a professional game: %1 the best choice, %2 the lead over the other
               //: player expected at the end with it, %3 what the next best choice costs.
               ? QCoreApplication::translate("Advice", "%1: a lead of %2 expected; %3.").arg(best, worth, other)
               //: Advice of perfect play: %1 the best choice, %2 the final total expected with it, %3 what the next
               //: best choice costs ("recording Ones costs 1.7"). About 90 characters for the whole line.
               : QCoreApplication::translate("Advice", "%1: %2 expected; %3.").arg(best, worth, other);
}

TComputerDecision DecisionOf(const TSolverChoice& Choice, const TGameInPlay& Play)
{
    TComputerDecision decision;
    if (Choice.Kind == TSolverChoice::TKind::Record) {
        decision.Kind = TComputerDecision::TKind::Record;
        decision.Category = Choice.Category;
        decision.Score = Play.Potential[Choice.Category];
        return decision;
    }
    decision.Kind = TComputerDecision::TKind::Hold;
    decision.Hold = Choice.Keep;
    // Every die not kept is thrown again, whatever is held now.
    decision.ReleaseOthers = true;
    return decision;
}
