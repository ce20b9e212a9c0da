#include "app/Themes.h"
#include "rules/GameState.h"
#include "scene/BackBuffer.h"
#include "view3d/Shading.h"
#include "support/FixtureData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

// The pictures made for high-density screens ("@2x"): the same pictures at
// twice the pixels, drawn afresh, read when the frame is dense and mapped
// onto exactly the ground the plain ones cover.

namespace {

QString DataFolder() { return QCoreApplication::applicationDirPath() + "/Data/"; }

QImage Read(const QString& File) { return QImage(DataFolder() + File).convertToFormat(QImage::Format_RGB32); }

// How far, on average per channel, the mean of each 2 x 2 block of Dense
// lies from the plain pixel it stands for.
double MeanBlockDistance(const QImage& Plain, const QImage& Dense)
{
    double sum = 0;
    for (int y = 0; y < Plain.height(); ++y)
        for (int x = 0; x < Plain.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb p = Dense.pixel(2 * x + dx, 2 * y + dy);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            const QRgb q = Plain.pixel(x, y);
            sum += std::abs(r / 4.0 - qRed(q)) + std::abs(g / 4.0 - qGreen(q)) + std::abs(b / 4.0 - qBlue(q));
        }
    return sum / (3.0 * Plain.width() * Plain.height());
}

// The share of 2 x 2 blocks whose four pixels are not all alike: zero for a
// picture that is a plain one with its pixels doubled.
double ShareOfMixedBlocks(const QImage& Dense)
{
    long mixed = 0;
    for (int y = 0; y + 1 < Dense.height(); y += 2)
        for (int x = 0; x + 1 < Dense.width(); x += 2) {
            const QRgb p = Dense.pixel(x, y);
            mixed += p != Dense.pixel(x + 1, y) || p != Dense.pixel(x, y + 1) || p != Dense.pixel(x + 1, y + 1);
        }
    return double(mixed) / ((Dense.width() / 2) * (Dense.height() / 2));
}

TEST(DensePictures, EveryPictureOfWallsFacesBackgroundsBoxesAndTheTabletHasOneDrawnAtTwiceThePixels)
{
    static const struct {
        const char* Name;
        double MaxDistance;   // per channel, block mean against the plain pixel
        bool Outlined;        // the top-left pixel is the outline's colour
    } cases[] = {
        // Grain and noise sampled at half-pixel steps differ a little from
        // the plain pixel's own sample (about 1 here); the check boxes'
        // anti-aliased edges against the cut-out colour differ most (about 3).
        {"start", 3, false},    {"back0", 3, false},    {"back1", 3, false},    {"border1", 3, true},
        {"border2", 3, true},   {"11", 3, true},        {"12", 3, true},        {"13", 3, true},
        {"14", 3, true},        {"15", 3, true},        {"16", 3, true},        {"21", 3, true},
        {"22", 3, true},        {"23", 3, true},        {"24", 3, true},        {"25", 3, true},
        {"26", 3, true},        {"check", 6, false},    {"uncheck", 6, false},  {"stone", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage plain = Read(QString(c.Name) + ".bmp");
        const QImage dense = Read(QString(c.Name) + "@2x.bmp");
        ASSERT_FALSE(plain.isNull());
        ASSERT_EQ(dense.size(), plain.size() * 2);
        EXPECT_LT(MeanBlockDistance(plain, dense), c.MaxDistance) << "the same picture";
        EXPECT_GT(ShareOfMixedBlocks(dense), 0.25) << "drawn at its own pixels, not enlarged";
        if (c.Outlined)
            EXPECT_EQ(dense.pixel(0, 0), plain.pixel(0, 0)) << "the outline keeps its colour";
    }
}

TEST(DensePictures, AChosenPictureWithoutADenseOneIsReadAtItsOwnSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString data = WriteFixtureData(folder.path());
    QImage dense(100, 100, QImage::Format_RGB888);
    dense.fill(QColor(10, 200, 10));
    ASSERT_TRUE(dense.save(data + "back0@2x.bmp", "BMP"));

    static const struct {
        const char* File;
        double FrameRatio;
        QSize Pixels;
        double ReadRatio;
        QSizeF Logical;   // the ground it covers
    } cases[] = {
        // The plain one at ratio 1, whatever lies beside it.
        {"back0.bmp", 1.0, QSize(50, 50), 1.0, QSizeF(50, 50)},
        // The dense one beside it, on the same ground.
        {"back0.bmp", 2.0, QSize(100, 100), 2.0, QSizeF(50, 50)},
        {"back0.bmp", 1.5, QSize(100, 100), 2.0, QSizeF(50, 50)},
        // None beside it: the plain one.
        {"back1.bmp", 2.0, QSize(50, 50), 1.0, QSizeF(50, 50)},
        {"11.bmp", 2.0, QSize(24, 24), 1.0, QSizeF(24, 24)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.File << " at " << c.FrameRatio);
        TGameState state;
        state.DataDir = data;
        state.Frame.PixelRatio = c.FrameRatio;
        QString error;
        const QImage picture = LoadPicture(state.DataDir, state.Frame.PixelRatio, c.File, &error);
        ASSERT_FALSE(picture.isNull()) << qPrintable(error);
        EXPECT_EQ(picture.size(), c.Pixels);
        EXPECT_EQ(picture.devicePixelRatio(), c.ReadRatio);
        EXPECT_EQ(picture.deviceIndependentSize(), c.Logical);
    }
}

// Which pixels of a frame a drawing covers: the frame is filled with a
// colour the pictures do not hold.
QImage Coverage(const QImage& Frame)
{
    QImage mask(Frame.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = 0; y < Frame.height(); ++y)
        for (int x = 0; x < Frame.width(); ++x)
            if (Frame.pixel(x, y) != qRgb(255, 0, 255))
                mask.setPixel(x, y, 1);
    return mask;
}

QImage DrawnAt(double Ratio, const QImage& Picture, const TQuadF& Corners, bool FlipToLonger)
{
    QImage frame = NewFramePicture(120, 100, Ratio);
    frame.fill(qRgb(255, 0, 255));
    QPainter canvas(&frame);
    DrawTexturedQuad(canvas, Picture, Corners, FlipToLonger);
    canvas.end();
    return frame;
}

QImage AtRatio(QImage Picture, double Ratio)
{
    Picture.setDevicePixelRatio(Ratio);
    return Picture;
}

TEST(DensePictures, AMappedDensePictureCoversExactlyTheGroundOfThePlainOne)
{
    // A die face and a wall rim as the game maps them: a parallelogram, and
    // a trapezoid flipped to its longer edge; corners on half pixels.
    const TQuadF face{QPointF(20.5, 10), QPointF(70, 22.5), QPointF(60.5, 71), QPointF(11, 58.5), QPointF(20.5, 10)};
    const TQuadF rim{QPointF(10, 60), QPointF(110, 60), QPointF(100.5, 80.5), QPointF(19.5, 80.5), QPointF(10, 60)};
    static const struct {
        const char* Name;
        const TQuadF* Corners;
        bool Flip;
    } cases[] = {{"11", &face, false}, {"26", &face, false}, {"border1", &rim, true}, {"border2", &face, false}};
    for (double ratio : {2.0, 1.5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Name << " at " << ratio);
            const QImage plain = Read(QString(c.Name) + ".bmp");
            const QImage dense = AtRatio(Read(QString(c.Name) + "@2x.bmp"), 2.0);
            const QImage fromPlain = DrawnAt(ratio, plain, *c.Corners, c.Flip);
            const QImage fromDense = DrawnAt(ratio, dense, *c.Corners, c.Flip);
            EXPECT_TRUE(Coverage(fromPlain) == Coverage(fromDense));
            EXPECT_FALSE(fromPlain == fromDense) << "the dense picture's own pixels show";
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
