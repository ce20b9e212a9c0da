#include "view3d/QuadArea.h"

#include <QGuiApplication>
#include <QPolygon>
#include <gtest/gtest.h>
#include <random>

namespace {

using TCorners = std::array<QPoint, 5>;

QRegion QtArea(const TCorners& Corners)
{
    return QRegion(QPolygon(QList<QPoint>(Corners.begin(), Corners.end())), Qt::OddEvenFill);
}

std::string Describe(const TCorners& Corners)
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "(" + std::to_string(Corners[i].x()) + "," + std::to_string(Corners[i].y()) + ") ";
    return text;
}

// Parallelograms and trapezoids as the camera projects the dice's faces and
// the walls' rims, of every size and slant, with level edges, corners on a
// line and faces seen edge-on among them.
std::vector<TCorners> ProjectedQuads(int Count, unsigned Seed)
{
    std::mt19937 random(Seed);
    auto between = [&](int Low, int High) { return Low + int(random() % unsigned(High - Low + 1)); };
    std::vector<TCorners> quads;
    for (int i = 0; i < Count; ++i) {
        const int reach = i % 3 == 0 ? 6 : (i % 3 == 1 ? 60 : 500);
        const QPoint a(between(-100, 900), between(-100, 700));
        QPoint u(between(-reach, reach), between(-reach, reach)), v(between(-reach, reach), between(-reach, reach));
        if (i % 11 == 0)
            v = u * 2;   // seen edge-on
        if (i % 13 == 0)
            u.setY(0);   // a level edge
        const double shrink = 0.1 * between(2, 10);
        const QPoint c = i % 2 ? a + u + v : a + QPoint(int(u.x() * shrink), int(u.y() * shrink)) + v;
        quads.push_back({a, a + u, c, a + v, a});
    }
    return quads;
}

TEST(QuadArea, HoldsThePixelsQtsPolygonRegionHolds)
{
    int checked = 0;
    for (const TCorners& quad : ProjectedQuads(20000, 1)) {
        ASSERT_TRUE(QuadArea(quad).xored(QtArea(quad)).isEmpty()) << Describe(quad);
        ++checked;
    }
    EXPECT_EQ(checked, 20000);
}

TEST(QuadArea, AQuadrilateralThatIsNotConvexGoesToQt)
{
    const TCorners bowTie{QPoint(0, 0), QPoint(100, 80), QPoint(100, 0), QPoint(0, 80), QPoint(0, 0)};
    const TCorners dart{QPoint(0, 0), QPoint(50, 20), QPoint(100, 0), QPoint(50, 90), QPoint(0, 0)};
    for (const TCorners& quad : {bowTie, dart})
        EXPECT_TRUE(QuadArea(quad).xored(QtArea(quad)).isEmpty()) << Describe(quad);
}

TEST(QuadArea, UnionOfQuadsIsTheUnionOfTheirRegions)
{
    const std::vector<TCorners> quads = ProjectedQuads(600, 7);
    for (std::size_t first = 0; first + 6 <= quads.size(); first += 6) {
        // Six faces of a die's shadow, overlapping and touching.
        std::vector<TCorners> faces(quads.begin() + long(first), quads.begin() + long(first) + 6);
        for (TCorners& face : faces)
            for (QPoint& corner : face)
                corner = QPoint(corner.x() % 97, corner.y() % 89);
        QRegion expected;
        for (const TCorners& face : faces)
            expected = expected.united(QtArea(face));
        ASSERT_TRUE(QuadsArea(faces).xored(expected).isEmpty()) << "faces from " << first;
    }
    EXPECT_TRUE(QuadsArea({}).isEmpty());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
