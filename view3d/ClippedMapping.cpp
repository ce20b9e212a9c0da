#include "view3d/ClippedMapping.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Qt walks the outline in 16.16 fixed point, from corners in 26.6.
using TFixed = std::int64_t;
constexpr int FixedShift = 16;
constexpr TFixed FixedOne = TFixed(1) << FixedShift;
constexpr double FixedScale = double(1 << FixedShift);
TFixed FixedFromInt(int Value) { return TFixed(Value) * FixedOne; }
int FixedToInt(TFixed Value) { return int(Value >> FixedShift); }
TFixed FixedFrom26Dot6(long Value) { return TFixed(Value) * (1 << 10); }
long To26Dot6(double Value) { return long(Value * 64); }

// Coordinates past this are left to Qt, which clips them another way.
constexpr double CoordinateLimit = 32767;

// An edge of the outline: its crossing of the current row's centre, the
// step from row to row, its rows and its direction.
struct TEdge {
    TFixed X = 0;
    TFixed Step = 0;
    int Top = 0, Bottom = 0;
    int Winding = 0;
};

// The outline's edges within rows Top..Bottom, as Qt's scan converter
// walks them. It also pins the parts of an edge beyond the clip's bounds to
// their sides; that never changes a run once it is cut to the area's own
// run on its row, which lies within those bounds, so this leaves them.
class TOutline {
public:
    TOutline(int Top, int Bottom) : Top(Top), Bottom(Bottom) {}

    void AddLine(long AX, long AY, long BX, long BY)
    {
        int winding = 1;
        if (AY > BY) {
            std::swap(AX, BX);
            std::swap(AY, BY);
            winding = -1;
        }
        // Rows whose centres the line crosses.
        int top = std::max(Top, int((AY + 32) >> 6));
        int bottom = std::min(Bottom, int((BY - 32) >> 6));
        if (top > bottom)
            return;
        const TFixed aFP = FixedOne / 2 + FixedFrom26Dot6(AX);
        if (BX == AX) {
            Edges.push_back({aFP, 0, top, bottom, winding});
            return;
        }
        const double slope = double(BX - AX) / double(BY - AY);
        const TFixed slopeFP = TFixed(slope * FixedScale);
        // Multiplied with wrap-around, as Qt's 64-bit product wraps for an
        // edge so flat that it overflows, rather than being undefined.
        const TFixed offset = FixedFromInt(top) + FixedOne / 2 - FixedFrom26Dot6(AY);
        const TFixed xFP = aFP + (TFixed(std::uint64_t(slopeFP) * std::uint64_t(offset)) >> FixedShift);
        Edges.push_back({xFP, slopeFP, top, bottom, winding});
    }

    // Calls Emit(Y, X, Length) for every run the odd-even rule fills, row
    // by row from the top.
    template <class TEmit>
    void ForEachRun(TEmit Emit)
    {
        if (Edges.empty())
            return;
        std::sort(Edges.begin(), Edges.end(), [](const TEdge& A, const TEdge& B) { return A.Top < B.Top; });
        std::vector<TEdge*> active;
        std::size_t next = 0;
        for (int y = Edges.front().Top; y <= Bottom; ++y) {
            for (; next < Edges.size() && Edges[next].Top == y; ++next)
                active.push_back(&Edges[next]);
            // Insertion sort, as the order barely changes from row to row.
            for (std::size_t i = 1; i < active.size(); ++i) {
                TEdge* edge = active[i];
                std::size_t j = i;
                for (; j > 0 && edge->X < active[j - 1]->X; --j)
                    active[j] = active[j - 1];
                active[j] = edge;
            }
            int x = 0;
            int winding = 0;
            for (std::size_t i = 0; i < active.size(); ++i) {
                TEdge* edge = active[i];
                const int current = FixedToInt(edge->X);
                if ((winding & 1) && current > x)
                    Emit(y, x, current - x);
                x = current;
                winding += edge->Winding;
                if (edge->Bottom == y) {
                    active.erase(active.begin() + std::ptrdiff_t(i));
                    --i;
                } else {
                    edge->X += edge->Step;
                }
            }
        }
    }

private:
    int Top, Bottom;
    std::vector<TEdge> Edges;
};

// A run of target pixels to fill from the picture.
struct TRun {
    int Y = 0, X = 0, Length = 0;
};

// The inverse mapping as Qt keeps it: nudged by 1/65536 so that texel
// edges round the same way.
struct TTexelStep {
    double M11 = 0, M12 = 0, M21 = 0, M22 = 0, DX = 0, DY = 0;
};

