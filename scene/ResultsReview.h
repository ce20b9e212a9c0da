#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
struct TGameState;

// The review on the results screen: over the table, what each person's
// decisions lost to perfect play, and a line that a click or the C key
// turns to their costliest decisions, shown in the table's place, and back.
struct TResultsReview {
    QString Losses;          // every person's loss in one text; empty without a review
    QString Switch;          // the line a click or C turns; empty without a review
    bool CostliestShown = false;
    QStringList Costliest;   // each person's loss, then their costliest decisions
    bool Shown() const { return !Switch.isEmpty(); }
    bool operator==(const TResultsReview&) const = default;
};
TResultsReview ResultsReviewOf(const TGameState& State);
// The same for the people of Play and the Decisions of its review.
struct TGameInPlay;
struct TDecisionCost;
TResultsReview ResultsReviewFor(const TGameInPlay& Play, const std::vector<TDecisionCost>& Decisions, bool CostliestShown);

// The lines of the review, top first, as wide as a client of ClientW leaves.
QStringList ReviewLosses(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics);
// Where the switch line stands (its text's cell), under the losses; empty
// when there is no review.
QRect ReviewSwitchRect(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics);
// The losses, the switch and, when shown, the costliest decisions, in the
// painter's font and pen.
void DrawResultsReview(const TResultsReview& Review, int ClientW, QPainter& Canvas);

// The results show the costliest decisions, or the table again.
void TurnCostliest(TGameState& State);
// A click on the results: on the switch line it turns the view and is
// used; anywhere else it is not, and leaves the results as before.
bool ResultsReviewClick(TGameState& State);
