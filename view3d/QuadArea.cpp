#include "view3d/QuadArea.h"

#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cstdint>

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

// The runs of each row, [first, last) pairs, from RowTop down.
struct TRows {
    int RowTop = INT_MAX;
    std::vector<std::vector<std::pair<int, int>>> Runs;

    void Add(const std::array<QPoint, 5>& Corners)
    {
        std::vector<TEdgeWalk> edges;
        int top = INT_MAX, bottom = INT_MIN;
        for (int i = 0; i < 4; ++i) {
            const QPoint from = Corners[i], to = Corners[(i + 1) % 4];
            if (from.y() == to.y())
                continue;   // a level edge starts or ends no run
            edges.emplace_back(from, to);
            top = std::min(top, edges.back().Top);
            bottom = std::max(bottom, edges.back().Bottom);
        }
        if (edges.empty())
            return;
        Reserve(top, bottom);
        std::vector<int> xs;
        for (int y = top; y < bottom; ++y) {
            xs.clear();
            for (TEdgeWalk& edge : edges)
                if (y >= edge.Top && y < edge.Bottom)
                    xs.push_back(edge.X);
            std::sort(xs.begin(), xs.end());
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                if (xs[i] != xs[i + 1])
                    Runs[std::size_t(y - RowTop)].emplace_back(xs[i], xs[i + 1]);
            for (TEdgeWalk& edge : edges)
                if (y >= edge.Top && y < edge.Bottom)
                    edge.NextRow();
        }
    }

    void Reserve(int Top, int Bottom)
    {
        if (Runs.empty()) {
            RowTop = Top;
            Runs.resize(std::size_t(Bottom - Top));
            return;
        }
        if (Top < RowTop) {
            Runs.insert(Runs.begin(), std::size_t(RowTop - Top), {});
            RowTop = Top;
        }
        if (Bottom - RowTop > int(Runs.size()))
            Runs.resize(std::size_t(Bottom - RowTop));
    }

    // Rows with the same runs make one band; runs that overlap or touch
    // make one rectangle, as a region keeps them.
    QRegion Region()
    {
        std::vector<QRect> rects;
        std::vector<std::pair<int, int>> previous;   // the runs of the row above
        std::size_t bandStart = 0;
        for (std::size_t row = 0; row < Runs.size(); ++row) {
            std::vector<std::pair<int, int>>& runs = Runs[row];
            std::sort(runs.begin(), runs.end());
            std::vector<std::pair<int, int>> merged;
            for (const auto& run : runs) {
                if (!merged.empty() && run.first <= merged.back().second)
                    merged.back().second = std::max(merged.back().second, run.second);
                else
                    merged.push_back(run);
            }
            const int y = RowTop + int(row);
            if (!merged.empty() && merged == previous) {
                for (std::size_t i = bandStart; i < rects.size(); ++i)
                    rects[i].setBottom(y);
                continue;
            }
            bandStart = rects.size();
            for (const auto& run : merged)
                rects.emplace_back(QPoint(run.first, y), QPoint(run.second - 1, y));
            previous = std::move(merged);
        }
        QRegion region;
        if (!rects.empty())
            region.setRects(rects.data(), int(rects.size()));
        return region;
    }
};

QRegion QtQuadArea(const std::array<QPoint, 5>& Corners)
{
    return QRegion(QPolygon(QList<QPoint>(Corners.begin(), Corners.begin() + 4)), Qt::OddEvenFill);
}

} // namespace

QRegion QuadArea(const std::array<QPoint, 5>& Corners)
{
    if (!Convex(Corners))
        return QtQuadArea(Corners);
    TRows rows;
    rows.Add(Corners);
    return rows.Region();
}

QRegion QuadsArea(const std::vector<std::array<QPoint, 5>>& Quads)
{
    TRows rows;
    QRegion others;
    for (const auto& quad : Quads) {
        if (Convex(quad))
            rows.Add(quad);
        else
            others = others.united(QtQuadArea(quad));
    }
    return others.isEmpty() ? rows.Region() : rows.Region().united(others);
}
