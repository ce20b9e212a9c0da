#include "rules/ReviewSummary.h"

#include "rules/BestAdvice.h"
#include "rules/CategoryNames.h"
#include "rules/GameInPlay.h"
#include "rules/Records.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// A keep's faces, "1-1-3".
QString FacesText(int Code)
{
    QStringList faces;
    for (int digits = Code % ExtraThrowCode - KeepCodeBase; digits > 0; digits /= 10)
        faces.prepend(QString::number(digits % 10));
    return faces.join(QLatin1Char('-'));
}

QString DoneText(int Code)
{
    if (Code >= 1 && Code <= CategoryCount)
        //: The results' costliest decisions: what the player did, recorded row %1.
        return QCoreApplication::translate("Review", "recorded %1").arg(CategoryName(Code));
    //: The results' costliest decisions: what the player did, kept the dice %1 (e.g. "1-1-3") and threw again.
    return QCoreApplication::translate("Review", "kept %1").arg(FacesText(Code));
}

QString BestText(int Code)
{
    if (Code >= 1 && Code <= CategoryCount)
        //: The results' costliest decisions: what was best, recording row %1.
        return QCoreApplication::translate("Review", "best record %1").arg(CategoryName(Code));
    //: The results' costliest decisions: what was best, keeping the dice %1 (e.g. "1-1-3") and throwing again.
    return QCoreApplication::translate("Review", "best keep %1").arg(FacesText(Code));
}

} // namespace

std::optional<double> LossOf(const std::vector<TDecisionCost>& Decisions, int Player)
{
    std::optional<double> loss;
    for (const TDecisionCost& decision : Decisions)
        if (decision.Player == Player)
            loss = loss.value_or(0.0) + decision.Cost;
    return loss;
}

std::vector<TDecisionCost> CostliestOf(const std::vector<TDecisionCost>& Decisions, int Player, int Count)
{
    std::vector<TDecisionCost> costly;
    for (const TDecisionCost& decision : Decisions)
        if (decision.Player == Player && decision.Cost > 0.0)
            costly.push_back(decision);
    std::stable_sort(costly.begin(), costly.end(),
                     [](const TDecisionCost& A, const TDecisionCost& B) { return A.Cost > B.Cost; });
    if (int(costly.size()) > Count)
        costly.resize(std::size_t(Count));
    return costly;
}

QString LossText(const QString& Name, double Loss)
{
    //: The results: %1 a person's name, %2 the expected points their decisions lost against the best ones.
    return QCoreApplication::translate("Review", "%1 lost %2 points to perfect play").arg(Name, OneDecimalText(Loss));
}

QString DecisionText(const TDecisionCost& Decision)
{
    QStringList faces;
    for (int i = 1; i <= DiceCount; ++i)
        faces << QString::number(Decision.Faces[i]);
    //: The results' costliest decisions, one line each: %1 the player's turn, %2 the dice ("1-1-3-5-6"), %3 what
    //: was done ("kept 1-1"), %4 what was best ("best record Ones"), %5 the expected points lost. 21-pixel font,
    //: about 90 characters of room.
    return QCoreApplication::translate("Review", "Turn %1, %2: %3, %4, cost %5.")
        .arg(QString::number(Decision.Turn), faces.join(QLatin1Char('-')), DoneText(Decision.Done), BestText(Decision.Best),
             OneDecimalText(Decision.Cost));
}

std::vector<TDecisionCost> DecisionCostsOf(const TGameInPlay& Play)
{
    std::vector<TDecisionCost> decisions;
    for (const TReviewedDecision& decision : Play.Review)
        decisions.push_back({decision.Player, decision.Turn, decision.Faces, ChoiceCodeOn(decision.Done, decision.Faces),
                             ChoiceCodeOn(decision.Best, decision.Faces), decision.Cost});
    return decisions;
}
