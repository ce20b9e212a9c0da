#pragma once

#include "rules/Records.h"

#include <QString>
#include <optional>

// The records as the game in the window sees them: a finished game handed to
// the window to store, what the results say of it, and what the Records
// screen shows.
struct TRecordsView {
    // Set when a game ends with its card full; the window stores it in the
    // records file and clears it. The logic itself never touches files.
    std::optional<TFinishedGame> FinishedGame;
    // The one line the results show under the table: the places the game
    // took, or why it could not be recorded; empty for nothing to say.
    QString ResultsLine;
    // The results show the table (0) or in its place the costliest
    // decisions of the n-th person reviewed (scene/ResultsReview.h); a new
    // game's results start with the table.
    int CostliestPage = 0;
    // The last problem with the records file the player was told of: a file
    // left damaged is told of once, not at every game that ends. Cleared when
    // the file is read or written again.
    QString ProblemTold;

    // The records the Records screen shows, as the window last read them,
    // and why they could not be read (empty when they could).
    TRecords Shown;
    QString Problem;
    // 0 the two tables, then each person's statistics in turn.
    int Page = 0;
};

// The pages of the Records screen: the tables, then one per person.
int RecordsPageCount(const TRecordsView& View);
// The page Step pages on from the one shown, round from the last to the first.
int PageAfter(const TRecordsView& View, int Step);
