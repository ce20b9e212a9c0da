#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
struct TGameInPlay;
struct TGameState;
struct TDecisionCost;

// The review on the results screen: over the table, what each person's
// decisions lost to perfect play, and a line that a click or the C key
// turns from the table to the first person's costliest decisions, shown in
// the table's place, then to the next person's, and back to the table. One
// person at a time: five people's decisions would not fit beside the lines
// under the table.
struct TResultsReview {
    // Who won, at the head of the lines over the table: with a review
    // there it stands above the losses instead of just over the table,
    // where the review's lines would run into it.
    QString Winner;
    QString Losses;          // every person's loss in one text; empty without a review
    QString Switch;          // the line a click or C turns; empty without a review
    int Page = 0;            // 0 the table, else the Page-th person reviewed
    int Pages = 0;           // the people reviewed
    QStringList Costliest;   // that person's loss, then their costliest decisions
    bool Shown() const { return !Switch.isEmpty(); }
    bool operator==(const TResultsReview&) const = default;
};
TResultsReview ResultsReviewOf(const TGameState& State);
// The same for the people of Play and the Decisions of its review, on Page.
TResultsReview ResultsReviewFor(const TGameInPlay& Play, const std::vector<TDecisionCost>& Decisions, int Page);

// The top of the review's first line.
int ReviewTop();
// The lines of who won and of the losses, top first, as wide as a client of
// ClientW leaves.
QStringList ReviewLosses(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics);
// Where the switch line stands (its text's cell), under the losses; empty
// when there is no review.
QRect ReviewSwitchRect(const TResultsReview& Review, int ClientW, const QFontMetrics& Metrics);
// The losses, the switch and, on a person's page, their costliest
// decisions, in the painter's font and pen. Returns the bottom of the last
// line written.
int DrawResultsReview(const TResultsReview& Review, int ClientW, QPainter& Canvas);

// The results turn to the next page of the review (after the last, the table).
void TurnCostliest(TGameState& State);
// A click on the results: on the switch line it turns the page and is
// used; anywhere else it is not, and leaves the results as before.
bool ResultsReviewClick(TGameState& State);