bool TexelStepOf(const QTransform& Map, TTexelStep& Step)
{
    QTransform nudge;
    nudge.translate(1.0 / 65536, 1.0 / 65536);
    bool invertible = false;
    const QTransform inverse = (nudge * Map).inverted(&invertible);
    if (!invertible || !inverse.isAffine())
        return false;
    Step = {inverse.m11(), inverse.m12(), inverse.m21(), inverse.m22(), inverse.dx(), inverse.dy()};
    // Outside these bounds Qt steps in floating point instead.
    const double f1 = Step.M11 * Step.M11 + Step.M21 * Step.M21;
    const double f2 = Step.M12 * Step.M12 + Step.M22 * Step.M22;
    return f1 < 1e4 && f2 < 1e4 && f1 > 1.0 / 65536 && f2 > 1.0 / 65536 && std::abs(Step.DX) < 1e4 &&
           std::abs(Step.DY) < 1e4;
}

// Whether every texel coordinate of the run stays within an int in 16.16,
// which Qt requires of its fixed-point stepping.
bool RunStepsInRange(const TTexelStep& Step, const TRun& Run)
{
    const double cx = Run.X + 0.5, cy = Run.Y + 0.5;
    double fx = (Step.M21 * cy + Step.M11 * cx + Step.DX) * FixedScale;
    double fy = (Step.M22 * cy + Step.M12 * cx + Step.DY) * FixedScale;
    double low = std::min(fx, fy), high = std::max(fx, fy);
    fx += std::trunc(Step.M11 * FixedScale) * Run.Length;
    fy += std::trunc(Step.M12 * FixedScale) * Run.Length;
    low = std::min(low, std::min(fx, fy));
    high = std::max(high, std::max(fx, fy));
    return low >= std::numeric_limits<int>::min() && high <= std::numeric_limits<int>::max();
}

// The steps I (from 0) at which Start + I * Step lies within 0..Size-1 in
// 16.16, an interval as the coordinate moves one way; empty when Low > High.
struct TStepRange {
    std::int64_t Low = 0, High = 0;
};

TStepRange StepsWithin(std::int64_t Start, std::int64_t Step, int Size)
{
    const std::int64_t last = std::int64_t(Size) * FixedOne - 1;
    constexpr std::int64_t Unbounded = std::numeric_limits<int>::max();
    if (Step == 0)
        return Start >= 0 && Start <= last ? TStepRange{0, Unbounded} : TStepRange{1, 0};
    if (Step > 0)
        return {Start >= 0 ? 0 : (-Start + Step - 1) / Step, Start > last ? -1 : (last - Start) / Step};
    return {Start <= last ? 0 : (Start - last - Step - 1) / -Step, Start < 0 ? -1 : Start / -Step};
}

void FillRun(QImage& Target, const QImage& Picture, const TTexelStep& Step, const TRun& Run)
{
    const double cx = Run.X + 0.5, cy = Run.Y + 0.5;
    const int fdx = int(Step.M11 * FixedScale);
    const int fdy = int(Step.M12 * FixedScale);
    int fx = int((Step.M21 * cy + Step.M11 * cx + Step.DX) * FixedScale);
    int fy = int((Step.M22 * cy + Step.M12 * cx + Step.DY) * FixedScale);
    const int lastColumn = Picture.width() - 1, lastRow = Picture.height() - 1;
    const uchar* texels = Picture.constBits();
    const qsizetype texelLine = Picture.bytesPerLine();
    // Written where a painter on the target writes, without detaching a
    // target that happens to be shared.
    auto* line = reinterpret_cast<QRgb*>(const_cast<uchar*>(Target.constScanLine(Run.Y))) + Run.X;
    const int length = Run.Length;
    // Texels past the picture's edge repeat its edge; between the steps
    // where either coordinate leaves the picture none needs holding back.
    const TStepRange columns = StepsWithin(fx, fdx, Picture.width());
    const TStepRange rows = StepsWithin(fy, fdy, Picture.height());
    const int insideFrom = int(std::clamp<std::int64_t>(std::max(columns.Low, rows.Low), 0, length));
    const int insideTo =
        std::max(insideFrom, int(std::clamp<std::int64_t>(std::min(columns.High, rows.High) + 1, 0, length)));
    auto heldTexel = [&](int Column, int Row) {
        return reinterpret_cast<const QRgb*>(texels + std::clamp(Row, 0, lastRow) * texelLine)[std::clamp(
            Column, 0, lastColumn)];
    };
    int i = 0;
    for (; i < insideFrom; ++i, fx += fdx, fy += fdy)
        line[i] = heldTexel(fx >> FixedShift, fy >> FixedShift);
    for (; i < insideTo; ++i, fx += fdx, fy += fdy)
        line[i] = reinterpret_cast<const QRgb*>(texels + (fy >> FixedShift) * texelLine)[fx >> FixedShift];
    for (; i < length; ++i, fx += fdx, fy += fdy)
        line[i] = heldTexel(fx >> FixedShift, fy >> FixedShift);
}

