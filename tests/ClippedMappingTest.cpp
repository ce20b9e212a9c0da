#include "view3d/ClippedMapping.h"
#include "view3d/QuadArea.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPolygon>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using TCorners = std::array<QPoint, 5>;

// A picture of distinct texels, so that sampling a neighbour shows.
QImage TexelPicture(int Width, int Height)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) * 16 + (y >> 8)));
    return picture;
}

QImage Canvas()
{
    QImage canvas(320, 240, QImage::Format_RGB32);
    canvas.fill(qRgb(10, 20, 30));
    return canvas;
}

QImage DrawnByQt(const QImage& Picture, const QTransform& Map, const QRegion& Area)
{
    QImage target = Canvas();
    QPainter painter(&target);
    painter.setClipRegion(Area);
    painter.setTransform(Map);
    painter.drawImage(0, 0, Picture);
    return target;
}

struct TCase {
    QTransform Map;
    QRegion Area;
    std::string Description;
};

// Pictures mapped onto parallelograms of every size and slant, some with
// corners between pixels, some reaching past the canvas, each clipped to a
// trapezoid cut from it as a rim is, to a band of that trapezoid's rows, or
// to a convex quadrilateral crossing its edges.
std::vector<TCase> RimLikeCases(const QImage& Picture, int Count, unsigned Seed)
{
    std::mt19937 random(Seed);
    auto between = [&](int Low, int High) { return Low + int(random() % unsigned(High - Low + 1)); };
    std::vector<TCase> cases;
    for (int i = 0; i < Count; ++i) {
        const int reach = i % 3 == 0 ? 40 : (i % 3 == 1 ? 120 : 400);
        const QPoint p0(between(-40, 360), between(-40, 280));
        const QPoint u(between(-reach, reach), between(-reach, reach)), v(between(-reach, reach), between(-reach, reach));
        QPointF corner0 = p0;
        if (i % 4 == 3)
            corner0 += QPointF(between(0, 63) / 64.0, between(0, 63) / 64.0);
        const QTransform map(u.x() / double(Picture.width()), u.y() / double(Picture.width()),
                             v.x() / double(Picture.height()), v.y() / double(Picture.height()), corner0.x(),
                             corner0.y());
        const double shrink = 0.1 * between(3, 9);
        const QPoint cut = p0 + v + QPoint(int(u.x() * shrink), int(u.y() * shrink));
        QRegion area = QuadArea(TCorners{p0, p0 + u, cut, p0 + v, p0});
        if (i % 5 == 1) {
            const QRect bounds = area.boundingRect();
            area = area.intersected(QRect(bounds.left(), bounds.top() + bounds.height() / 3, bounds.width(), 95));
        } else if (i % 5 == 2) {
            const QPoint a(between(-20, 340), between(-20, 260));
            area = QuadArea(TCorners{a, a + QPoint(between(20, 200), between(-30, 30)),
                                     a + QPoint(between(20, 200), between(40, 200)), a + QPoint(between(-30, 30), 120), a});
        }
        cases.push_back({map, area,
                         "case " + std::to_string(i) + ": corner (" + std::to_string(corner0.x()) + "," +
                             std::to_string(corner0.y()) + ") u (" + std::to_string(u.x()) + "," + std::to_string(u.y()) +
                             ") v (" + std::to_string(v.x()) + "," + std::to_string(v.y()) + ")"});
    }
    return cases;
}

TEST(ClippedMapping, DrawsThePixelsQPainterDrawsThroughTheSameClip)
{
    const QImage picture = TexelPicture(120, 24);
    int mapped = 0;
    const std::vector<TCase> cases = RimLikeCases(picture, 3000, 11);
    for (const TCase& test : cases) {
        QImage target = Canvas();
        if (!MapPictureWithinArea(target, picture, test.Map, test.Area)) {
            ASSERT_EQ(target, Canvas()) << "drew although it declined, " << test.Description;

            continue;
        }
        ++mapped;
        ASSERT_EQ(target, DrawnByQt(picture, test.Map, test.Area)) << test.Description;
    }
    // Declining every case would pass the comparison above trivially. Those
    // left to Qt are areas off the canvas or cut to one rectangle by it, and
    // pictures squeezed so hard that Qt steps their texels in floating point.
    EXPECT_GT(mapped, int(cases.size()) * 7 / 10);
}

TEST(ClippedMapping, LeavesToQtWhatItWouldDrawOtherwise)
{
    const QImage picture = TexelPicture(64, 32);
    const QTransform shear(1.5, 0.4, -0.3, 2.0, 100, 50);
    const QRegion rim = QuadArea(TCorners{QPoint(100, 50), QPoint(196, 76), QPoint(170, 110), QPoint(90, 114),
                                          QPoint(100, 50)});
    QRegion twoRunsOnARow = QRegion(100, 60, 20, 30).united(QRegion(140, 60, 20, 30));
    struct TRefusal {
        const char* Why;
        QImage Picture;
        QTransform Map;
        QRegion Area;
    };
    const TRefusal refusals[] = {
        {"a picture with alpha", picture.convertToFormat(QImage::Format_ARGB32), shear, rim},
        {"a rotation", picture, QTransform().rotate(30).translate(100, 40), rim},
        {"a scale", picture, QTransform::fromScale(2, 3).translate(50, 20), rim},
        {"a rectangular clip", picture, shear, QRegion(110, 60, 40, 30)},
        {"a clip cut to one rectangle by the canvas", picture, shear,
         QRegion(300, 10, 40, 50).united(QRegion(330, 60, 40, 20))},
        {"two runs on one row", picture, shear, twoRunsOnARow},
    };
    for (const TRefusal& refusal : refusals) {
        QImage target = Canvas();
        EXPECT_FALSE(MapPictureWithinArea(target, refusal.Picture, refusal.Map, refusal.Area)) << refusal.Why;
        EXPECT_EQ(target, Canvas()) << refusal.Why;
    }
    QImage target = Canvas();
    EXPECT_TRUE(MapPictureWithinArea(target, picture, shear, rim));
    EXPECT_EQ(target, DrawnByQt(picture, shear, rim));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
