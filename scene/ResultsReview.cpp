#include "scene/ResultsReview.h"

#include "game/Fonts.h"
#include "game/TrayGeometry.h"
#include "rules/GameState.h"
#include "rules/ReviewSummary.h"
#include "scene/HaloText.h"
#include "scene/TextWrap.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

int TextWidth(int ClientW) { return ClientW - 2 * LineHeight; }

} // namespace

TResultsReview ResultsReviewOf(const TGameState& State)
{
    return ResultsReviewFor(State.Play, DecisionCostsOf(State.Play), State.Records.CostliestShown);
}

TResultsReview ResultsReviewFor(const TGameInPlay& Play, const std::vector<TDecisionCost>& Decisions, bool CostliestShown)
{
    TResultsReview review;
    QStringList losses;
    for (int p = 1; p <= Play.PlayerCount; ++p) {
        if (Play.IsComputer[p])
            continue;
        const std::optional<double> loss = LossOf(Decisions, p);
        if (!loss)
            continue;
        losses << LossText(Play.PlayerNames[p], *loss);
        review.Costliest << LossText(Play.PlayerNames[p], *loss) + QLatin1Char(':');
        for (const TDecisionCost& decision : CostliestOf(Decisions, p, CostliestCount))
            review.Costliest << QStringLiteral("   ") + DecisionText(decision);
    }
    if (losses.isEmpty())
        return {};
    //: The results: between the losses of two or more people to perfect play.
    review.Losses = losses.join(QCoreApplication::translate("Review", "; ")) + QLatin1Char('.');
    review.CostliestShown = CostliestShown;
    review.Switch = review.CostliestShown
                        //: The results, a line to click: back from the costliest decisions to the table. 21-pixel font.
                        ? QCoreApplication::translate("Review", "C or a click here: the table again.")
                        //: The results, a line to click: shows each person's three costliest decisions. 21-pixel font.
                        : QCoreApplication::translate("Review", "C or a click here: the costliest decisions.");
    if (!review.CostliestShown)
        review.Costliest.clear();
    return review;
}

QStringList ReviewLosses(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics)
{
    return Review.Shown() ? WrappedLines(Metrics, Review.Losses, TextWidth(ClientW)) : QStringList();
}

QRect ReviewSwitchRect(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics)
{
    if (!Review.Shown())
        return {};
    const int row = 1 + int(ReviewLosses(Review, ClientW, Metrics).size());
    return QRect(LineHeight, row * LineHeight, Metrics.horizontalAdvance(Review.Switch), Metrics.height());
}

void DrawResultsReview(const TResultsReview& Review, int ClientW, QPainter& Canvas)
{
    if (!Review.Shown())
        return;
    const QFontMetrics metrics = Canvas.fontMetrics();
    int y = LineHeight;
    for (const QString& line : ReviewLosses(Review, ClientW, metrics)) {
        HaloTextOut(Canvas, LineHeight, y, line);
        y += LineHeight;
    }
    HaloTextOut(Canvas, LineHeight, y, Review.Switch);
    y += 2 * LineHeight;
    for (const QString& line : Review.Costliest) {
        for (const QString& part : WrappedLines(metrics, line, TextWidth(ClientW))) {
            HaloTextOut(Canvas, LineHeight, y, part);
            y += LineHeight;
        }
    }
}

void TurnCostliest(TGameState& State)
{
    if (!State.Play.GameOver || !ResultsReviewOf(State).Shown())
        return;
    State.Records.CostliestShown = !State.Records.CostliestShown;
}

bool ResultsReviewClick(TGameState& State)
{
    if (!State.Play.GameOver || State.Timers.ScrTimer.Enabled)
        return false;
    const TResultsReview review = ResultsReviewOf(State);
    const QFont font = GameFont(16);
    const QFontMetrics metrics = State.Frame.BackBuffer.isNull() ? QFontMetrics(font) : QFontMetrics(font, &State.Frame.BackBuffer);
    if (!ReviewSwitchRect(review, State.Frame.ClientW, metrics).contains(State.Input.MouseX, State.Input.MouseY))
        return false;
    TurnCostliest(State);
    return true;
}
