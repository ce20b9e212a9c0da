#include "scene/ResultsPicture.h"

#include "game/Fonts.h"
#include "rules/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "scene/BackBuffer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Pieces of the score sheet picture, fixed for both themes: the category
// labels lie within its left 135 pixels below a 30-pixel header, its right
// edge is at 208, and its bottom border band runs from 303 to 332.
constexpr int LabelWidth = 135;
constexpr int HeaderHeight = 30;
constexpr int SheetRight = 208;
constexpr int BottomBandTop = 303;
constexpr int BottomBandBottom = 332;
// The first name column is the sheet's score column; every column is at
// least this wide plus the gap.
constexpr int FirstColumnX = ScoreSheet::ValueLeft;
constexpr int NameY = 24;
constexpr int MinNameWidth = 35;
constexpr int ColumnGap = 20;
constexpr int FixedWidth = 170;        // labels plus the right border
constexpr int StoneTileWidth = 19;

const QColor BackgroundColor(220, 195, 74);
const QColor LineColor(126, 109, 26);

// Rectangles given as left, top, right, bottom (right and bottom outside).
QRect Edges(int Left, int Top, int Right, int Bottom) { return QRect(Left, Top, Right - Left, Bottom - Top); }

// From is in the sheet's logical pixels; a sheet made for a high-density
// screen holds more device pixels in the same piece.
void CopyPiece(QPainter& Canvas, const QImage& Sheet, QRect From, QRect To)
{
    const double ratio = Sheet.devicePixelRatio();
    if (ratio != 1.0)
        From = QRect(qRound(From.left() * ratio), qRound(From.top() * ratio), qRound(From.width() * ratio),
                     qRound(From.height() * ratio));
    Canvas.drawImage(To, Sheet, From);
}

} // namespace

QImage ComposeResultsPicture(const TGameState& State)
{
    const QFont font = GameFont(16);
    const QFontMetrics metrics(font);
    const int LH = LineHeight;
    const QImage& sheet = State.Theme.ScoreSheetBitmap;
    const int SH = int(sheet.deviceIndependentSize().height());

    int W = FixedWidth;
    for (int p = 1; p <= State.Play.PlayerCount; ++p)
        W += std::max(metrics.horizontalAdvance(State.Play.PlayerNames[p]), MinNameWidth) + ColumnGap;
    // The sheet's body moves down by a line and two pixels to make room
    // for the names.
    const int bodyShift = LH + 2;
    const int H = SH + bodyShift;
    auto rowTop = [&](int Row) { return ScoreSheet::RowTop(Row) + bodyShift; };

    // Composed at the frame's ratio, so that its names and numbers are as
    // sharp as the rest of the frame.
    QImage picture = NewFramePicture(W, H, State.Frame.PixelRatio);
    picture.fill(BackgroundColor);
    QPainter canvas(&picture);

    const int stoneWidth = State.Theme.StoneBitmap ? int(State.Theme.StoneBitmap->deviceIndependentSize().width()) : 0;
    if (!State.Theme.ClassicTheme && stoneWidth > 0)
        for (int x = 0; x < W; x += stoneWidth)
            canvas.drawImage(x, 0, *State.Theme.StoneBitmap);

    // The sheet's body moves down by one line to make room for the names;
    // borders are stretched or tiled to fill the gap and the wider table.
    CopyPiece(canvas, sheet, Edges(0, 0, LabelWidth, HeaderHeight), Edges(0, 0, LabelWidth, HeaderHeight));
    CopyPiece(canvas, sheet, Edges(0, HeaderHeight, LabelWidth, SH), Edges(0, LH + 32, LabelWidth, H));
    CopyPiece(canvas, sheet, Edges(0, 40, 31, LH + 42), Edges(0, 30, 31, LH + 32));
    CopyPiece(canvas, sheet, Edges(170, 0, SheetRight, HeaderHeight), Edges(W - 38, 0, W, HeaderHeight));
    CopyPiece(canvas, sheet, Edges(178, 40, SheetRight, LH + 42), Edges(W - 30, 30, W, LH + 32));
    CopyPiece(canvas, sheet, Edges(173, HeaderHeight, SheetRight, SH), Edges(W - 35, LH + 32, W, H));

    if (State.Theme.ClassicTheme) {
        CopyPiece(canvas, sheet, Edges(100, 0, 101, 27), Edges(LabelWidth, 0, W - 38, 27));
        CopyPiece(canvas, sheet, Edges(100, BottomBandTop, 101, BottomBandBottom),
                  Edges(LabelWidth, LH + BottomBandTop + 2, W - 35, LH + BottomBandBottom + 2));
    } else {
        // Whole 19-pixel tiles; the last may run over the right corner.
        for (int x = LabelWidth; x < W - 38; x += StoneTileWidth) {
            CopyPiece(canvas, sheet, Edges(100, 0, 100 + StoneTileWidth, 28), Edges(x, 0, x + StoneTileWidth, 28));
            CopyPiece(canvas, sheet, Edges(100, BottomBandTop, 100 + StoneTileWidth, BottomBandBottom),
                      Edges(x, LH + BottomBandTop + 2, x + StoneTileWidth, LH + BottomBandBottom + 2));
        }
    }

    if (State.Theme.ClassicTheme) {
        canvas.setPen(LineColor);
        // The line ends one pixel short of W - 35, as a line to a point
        // excludes that point.
        for (int i = 1; i <= TotalsRow; ++i)
            canvas.drawLine(ScoreSheet::RowsSideMargin, rowTop(i), W - 36, rowTop(i));
    }

    canvas.setFont(font);
    canvas.setPen(ToQColor(State.Theme.ScoreColor));
    canvas.setBrush(Qt::NoBrush);
    // Texts are placed by the top-left corner of their cell.
    auto write = [&](int X, int Y, const QString& Text) {
        canvas.drawText(QRect(X, Y, W, H), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    };
    int x = FirstColumnX;
    for (int p = 1; p <= State.Play.PlayerCount; ++p) {
        write(x, NameY, State.Play.PlayerNames[p]);
        for (int i = 1; i <= CategoryCount; ++i)
            if (State.Play.ScoreTable[i][p] != EmptyCell)
                write(x, rowTop(i), QString::number(State.Play.ScoreTable[i][p]));
        write(x, rowTop(TotalsRow), QString::number(State.Play.Totals()[p]));
        x += std::max(metrics.horizontalAdvance(State.Play.PlayerNames[p]), MinNameWidth) + ColumnGap;
    }
    canvas.end();
    return picture;
}
