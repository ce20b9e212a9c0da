#include "scene/SheetNumbers.h"

#include "game/Fonts.h"
#include "game/ScoreSheetLayout.h"
#include "scene/HaloText.h"
#include "scene/TextOut.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// The names under the shared card's totals are smaller than its numbers:
// they say whose each total is, the totals are what is read.
constexpr int NamePoints = 10;
constexpr int PlateMargin = 2;
constexpr qreal PlateRadius = 3.0;

QRgb Rgb(TColor Color) { return ToQColor(Color).rgb(); }

// The slice of the sheet's own column rule along the totals' row, copied to
// X (from the sheet's left): a rule drawn as the sheet draws its rules, at
// the sheet's density.
void CopyColumnRule(const TSheetLook& Sheet, const QImage& Picture, int X, QPainter& Canvas)
{
    using namespace ScoreSheet;
    const qreal ratio = Picture.devicePixelRatio();
    const QRectF source(ColumnRuleLeft * ratio, TotalsBandTop * ratio, ColumnRuleWidth * ratio,
                        (TotalsBandBottom - TotalsBandTop) * ratio);
    const QRectF target(Sheet.ScoreX + X, Sheet.ScoreY + TotalsBandTop, ColumnRuleWidth, TotalsBandBottom - TotalsBandTop);
    Canvas.drawImage(target, Picture, source);
}

// The largest face, from the canvas's own down, in which Text is at most Room wide.
QFont FittedFont(const QFont& Face, const QString& Text, int Room, const QPaintDevice* Device)
{
    QFont font = Face;
    while (font.pixelSize() > 8 && QFontMetrics(font, Device).horizontalAdvance(Text) > Room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// The card two players share: a category belongs to whoever took it, so the
// two inks never meet on a row. Every number stands on a ring of the sheet's
// light, which parts it from the rule it is written on and the stone's grain.
void DrawSharedCard(const TSheetLook& Sheet, const TTheme& Theme, QPainter& Canvas)
{
    using namespace ScoreSheet;
    const std::array<TColor, 3> inks{0, Theme.ScoreColor, Theme.ScoreColor2};
    const QRgb paper = Rgb(Theme.PaperColor);
    const int x = Sheet.ScoreX + ValueLeft;
    for (int player = 1; player <= 2; ++player) {
        Canvas.setPen(ToQColor(inks[player]));
        for (int row = 1; row <= CategoryCount; ++row)
            if (Sheet.ScoreTable[row][player] != EmptyCell)
                HaloTextOut(Canvas, x, Sheet.ScoreY + RowTop(row), QString::number(Sheet.ScoreTable[row][player]), paper);
    }

    // The first total stands in the middle of its column, in a face small
    // enough to stay there; the second where every score does.
    CopyColumnRule(Sheet, Theme.ScoreSheetBitmap, SharedRuleLeft, Canvas);
    const int totalsY = Sheet.ScoreY + RowTop(TotalsRow);
    const QString first = QString::number(Sheet.ScoreTable[TotalsRow][1]);
    const int firstLeft = SharedRuleLeft + ColumnRuleWidth + 1, firstRoom = ColumnRuleLeft - 1 - firstLeft;
    const QFont face = Canvas.font();
    Canvas.setFont(FittedFont(face, first, firstRoom, Canvas.device()));
    Canvas.setPen(ToQColor(inks[1]));
    const int firstWidth = Canvas.fontMetrics().horizontalAdvance(first);
    HaloTextOut(Canvas, Sheet.ScoreX + firstLeft + (firstRoom - firstWidth) / 2, totalsY, first, paper);
    const QString second = QString::number(Sheet.ScoreTable[TotalsRow][2]);
    Canvas.setFont(FittedFont(face, second, RowsRight - ValueLeft, Canvas.device()));
    Canvas.setPen(ToQColor(inks[2]));
    HaloTextOut(Canvas, x, totalsY, second, paper);

    Canvas.setFont(GameFont(NamePoints));
    for (int player = 1; player <= 2; ++player) {
        const TNamePlate plate = SharedNamePlate(Sheet, player, Canvas.fontMetrics());
        if (plate.Text.isEmpty())
            continue;
        DrawNamePlate(plate.Plate, inks[player], Theme.PaperColor, Canvas);
        Canvas.setPen(ToQColor(inks[player]));
        TextOut(Canvas, plate.TextAt.x(), plate.TextAt.y(), plate.Text);
    }
    Canvas.setFont(face);
}

} // namespace

QRect PlateAround(const QRect& Cell)
{
    return Cell.adjusted(-PlateMargin - 1, -PlateMargin, PlateMargin + 1, PlateMargin);
}

QRect PlateOver(const QFontMetrics& Metrics, QPoint At, const QString& Text)
{
    return PlateAround(Metrics.tightBoundingRect(Text).translated(At.x(), At.y() + Metrics.ascent()));
}

TNamePlate SharedNamePlate(const TSheetLook& Sheet, int Player, const QFontMetrics& Metrics)
{
    using namespace ScoreSheet;
    TNamePlate plate;
    const int gap = NamePlatesGap / 2;
    // Room for the text between the plate's edges and the sheet's borders.
    const int edge = PlateMargin + 1;
    const int firstRight = ColumnRuleLeft - gap, secondLeft = ColumnRuleLeft + ColumnRuleWidth + gap;
    const int room = Player == 1 ? firstRight - NamePlateLeftmost - 2 * edge : NamePlateRightmost - secondLeft - 2 * edge;
    plate.Text = Metrics.elidedText(Sheet.Names[Player], Qt::ElideRight, room);
    if (plate.Text.isEmpty())
        return plate;
    const int width = Metrics.horizontalAdvance(plate.Text);
    const int left = Player == 1 ? firstRight - edge - width : secondLeft + edge;
    plate.TextAt = QPoint(Sheet.ScoreX + left, Sheet.ScoreY + NamePlateTop + PlateMargin);
    // The plate holds the text's cell to the baseline and the descent.
    plate.Plate = PlateAround(QRect(plate.TextAt, QSize(width, Metrics.height())));
    return plate;
}

void DrawNamePlate(const QRect& Plate, TColor Ink, TColor Paper, QPainter& Canvas)
{
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    Canvas.setPen(QPen(ToQColor(Ink), 1.0));
    Canvas.setBrush(ToQColor(Paper));
    Canvas.drawRoundedRect(QRectF(Plate).adjusted(0.5, 0.5, -0.5, -0.5), PlateRadius, PlateRadius);
    Canvas.restore();
}

void DrawScoreNumbers(const TSheetLook& Sheet, const TTheme& Theme, QPainter& Canvas)
{
    using namespace ScoreSheet;
    if (!Sheet.ProfessionalGame) {
        Canvas.setPen(ToQColor(Theme.ScoreColor));
        for (int row = 1; row <= TotalsRow; ++row)
            if (Sheet.ScoreTable[row][Sheet.CurrentPlayer] != EmptyCell)
                TextOut(Canvas, Sheet.ScoreX + ValueLeft, Sheet.ScoreY + RowTop(row),
                        QString::number(Sheet.ScoreTable[row][Sheet.CurrentPlayer]));
    } else {
        DrawSharedCard(Sheet, Theme, Canvas);
    }

    if (Sheet.HoverCategory != 0) {
        Canvas.setPen(ToQColor(Theme.HoverScoreColor));
        TextOut(Canvas, Sheet.ScoreX + ValueLeft, Sheet.ScoreY + RowTop(Sheet.HoverCategory), QString::number(Sheet.HoverValue));
    }
}
