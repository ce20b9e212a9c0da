#include "view3d/Shading.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr TColor White = 0xFFFFFF;
constexpr TColor Grey = 0x808080;

TEST(Shading, ShadeColorBlendsBetweenAmbientAndLight)
{
    struct Case {
        TColor Colour;
        double F;
        TColor Expected;
    };
    const Case cases[] = {
        {RGB(200, 100, 50), 1.0, RGB(200, 100, 50)},
        {RGB(200, 100, 50), 0.0, RGB(100, 50, 25)},    // x 128 div 255
        {RGB(255, 255, 255), 0.5, RGB(192, 192, 192)}, // 191.5 goes to the even 192
        {RGB(0, 128, 0), 0.325, RGB(0, 84, 0)},        // a die's shadow on the green floor
        {RGB(0, 128, 0), 0.8, RGB(0, 115, 0)},         // the shadow at the start height
        {RGB(10, 20, 30), 1.7, RGB(10, 20, 30)},       // factors beyond 1 are taken as 1
        {RGB(200, 100, 50), -0.3, RGB(100, 50, 25)},   // and below 0 as 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadeColor(c.Colour, c.F, White, Grey), c.Expected) << "factor " << c.F;
}

TEST(Shading, ShadeBitmapScalesEveryChannelOfEveryPixel)
{
    QImage picture(3, 2, QImage::Format_RGB888);   // converted before its bytes are scaled
    picture.fill(QColor(255, 255, 255));
    picture.setPixelColor(2, 1, QColor(200, 100, 50));

    QImage unchanged = picture;
    ShadeBitmap(unchanged, 1.0, White, Grey);
    EXPECT_EQ(unchanged.pixelColor(2, 1), QColor(200, 100, 50));
    EXPECT_EQ(unchanged.pixelColor(0, 0), QColor(255, 255, 255));

    QImage dark = picture;
    ShadeBitmap(dark, 0.0, White, Grey);
    EXPECT_EQ(dark.pixelColor(0, 0), QColor(128, 128, 128));
    EXPECT_EQ(dark.pixelColor(2, 1), QColor(100, 50, 25));

    QImage half = picture;
    ShadeBitmap(half, 0.5, White, Grey);
    EXPECT_EQ(half.pixelColor(1, 1), QColor(192, 192, 192));
}

TEST(Shading, CachedPicturesEqualFreshlyShadedOnes)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    for (int i = 0; i < 16; ++i)
        picture.setPixel(i % 4, i / 4, qRgb(i * 16, 255 - i * 16, i * 7));
    TShadedPictureCache cache;
    for (double f : {0.0, 0.33, 0.5, 1.0}) {
        QImage fresh = picture.copy();
        ShadeBitmap(fresh, f, White, Grey);
        EXPECT_EQ(cache.Shaded(picture, ShadeMultipliers(f, White, Grey)), fresh);
        EXPECT_EQ(&cache.Shaded(picture, ShadeMultipliers(f, White, Grey)),
                  &cache.Shaded(picture, ShadeMultipliers(f, White, Grey)));
    }
}

// Every channel value under blends across the whole range, and past 255
// (a light dimmer than the ambient colour), shades to v * M div 255 keeping
// the low byte, whether shaded in place or copied by the cache; the copy
// keeps the picture's pixel ratio.
TEST(Shading, EveryChannelValueShadesToItsExactShare)
{
    // A width that is no multiple of the pixels shaded together, so that
    // the last ones are shaded on their own.
    QImage picture(259, 1, QImage::Format_RGB32);
    for (int v = 0; v < picture.width(); ++v)
        picture.setPixel(v, 0, qRgb(v % 256, 255 - v % 256, (v * 7) % 256));
    picture.setDevicePixelRatio(2.0);
    const TShadeMultipliers blends[] = {{0, 0, 0}, {1, 2, 3}, {127, 128, 129}, {254, 255, 200}, {255, 255, 255}, {300, 255, 128}};
    for (const TShadeMultipliers& m : blends) {
        QImage inPlace = picture.copy();
        ShadeBitmap(inPlace, m);
        TShadedPictureCache cache;
        const QImage& copied = cache.Shaded(picture, m);
        EXPECT_EQ(copied.devicePixelRatio(), 2.0);
        for (int v = 0; v < picture.width(); ++v) {
            const QRgb p = picture.pixel(v, 0);
            const QRgb expected = qRgb((qRed(p) * m.Red / 255) & 0xff, (qGreen(p) * m.Green / 255) & 0xff,
                                       (qBlue(p) * m.Blue / 255) & 0xff);
            ASSERT_EQ(inPlace.pixel(v, 0), expected) << "value " << v << " blend " << m.Red << "," << m.Green << "," << m.Blue;
            ASSERT_EQ(copied.pixel(v, 0), expected) << "value " << v << " blend " << m.Red << "," << m.Green << "," << m.Blue;
        }
    }
}

