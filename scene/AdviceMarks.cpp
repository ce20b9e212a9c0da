#include "scene/AdviceMarks.h"

#include "scene/ShownFrame.h"

#include "dice/Dice.h"
#include "game/ScoreSheetLayout.h"
#include "scene/TextOut.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// How far the ring stands off the die's outline, and its strokes: a dark
// band under a lit line, so that it shows on the light floor and the dark
// one alike. Client pixels.
constexpr double RingGap = 4.0;
constexpr double RingWidth = 2.5;
constexpr double RingShadowWidth = 5.0;
const QColor RingShadow(0, 0, 0, 140);
// The row frame stands this far out from the row's band.
constexpr int RowFrameMargin = 1;

double Cross(const QPointF& O, const QPointF& A, const QPointF& B)
{
    return (A.x() - O.x()) * (B.y() - O.y()) - (A.y() - O.y()) * (B.x() - O.x());
}

// The convex hull of Points (monotone chain), counter-clockwise on screen.
QPolygonF Hull(std::vector<QPointF> Points)
{
    std::sort(Points.begin(), Points.end(), [](const QPointF& A, const QPointF& B) {
        return A.x() != B.x() ? A.x() < B.x() : A.y() < B.y();
    });
    std::vector<QPointF> hull(2 * Points.size());
    std::size_t k = 0;
    for (const QPointF& p : Points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (std::size_t i = Points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], Points[i]) <= 0)
            --k;
        hull[k++] = Points[i];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return QPolygonF(QList<QPointF>(hull.begin(), hull.end()));
}

// The die's outline on screen grown by Gap pixels from its centre.
QPolygonF RingAround(const TSceneView& View, const TDice& Die, double Gap)
{
    std::vector<QPointF> corners;
    for (int k = 1; k <= 8; ++k)
        corners.push_back(Die.DrawnCorner(View.Camera, View.PixelRatio, Die.Corners[k]));
    QPolygonF ring = Hull(corners);
    QPointF centre;
    for (const QPointF& p : ring)
        centre += p;
    centre /= double(ring.size());
    for (QPointF& p : ring) {
        const QPointF out = p - centre;
        const double length = std::hypot(out.x(), out.y());
        if (length > 0)
            p += out * (Gap / length);
    }
    return ring;
}

} // namespace

TAdviceLook AdviceLookOf(const TAdviceShown& Advice)
{
    TAdviceLook look;
    if (!Advice.Shown())
        return look;
    const TComputerDecision& decision = Advice.Decision;
    if (decision.Kind == TComputerDecision::TKind::Hold) {
        look.Ringed = decision.Hold;
    } else {
        look.Row = decision.Category;
        look.Score = decision.Score;
    }
    return look;
}

void DrawAdviceRings(const TAdviceLook& Advice, const TDieLooks& Dice, const TSceneView& View, TColor Lit,
                     QPainter& Canvas)
{
    const TAdviceLook& look = Advice;
    if (look.Ringed == std::array<bool, DiceCount + 1>{})
        return;
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    Canvas.setBrush(Qt::NoBrush);
    for (int i = 1; i <= DiceCount; ++i) {
        if (!look.Ringed[i])
            continue;
        const QPolygonF ring = RingAround(View, DieOf(Dice[i]), RingGap);
        Canvas.setPen(QPen(RingShadow, RingShadowWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Canvas.drawPolygon(ring);
        Canvas.setPen(QPen(ToQColor(Lit), RingWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Canvas.drawPolygon(ring);
    }
    Canvas.restore();
}

void DrawAdvisedRow(const TAdviceLook& Advice, const TSheetLook& Sheet, const TTheme& Theme, QPainter& Canvas)
{
    const TAdviceLook& look = Advice;
    if (look.Row == 0)
        return;
    const int sheetW = Theme.ScoreSheetBitmap.deviceIndependentSize().toSize().width();
    const int left = Sheet.ScoreX + ScoreSheet::RowsSideMargin - RowFrameMargin;
    const int top = Sheet.ScoreY + ScoreSheet::RowBandOrigin + look.Row * ScoreSheet::RowPitch - RowFrameMargin;
    const QRect frame(left, top, sheetW - 2 * (ScoreSheet::RowsSideMargin - RowFrameMargin),
                      ScoreSheet::RowPitch + 2 * RowFrameMargin);
    const QColor lit = ToQColor(Theme.HoverScoreColor);
    Canvas.save();
    Canvas.setRenderHint(QPainter::Antialiasing);
    Canvas.setBrush(Qt::NoBrush);
    Canvas.setPen(QPen(lit, 2.0));
    Canvas.drawRoundedRect(QRectF(frame), 3.0, 3.0);
    Canvas.restore();
    // The hover writes the same number on its row (the sheet look has a
    // hover only over dice at rest); written twice, its smoothed edges
    // would darken.
    const bool hoverWritesIt = Sheet.HoverCategory == look.Row;
    if (!hoverWritesIt) {
        Canvas.setPen(lit);
        TextOut(Canvas, Sheet.ScoreX + ScoreSheet::ValueLeft, Sheet.ScoreY + ScoreSheet::RowTop(look.Row),
                QString::number(look.Score));
    }
}
