#pragma once

#include "game/TrayGeometry.h"

// Where things lie on the score sheet picture, in pixels from its top-left
// corner; the sheets of both themes share it. The frame writes the scores
// by it, the mouse finds the row under the cursor by it, and the results
// table is cut from the sheet by it.
namespace ScoreSheet {

// The sheet is ruled every line height, so that its rows take the game's
// text lines.
constexpr int RowPitch = LineHeight;
// Row 1's text starts this far down; row R's lies R - 1 rows below.
constexpr int FirstRowTop = 27;
constexpr int RowTop(int Row) { return FirstRowTop + (Row - 1) * RowPitch; }

// The column of scores.
constexpr int ValueLeft = 140;

// The rule between the labels and the scores, and the band of the totals'
// row under the rule above it, [top, bottom): both sheets rule them there.
constexpr int ColumnRuleLeft = 133;
constexpr int ColumnRuleWidth = 2;
constexpr int TotalsBandTop = 280;
constexpr int TotalsBandBottom = 300;

// The card two players share writes each total in a column of its own: the
// first player's between a rule drawn at SharedRuleLeft and the column rule,
// where the label "Total" never reaches (from SharedTotalLeft - 4 on, in
// every language), the second player's in the column of scores.
constexpr int SharedTotalLeft = 100;
constexpr int SharedRuleLeft = SharedTotalLeft - 3;
// Under each total, its player's name on a plate in that player's ink: the
// first player's ends where that column ends, the second's starts where
// the column of scores does; neither leaves the sheet's borders.
constexpr int NamePlateTop = TotalsBandBottom + 1;
constexpr int NamePlatesGap = 4;
constexpr int NamePlateLeftmost = 14;
constexpr int NamePlateRightmost = 204;

// The ruled rows: they start this far in from either side, below the
// header and above the bottom border band. Only there does the mouse pick a
// row.
constexpr int RowsSideMargin = 34;
constexpr int RowsRight = 208 - RowsSideMargin;
constexpr int RowsTop = 30;
constexpr int RowsBottomMargin = 53;

// The row whose band holds Y (from the sheet's top): a band starts a pixel
// below its text's top, so row R covers 7 + 21 R up to the next.
constexpr int RowBandOrigin = 7;
constexpr int RowAt(int Y) { return (Y - RowBandOrigin) / RowPitch; }

} // namespace ScoreSheet

// The results table is cut from the sheet picture and made wider for the
// names: the labels' column and both borders keep their pixels, a row of
// names is added under the header, and the ruled rows move down by its
// height (BodyShift). Pieces are in the sheet's pixels as above.
namespace ResultsTable {

constexpr int LabelWidth = 135;         // the category labels' column
constexpr int HeaderHeight = 30;        // the sheet's header band
constexpr int SheetRight = 208;         // the sheet's right edge
constexpr int BottomBandTop = 303;      // the bottom border band
constexpr int BottomBandBottom = 332;
constexpr int BodyShift = LineHeight + 2;   // the names row
// The borders beside the names row are slices of the borders taken below
// the header's shadow; the header's right end and the right border below it
// keep their own widths.
constexpr int BorderSliceTop = 40;
constexpr int LeftBorderWidth = 31;
constexpr int RightBorderSliceWidth = 30;
constexpr int RightHeaderWidth = 38;
constexpr int RightBorderWidth = 35;
// A column of the header and the bottom band without ornament: the Classic
// table stretches it, the Stone table lays cornice tiles from it.
constexpr int PlainColumn = 100;
constexpr int PlainHeaderHeight = 27;   // Classic: the header above its rule
constexpr int CorniceHeight = 28;       // Stone
constexpr int StoneTileWidth = 19;
// The names and their columns: the first is the sheet's score column, every
// column at least MinNameWidth wide plus the gap.
constexpr int FirstColumnX = ScoreSheet::ValueLeft;
constexpr int NameY = 24;
constexpr int MinNameWidth = 35;
constexpr int ColumnGap = 20;
constexpr int FixedWidth = 170;         // the labels plus the right border

} // namespace ResultsTable
