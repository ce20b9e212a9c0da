#include "view3d/QuadArea.h"

#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

// One edge walked down the rows it spans, [Top, Bottom): X is where the
// region's run starts or ends on the current row. The steps are the
// integer Bresenham walk of the classic polygon-region scan conversion:
// each row moves X by Step or by Step +/- 1, whichever the error term says.
struct TEdgeWalk {
    int Top = 0, Bottom = 0;
    int X = 0;
    long long Error = 0;
    int Step = 0, BigStep = 0;
    long long BigIncrement = 0, Increment = 0;

    TEdgeWalk() = default;
    TEdgeWalk(QPoint A, QPoint B)
    {
        const QPoint upper = A.y() > B.y() ? B : A;
        const QPoint lower = A.y() > B.y() ? A : B;
        Top = upper.y();
        Bottom = lower.y();
        X = upper.x();
        const long long dy = Bottom - Top;
        const long long dx = lower.x() - upper.x();
        Step = int(dx / dy);   // truncated towards zero, as C divides
        if (dx < 0) {
            BigStep = Step - 1;
            BigIncrement = -2 * dx + 2 * dy * BigStep;
            Increment = -2 * dx + 2 * dy * Step;
            Error = 2 * Step * dy - 2 * dx - 2 * dy;
        } else {
            BigStep = Step + 1;
            BigIncrement = 2 * dx - 2 * dy * BigStep;
            Increment = 2 * dx - 2 * dy * Step;
            Error = -2 * Step * dy + 2 * dx;
        }
    }

    void NextRow()
    {
        const bool big = BigStep > 0 ? Error > 0 : Error >= 0;
        X += big ? BigStep : Step;
        Error += big ? BigIncrement : Increment;
    }
};

bool Convex(const std::array<QPoint, 5>& Corners)
{
    int turnsLeft = 0, turnsRight = 0;
    for (int i = 0; i < 4; ++i) {
        const QPoint a = Corners[i], b = Corners[(i + 1) % 4], c = Corners[(i + 2) % 4];
        const long long cross = (long long)(b.x() - a.x()) * (c.y() - b.y()) - (long long)(b.y() - a.y()) * (c.x() - b.x());
        turnsLeft += cross > 0;
        turnsRight += cross < 0;
    }
    // Four turns one way go round once; a quadrilateral on a line turns not at all.
    return (turnsLeft == 0) != (turnsRight == 0);
}

// A run of pixels on one row, [First, Last).
struct TRun {
    int Y, First, Last;
};

// Appends the runs of a convex quadrilateral, row by row.
void AddRuns(const std::array<QPoint, 5>& Corners, std::vector<TRun>& Runs)
{
    std::array<TEdgeWalk, 4> edges;
    int count = 0, top = INT_MAX, bottom = INT_MIN;
    for (int i = 0; i < 4; ++i) {
        const QPoint from = Corners[i], to = Corners[(i + 1) % 4];
        if (from.y() == to.y())
            continue;   // a level edge starts or ends no run
        edges[count] = TEdgeWalk(from, to);
        top = std::min(top, edges[count].Top);
        bottom = std::max(bottom, edges[count].Bottom);
        ++count;
    }
    std::array<int, 4> xs;
    for (int y = top; y < bottom; ++y) {
        int active = 0;
        for (int e = 0; e < count; ++e)
            if (y >= edges[e].Top && y < edges[e].Bottom) {
                xs[active++] = edges[e].X;
                edges[e].NextRow();
            }
        for (int k = 1; k < active; ++k)   // at most four: an insertion sort
            for (int j = k; j > 0 && xs[j - 1] > xs[j]; --j)
                std::swap(xs[j - 1], xs[j]);
        for (int i = 0; i + 1 < active; i += 2)
            if (xs[i] != xs[i + 1])
                Runs.push_back({y, xs[i], xs[i + 1]});
    }
}

