#include "scene/ResultsPicture.h"

#include "game/Fonts.h"
#include "game/Theme.h"
#include "rules/GameInPlay.h"
#include "game/ScoreSheetLayout.h"
#include "scene/BackBuffer.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

using namespace ResultsTable;

const QColor BackgroundColor(220, 195, 74);
const QColor LineColor(126, 109, 26);

// Rectangles given as left, top, right, bottom (right and bottom outside).
QRect Edges(int Left, int Top, int Right, int Bottom) { return QRect(Left, Top, Right - Left, Bottom - Top); }

// From is in the sheet's logical pixels; a sheet made for a high-density
// screen holds more device pixels in the same piece.
void CopyPiece(QPainter& Canvas, const QImage& Sheet, QRect From, QRect To)
{
    const double ratio = Sheet.devicePixelRatio();
    From = QRect(qRound(From.left() * ratio), qRound(From.top() * ratio), qRound(From.width() * ratio),
                 qRound(From.height() * ratio));
    Canvas.drawImage(To, Sheet, From);
}

} // namespace

QImage ComposeResultsPicture(const TGameInPlay& Play, const TTheme& Theme, double PixelRatio)
{
    const QFont font = GameFont(16);
    const QFontMetrics metrics(font);
    const QImage& sheet = Theme.ScoreSheetBitmap;
    const int SH = int(sheet.deviceIndependentSize().height());

    int W = FixedWidth;
    for (int p = 1; p <= Play.PlayerCount; ++p)
        W += std::max(metrics.horizontalAdvance(Play.PlayerNames[p]), MinNameWidth) + ColumnGap;
    // The sheet's body moves down by a line and two pixels to make room
    // for the names.
    const int H = SH + BodyShift;
    auto rowTop = [&](int Row) { return ScoreSheet::RowTop(Row) + BodyShift; };

    // Composed at the frame's ratio, so that its names and numbers are as
    // sharp as the rest of the frame.
    QImage picture = NewFramePicture(W, H, PixelRatio);
    picture.fill(BackgroundColor);
    QPainter canvas(&picture);

    const int stoneWidth = Theme.StoneBitmap ? int(Theme.StoneBitmap->deviceIndependentSize().width()) : 0;
    if (!Theme.ClassicTheme && stoneWidth > 0)
        for (int x = 0; x < W; x += stoneWidth)
            canvas.drawImage(x, 0, *Theme.StoneBitmap);

    // The sheet's body moves down by one line to make room for the names;
    // borders are stretched or tiled to fill the gap and the wider table.
    CopyPiece(canvas, sheet, Edges(0, 0, LabelWidth, HeaderHeight), Edges(0, 0, LabelWidth, HeaderHeight));
    const int bodyTop = HeaderHeight + BodyShift;
    CopyPiece(canvas, sheet, Edges(0, HeaderHeight, LabelWidth, SH), Edges(0, bodyTop, LabelWidth, H));
    CopyPiece(canvas, sheet, Edges(0, BorderSliceTop, LeftBorderWidth, BorderSliceTop + BodyShift),
              Edges(0, HeaderHeight, LeftBorderWidth, bodyTop));
    CopyPiece(canvas, sheet, Edges(SheetRight - RightHeaderWidth, 0, SheetRight, HeaderHeight),
              Edges(W - RightHeaderWidth, 0, W, HeaderHeight));
    CopyPiece(canvas, sheet, Edges(SheetRight - RightBorderSliceWidth, BorderSliceTop, SheetRight, BorderSliceTop + BodyShift),
              Edges(W - RightBorderSliceWidth, HeaderHeight, W, bodyTop));
    CopyPiece(canvas, sheet, Edges(SheetRight - RightBorderWidth, HeaderHeight, SheetRight, SH),
              Edges(W - RightBorderWidth, bodyTop, W, H));

    if (Theme.ClassicTheme) {
        CopyPiece(canvas, sheet, Edges(PlainColumn, 0, PlainColumn + 1, PlainHeaderHeight),
                  Edges(LabelWidth, 0, W - RightHeaderWidth, PlainHeaderHeight));
        CopyPiece(canvas, sheet, Edges(PlainColumn, BottomBandTop, PlainColumn + 1, BottomBandBottom),
                  Edges(LabelWidth, BottomBandTop + BodyShift, W - RightBorderWidth, BottomBandBottom + BodyShift));
    } else {
        // Whole 19-pixel tiles; the last may run over the right corner.
        for (int x = LabelWidth; x < W - RightHeaderWidth; x += StoneTileWidth) {
            CopyPiece(canvas, sheet, Edges(PlainColumn, 0, PlainColumn + StoneTileWidth, CorniceHeight),
                      Edges(x, 0, x + StoneTileWidth, CorniceHeight));
            CopyPiece(canvas, sheet, Edges(PlainColumn, BottomBandTop, PlainColumn + StoneTileWidth, BottomBandBottom),
                      Edges(x, BottomBandTop + BodyShift, x + StoneTileWidth, BottomBandBottom + BodyShift));
        }
    }

    if (Theme.ClassicTheme) {
        canvas.setPen(LineColor);
        // The line ends one pixel short of the right border, as a line to a
        // point excludes that point.
        for (int i = 1; i <= TotalsRow; ++i)
            canvas.drawLine(ScoreSheet::RowsSideMargin, rowTop(i), W - RightBorderWidth - 1, rowTop(i));
    }

    canvas.setFont(font);
    canvas.setPen(ToQColor(Theme.ScoreColor));
    canvas.setBrush(Qt::NoBrush);
    // Texts are placed by the top-left corner of their cell.
    auto write = [&](int X, int Y, const QString& Text) {
        canvas.drawText(QRect(X, Y, W, H), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Text);
    };
    int x = FirstColumnX;
    for (int p = 1; p <= Play.PlayerCount; ++p) {
        write(x, NameY, Play.PlayerNames[p]);
        for (int i = 1; i <= CategoryCount; ++i)
            if (Play.ScoreTable[i][p] != EmptyCell)
                write(x, rowTop(i), QString::number(Play.ScoreTable[i][p]));
        write(x, rowTop(TotalsRow), QString::number(Play.Totals()[p]));
        x += std::max(metrics.horizontalAdvance(Play.PlayerNames[p]), MinNameWidth) + ColumnGap;
    }
    canvas.end();
    return picture;
}
