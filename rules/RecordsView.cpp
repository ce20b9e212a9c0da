/*
 * Counts the pages and steps through them, wrapping both ways.
 */
#include "rules/RecordsView.h"

int RecordsPageCount(const TRecordsView& View) { return 1 + int(View.Shown.Players.size()); }

int PageAfter(const TRecordsView& View, int Step)
{
    const int count = RecordsPageCount(View);
    // A negative remainder is lifted into range: of 3 pages, -1 becomes 2.
    return ((View.Page + Step) % count + count) % count;
}