// A 5000-pixel face used to fill gigabytes: every blend of it was kept. The
// largest face the loader accepts, shaded by every blend the light can give,
// keeps the cache within its bound, and a picture handed out stays valid
// while later ones are shaded, up to the next fresh start of the cache.
TEST(Shading, CacheOfALargePictureStaysWithinItsBoundInBytes)
{
    QImage picture(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 255, y & 255, (x ^ y) & 255));
    TShadedPictureCache cache;
    const QImage& first = cache.Shaded(picture, ShadeMultipliers(0.0, White, Grey));
    QImage firstFresh = picture.copy();
    ShadeBitmap(firstFresh, 0.0, White, Grey);
    qsizetype largest = 0, previous = cache.KeptBytes(), shadedSince = 0;
    int blends = 0;
    for (int step = 1; step <= 128; ++step) {
        const double f = step / 128.0;
        const QImage& shaded = cache.Shaded(picture, ShadeMultipliers(f, White, Grey));
        ASSERT_EQ(shaded.size(), picture.size());
        ++blends;
        // Neighbouring steps may round to the same blend, which is reused.
        if (cache.KeptBytes() != previous)
            shadedSince += picture.sizeInBytes();
        previous = cache.KeptBytes();
        largest = std::max(largest, previous);
        if (shadedSince <= TShadedPictureCache::MaxBytes / 2)
            EXPECT_EQ(first, firstFresh) << "after " << blends << " blends";
    }
    EXPECT_LE(largest, TShadedPictureCache::MaxBytes);
    EXPECT_GT(qsizetype(blends) * picture.sizeInBytes(), 4 * TShadedPictureCache::MaxBytes)
        << "the pictures shaded would have exceeded the bound many times over";

    // What is kept is still right.
    QImage fresh = picture.copy();
    ShadeBitmap(fresh, 1.0, White, Grey);
    EXPECT_EQ(cache.Shaded(picture, ShadeMultipliers(1.0, White, Grey)), fresh);
}

// A picture asked for in every frame, between others that make the cache
// start over again and again, is shaded once and stays where it was handed
// out; the bound still holds.
TEST(Shading, APictureInUseOutlivesTheCachesFreshStarts)
{
    QImage picture(1024, 1024, QImage::Format_RGB32);
    picture.fill(qRgb(200, 150, 100));
    TShadedPictureCache cache;
    const TShadeMultipliers inUse{200, 200, 200};
    const QImage* const handedOut = &cache.Shaded(picture, inUse);
    for (int m = 0; m < 64; ++m) {
        cache.Shaded(picture, {m, m, m});   // 64 pictures: the cache starts over many times
        ASSERT_EQ(&cache.Shaded(picture, inUse), handedOut) << "after " << m + 1 << " other blends";
        ASSERT_LE(cache.KeptBytes(), TShadedPictureCache::MaxBytes);
    }
    QImage fresh = picture.copy();
    ShadeBitmap(fresh, inUse);
    EXPECT_EQ(*handedOut, fresh);
}

// A picture whose top half is red and bottom half blue shows which way up it
// was mapped.
QImage TopRedBottomBlue()
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 0));
    return picture;
}

QImage DrawQuad(const TQuad& Points, bool FlipToLonger)
{
    QImage target(60, 60, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter canvas(&target);
    DrawTexturedQuad(canvas, TopRedBottomBlue(), Points, FlipToLonger);
    return target;
}

TEST(Shading, TexturedQuadFlipsOnlyOntoAStrictlyLongerLowerEdge)
{
    // A trapezoid whose lower edge (P2-P3) is longer than its upper (P0-P1).
    const TQuad trapezoid{QPoint(20, 10), QPoint(40, 10), QPoint(50, 40), QPoint(10, 40), QPoint(20, 10)};
    const QImage kept = DrawQuad(trapezoid, false);
    EXPECT_EQ(QColor(kept.pixel(30, 14)), QColor(Qt::red));
    const QImage flipped = DrawQuad(trapezoid, true);
    EXPECT_EQ(QColor(flipped.pixel(30, 36)), QColor(Qt::red)) << "upper edge of the picture on the longer edge";
    EXPECT_EQ(QColor(flipped.pixel(30, 14)), QColor(Qt::blue));

    const TQuad square{QPoint(10, 10), QPoint(40, 10), QPoint(40, 40), QPoint(10, 40), QPoint(10, 10)};
    EXPECT_EQ(QColor(DrawQuad(square, true).pixel(25, 14)), QColor(Qt::red)) << "equal edges never flip";
}

TEST(Shading, TexturedQuadOutlinesInTheTopLeftColourUnderThePicture)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(0, 255, 0));
    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(Qt::black);
    QPainter canvas(&target);
    const TQuad points{QPoint(5, 5), QPoint(25, 5), QPoint(25, 25), QPoint(5, 25), QPoint(5, 5)};
    DrawTexturedQuad(canvas, picture, points, false);
    canvas.end();
    EXPECT_EQ(QColor(target.pixel(25, 15)), QColor(0, 255, 0)) << "the outline's right edge lies outside the picture";
    EXPECT_EQ(QColor(target.pixel(15, 15)), QColor(Qt::white));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