// Runs in order of row, then of start. Each quadrilateral gives its runs
// row by row already, so the rows are dealt out by counting and only the few
// runs of one row are sorted among themselves; the order of runs with the
// same start does not matter, since they are merged whole.
void SortRuns(std::vector<TRun>& Runs)
{
    if (Runs.size() < 2)
        return;
    const auto [lowest, highest] =
        std::minmax_element(Runs.begin(), Runs.end(), [](const TRun& A, const TRun& B) { return A.Y < B.Y; });
    const int top = lowest->Y;
    std::vector<std::size_t> rowStart(std::size_t(highest->Y - top) + 2, 0);
    for (const TRun& run : Runs)
        ++rowStart[std::size_t(run.Y - top) + 1];
    for (std::size_t row = 1; row < rowStart.size(); ++row)
        rowStart[row] += rowStart[row - 1];
    std::vector<TRun> sorted(Runs.size());
    std::vector<std::size_t> next(rowStart.begin(), rowStart.end() - 1);
    for (const TRun& run : Runs)
        sorted[next[std::size_t(run.Y - top)]++] = run;
    for (std::size_t row = 0; row + 1 < rowStart.size(); ++row)
        for (std::size_t k = rowStart[row] + 1; k < rowStart[row + 1]; ++k)
            for (std::size_t j = k; j > rowStart[row] && sorted[j - 1].First > sorted[j].First; --j)
                std::swap(sorted[j - 1], sorted[j]);
    Runs = std::move(sorted);
}

// The region of runs: on each row, runs that overlap or touch make one
// rectangle, and rows with the same runs make one band, as a region keeps
// them.
QRegion RegionOfRuns(std::vector<TRun>& Runs)
{
    SortRuns(Runs);
    std::vector<QRect> rects;
    rects.reserve(Runs.size());
    std::size_t bandStart = 0, bandSize = 0;   // the band the rows above went into
    for (std::size_t i = 0; i < Runs.size();) {
        const int y = Runs[i].Y;
        const std::size_t rowStart = rects.size();
        for (; i < Runs.size() && Runs[i].Y == y; ++i) {
            if (rects.size() > rowStart && Runs[i].First <= rects.back().right() + 1)
                rects.back().setRight(std::max(rects.back().right(), Runs[i].Last - 1));
            else
                rects.emplace_back(QPoint(Runs[i].First, y), QPoint(Runs[i].Last - 1, y));
        }
        const std::size_t rowSize = rects.size() - rowStart;
        bool sameAsBand = bandSize == rowSize && rowStart == bandStart + bandSize
                          && rects[bandStart].bottom() == y - 1;
        for (std::size_t k = 0; sameAsBand && k < rowSize; ++k)
            sameAsBand = rects[bandStart + k].left() == rects[rowStart + k].left()
                         && rects[bandStart + k].right() == rects[rowStart + k].right();
        if (sameAsBand) {
            for (std::size_t k = 0; k < bandSize; ++k)
                rects[bandStart + k].setBottom(y);
            rects.resize(rowStart);
        } else {
            bandStart = rowStart;
            bandSize = rowSize;
        }
    }
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

QRegion QtQuadArea(const std::array<QPoint, 5>& Corners)
{
    return QRegion(QPolygon(QList<QPoint>(Corners.begin(), Corners.begin() + 4)), Qt::OddEvenFill);
}

} // namespace

QRegion QuadArea(const std::array<QPoint, 5>& Corners)
{
    if (!Convex(Corners))
        return QtQuadArea(Corners);
    std::vector<TRun> runs;
    AddRuns(Corners, runs);
    return RegionOfRuns(runs);
}

QRegion QuadsArea(const std::vector<std::array<QPoint, 5>>& Quads)
{
    std::vector<TRun> runs;
    QRegion others;
    for (const auto& quad : Quads) {
        if (Convex(quad))
            AddRuns(quad, runs);
        else
            others = others.united(QtQuadArea(quad));
    }
    return others.isEmpty() ? RegionOfRuns(runs) : RegionOfRuns(runs).united(others);
}
