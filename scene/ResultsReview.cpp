#include "scene/ResultsReview.h"

#include "game/Fonts.h"
#include "game/TrayGeometry.h"
#include "rules/GameState.h"
#include "rules/Records.h"
#include "rules/ReviewSummary.h"
#include "rules/Standings.h"
#include "scene/HaloText.h"
#include "scene/Standings.h"
#include "scene/TextWrap.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

int TextWidth(int ClientW) { return ClientW - 2 * LineHeight; }

} // namespace

// Half a line from the top: five people's winner and losses lines and the
// switch then still end above the table.
int ReviewTop() { return LineHeight / 2; }

namespace {

} // namespace

TResultsReview ResultsReviewOf(const TGameState& State)
{
    return ResultsReviewFor(State.Play, DecisionCostsOf(State.Play), State.Records.CostliestPage);
}

TResultsReview ResultsReviewFor(const TGameInPlay& Play, const std::vector<TDecisionCost>& Decisions, int Page)
{
    TResultsReview review;
    // A name as long as a name box takes would push the lines off the
    // screen: here it is cut short, the table above keeps it whole.
    const QFontMetrics metrics(GameFont(16));
    const auto name = [&](int Player, int Width) { return metrics.elidedText(Play.PlayerNames[Player], Qt::ElideRight, Width); };
    constexpr int ListedNameWidth = 150, NameWidth = 300;
    QStringList listed;
    std::vector<int> people;
    std::vector<double> loss;
    for (int p = 1; p <= Play.PlayerCount; ++p) {
        if (Play.IsComputer[p])
            continue;
        const std::optional<double> lost = LossOf(Decisions, p);
        if (!lost)
            continue;
        people.push_back(p);
        loss.push_back(*lost);
        //: The results, the list of losses to perfect play of several people: %1 a name, %2 the points lost.
        listed << QCoreApplication::translate("Review", "%1 %2").arg(name(p, ListedNameWidth), OneDecimalText(*lost));
    }
    if (people.empty())
        return {};
    review.Winner = WinnerLine(Play, NamesForLines(Play));
    review.Losses = people.size() == 1
                        ? LossText(name(people[0], NameWidth), loss[0]) + QLatin1Char('.')
                        //: The results, over the table: %1 the people and what each lost, "Ann 10.1, Bob 0.0".
                        : QCoreApplication::translate("Review", "Lost to perfect play: %1.")
                              .arg(listed.join(QCoreApplication::translate("Advice", ", ")));
    review.Pages = int(people.size());
    review.Page = Page >= 1 && Page <= review.Pages ? Page : 0;
    if (review.Page > 0) {
        const std::size_t shown = std::size_t(review.Page - 1);
        review.Costliest << LossText(name(people[shown], NameWidth), loss[shown]) + QLatin1Char(':');
        for (const TDecisionCost& decision : CostliestOf(Decisions, people[shown], CostliestCount))
            review.Costliest << DecisionText(decision);
    }
    if (review.Page == review.Pages)
        //: The results, a line to click: back from the costliest decisions to the table. 21-pixel font.
        review.Switch = QCoreApplication::translate("Review", "C or a click here: the table again.");
    else if (review.Pages == 1)
        //: The results, a line to click: shows the person's three costliest decisions. 21-pixel font.
        review.Switch = QCoreApplication::translate("Review", "C or a click here: the costliest decisions.");
    else
        //: The results, a line to click: shows the three costliest decisions of the person named %1. 21-pixel font.
        review.Switch = QCoreApplication::translate("Review", "C or a click here: the costliest decisions of %1.")
                            .arg(name(people[std::size_t(review.Page)], NameWidth));
    return review;
}

QStringList ReviewLosses(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics)
{
    if (!Review.Shown())
        return {};
    QStringList lines;
    if (!Review.Winner.isEmpty())
        lines << WrappedLines(Metrics, Review.Winner, TextWidth(ClientW));
    return lines << WrappedLines(Metrics, Review.Losses, TextWidth(ClientW));
}

QRect ReviewSwitchRect(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics)
{
    if (!Review.Shown())
        return {};
    const int row = int(ReviewLosses(Review, ClientW, Metrics).size());
    return QRect(LineHeight, ReviewTop() + row * LineHeight, Metrics.horizontalAdvance(Review.Switch), Metrics.height());
}

int DrawResultsReview(const TResultsReview& Review, int ClientW, QPainter& Canvas)
{
    if (!Review.Shown())
        return 0;
    const QFontMetrics metrics = Canvas.fontMetrics();
    int y = ReviewTop();
    for (const QString& line : ReviewLosses(Review, ClientW, metrics)) {
        HaloTextOut(Canvas, LineHeight, y, line);
        y += LineHeight;
    }
    HaloTextOut(Canvas, LineHeight, y, Review.Switch);
    y += LineHeight;
    if (!Review.Costliest.isEmpty())
        y += LineHeight;
    for (int i = 0; i < Review.Costliest.size(); ++i) {
        // The decisions stand in under their person's line.
        const int indent = i == 0 ? 0 : 2 * LineHeight;
        for (const QString& part : WrappedLines(metrics, Review.Costliest[i], TextWidth(ClientW) - indent)) {
            HaloTextOut(Canvas, LineHeight + indent, y, part);
            y += LineHeight;
        }
    }
    return y;
}

void TurnCostliest(TGameState& State)
{
    const TResultsReview review = ResultsReviewOf(State);
    if (!State.Play.GameOver || !review.Shown())
        return;
    State.Records.CostliestPage = (review.Page + 1) % (review.Pages + 1);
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
