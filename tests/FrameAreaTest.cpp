#include "scene/BackBuffer.h"
#include "scene/FrameArea.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

struct TGrowthCase {
    const char* Name;
    QRegion Changed;
    std::vector<QRegion> Pictures;
    QRegion Expected;
};

TEST(FrameArea, GrowsOverEveryMappedPictureItMeets)
{
    const QRect a(100, 100, 40, 40), b(130, 130, 40, 40), c(160, 160, 40, 40), far(400, 400, 20, 20);
    const TGrowthCase cases[] = {
        {"a picture met in part is taken whole", QRect(90, 90, 20, 20), {a}, QRegion(QRect(90, 90, 20, 20)).united(a)},
        {"a picture held already adds nothing", QRect(0, 0, 300, 300), {a}, QRect(0, 0, 300, 300)},
        {"a picture out of reach is left out", QRect(90, 90, 20, 20), {a, far}, QRegion(QRect(90, 90, 20, 20)).united(a)},
        // Taking in a picture may reach the next one, whichever order they come in.
        {"growth chains from picture to picture", QRect(95, 95, 10, 10), {c, b, a},
         QRegion(QRect(95, 95, 10, 10)).united(a).united(b).united(c)},
        {"an empty picture is skipped", QRect(0, 0, 10, 10), {QRegion()}, QRect(0, 0, 10, 10)},
        // A picture of several rectangles is taken whole, also the ones the area missed.
        {"every rectangle of a picture", QRect(0, 0, 10, 10), {QRegion(5, 5, 10, 10).united(QRect(40, 0, 5, 5))},
         QRegion(0, 0, 10, 10).united(QRect(5, 5, 10, 10)).united(QRect(40, 0, 5, 5))},
    };
    for (const TGrowthCase& test : cases)
        EXPECT_TRUE(AreaWithWholePictures(test.Changed, test.Pictures).xored(test.Expected).isEmpty()) << test.Name;
}

TEST(FrameArea, ComposesInPartOnlyOverAMatchingFrameAtAWholeRatio)
{
    const QImage background = NewFramePicture(80, 60, 1.0);
    const QImage doubled = NewFramePicture(80, 60, 2.0);
    const QImage oneAndAHalf = NewFramePicture(80, 60, 1.5);
    EXPECT_TRUE(CanComposeInPart(NewFramePicture(80, 60, 1.0), background));
    EXPECT_TRUE(CanComposeInPart(NewFramePicture(80, 60, 2.0), doubled));
    EXPECT_FALSE(CanComposeInPart(NewFramePicture(80, 60, 1.5), oneAndAHalf)) << "a logical edge inside a device pixel";
    EXPECT_FALSE(CanComposeInPart(QImage(), background)) << "nothing composed yet";
    EXPECT_FALSE(CanComposeInPart(NewFramePicture(80, 61, 1.0), background));
    EXPECT_FALSE(CanComposeInPart(NewFramePicture(80, 60, 2.0), background));
    EXPECT_FALSE(CanComposeInPart(background.convertToFormat(QImage::Format_ARGB32_Premultiplied), background));
}

// Copies Area of a picture whose every pixel differs onto a black one and
// checks each device pixel: copied inside the area but for the covered
// columns, black everywhere else.
void ExpectAreaCopied(double Ratio, const QRegion& Area, const TRowCover& Covered)
{
    QImage source = NewFramePicture(80, 60, Ratio);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            source.setPixel(x, y, qRgb(x, y, 7));
    QImage target = NewFramePicture(80, 60, Ratio);
    target.fill(Qt::black);
    CopyAreaIntoBackBuffer(target, source, Area, Covered);
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const auto [first, last] = Covered ? Covered(y) : std::pair(0, 0);
            const bool copied = Area.contains(QPoint(int(x / Ratio), int(y / Ratio))) && !(x >= first && x < last);
            ASSERT_EQ(target.pixel(x, y), copied ? source.pixel(x, y) : qRgb(0, 0, 0))
                << "ratio " << Ratio << " at " << x << "," << y;
        }
}

TEST(FrameArea, CopiesExactlyTheDevicePixelsOfTheArea)
{
    for (const double ratio : {1.0, 2.0})
        ExpectAreaCopied(ratio, QRegion(10, 5, 20, 10).united(QRect(70, 50, 30, 30)),   // the second runs off the frame
                         nullptr);
}

// Columns a fill is about to paint are left as they were, and only those:
// a cover reaching past the area, or across none of it, changes nothing else.
TEST(FrameArea, LeavesTheCoveredColumnsOfEachRowUncopied)
{
    for (const double ratio : {1.0, 2.0})
        ExpectAreaCopied(ratio, QRegion(10, 5, 20, 10).united(QRect(50, 30, 20, 20)), [ratio](int Row) {
            if (Row < 40 * ratio)
                return std::pair(int(15 * ratio), int(18 * ratio));   // inside the first rectangle
            return std::pair(int(45 * ratio), int(60 * ratio));       // over the second's left edge
        });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
