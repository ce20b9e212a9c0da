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

// The column of scores, and a professional game's second total left of it.
constexpr int ValueLeft = 140;
constexpr int SecondTotalLeft = 100;

// The ruled rows: they start this far in from either side, below the
// header and above the bottom border band. Only there does the mouse pick a
// row.
constexpr int RowsSideMargin = 34;
constexpr int RowsTop = 30;
constexpr int RowsBottomMargin = 53;

// The row whose band holds Y (from the sheet's top): a band starts a pixel
// below its text's top, so row R covers 7 + 21 R up to the next.
constexpr int RowBandOrigin = 7;
constexpr int RowAt(int Y) { return (Y - RowBandOrigin) / RowPitch; }

} // namespace ScoreSheet