bool MapWithoutCheck(QImage& Target, const QImage& Picture, const QTransform& Map, const QRegion& Area)
{
    const bool target32 =
        Target.format() == QImage::Format_RGB32 || Target.format() == QImage::Format_ARGB32_Premultiplied;
    if (!target32 || Picture.format() != QImage::Format_RGB32 || Picture.isNull() ||
        Target.devicePixelRatio() != 1 || Picture.devicePixelRatio() != 1)
        return false;
    // Qt cuts a clip region to the target; a single rectangle, before or
    // after, is a rectangular clip, for which it takes its fast path.
    // Unsheared maps take other paths too.
    if (Map.type() != QTransform::TxShear || Area.rectCount() < 2)
        return false;
    const QRegion clip = Area.intersected(Target.rect());
    if (clip.rectCount() < 2)
        return false;

    const QRect bounds = clip.boundingRect();
    // The run of the area on each row.
    std::vector<std::pair<int, int>> areaRows(std::size_t(bounds.height()), {0, -1});
    for (const QRect& rect : clip)
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto& row = areaRows[std::size_t(y - bounds.top())];
            if (row.second >= row.first)
                return false;
            row = {rect.left(), rect.right()};
        }

    QPainterPath pictureRect;
    pictureRect.addRect(QRectF(0, 0, Picture.width(), Picture.height()));
    const QPainterPath outline = Map.map(pictureRect);
    const QRectF outlineBounds = outline.controlPointRect();
    if (outlineBounds.left() < -CoordinateLimit || outlineBounds.right() > CoordinateLimit ||
        outlineBounds.top() < -CoordinateLimit || outlineBounds.bottom() > CoordinateLimit)
        return false;
    TTexelStep step;
    if (!TexelStepOf(Map, step))
        return false;

    const int top = std::max(bounds.top(), int(outlineBounds.top() + 0.5));
    const int bottom = std::min(bounds.bottom(), int(outlineBounds.bottom() - 0.5));
    std::vector<TRun> runs;
    if (top <= bottom) {
        TOutline edges(top, bottom);
        QPointF last = outline.elementAt(0);
        for (int i = 1; i < outline.elementCount(); ++i) {
            const QPointF point = outline.elementAt(i);
            edges.AddLine(To26Dot6(last.x()), To26Dot6(last.y()), To26Dot6(point.x()), To26Dot6(point.y()));
            last = point;
        }
        bool oneRunEachRow = true;
        int lastRow = INT_MIN;
        edges.ForEachRun([&](int Y, int X, int Length) {
            oneRunEachRow = oneRunEachRow && Y != lastRow;
            lastRow = Y;
            const auto& row = areaRows[std::size_t(Y - bounds.top())];
            const int first = std::max(X, row.first), end = std::min(X + Length, row.second + 1);
            if (end > first)
                runs.push_back({Y, first, end - first});
        });
        // Two runs on one row could be fetched as one by Qt, or not.
        if (!oneRunEachRow)
            return false;
    }
    for (const TRun& run : runs)
        if (!RunStepsInRange(step, run))
            return false;
    for (const TRun& run : runs)
        FillRun(Target, Picture, step, run);
    return true;
}

// Draws a few sheared pictures through rim-like areas both ways and
// compares: a Qt that samples otherwise turns this drawing off.
bool DrawsAsQtDoes()
{
    QImage picture(23, 17, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 11, y * 15, (x * 7 + y * 13) & 0xff));
    const QTransform maps[] = {QTransform(151.0 / 23, 9.0 / 23, -13.0 / 17, 40.0 / 17, 30, 12),
                               QTransform(-97.0 / 23, 33.0 / 23, 5.0 / 17, 71.0 / 17, 160, 20),
                               QTransform(3.0 / 23, -140.0 / 23, 55.0 / 17, 20.0 / 17, 40, 170)};
    for (const QTransform& map : maps) {
        const QPolygon outline = map.map(QPolygon(QRect(0, 0, 23, 17)));
        // A trapezoid cut from the parallelogram, as a rim is.
        const QPoint cut = outline.point(3) + (outline.point(2) - outline.point(3)) * 0.6;
        const QRegion area = QRegion(QPolygon({outline.point(0), outline.point(1), cut, outline.point(3)}),
                                     Qt::OddEvenFill)
                                 .intersected(QRect(0, 0, 200, 200));
        QImage byQt(200, 200, QImage::Format_RGB32);
        byQt.fill(Qt::black);
        QImage byHand = byQt.copy();
        {
            QPainter painter(&byQt);
            painter.setClipRegion(area);
            painter.setTransform(map);
            painter.drawImage(0, 0, picture);
        }
        if (!MapWithoutCheck(byHand, picture, map, area) || byHand != byQt)
            return false;
    }
    return true;
}

} // namespace

bool MapPictureWithinArea(QImage& Target, const QImage& Picture, const QTransform& Map, const QRegion& Area)
{
    static const bool sameAsQt = DrawsAsQtDoes();
    return sameAsQt && MapWithoutCheck(Target, Picture, Map, Area);
}
