#include "dice/Dice.h"
#include "rules/GameState.h"
#include "support/TestState.h"
#include "view3d/Camera.h"

#include <QGuiApplication>
#include <QTransform>
#include <gtest/gtest.h>

#include <cmath>

// Polygons on a frame with more than one device pixel to a client pixel have
// their corners at the frame's own pixels; the game's own answers keep to
// client pixels.

namespace {

TEST(DeviceCorners, DrawnCornersAreTheGamesPixelsAtRatioOneAndTheNearestDevicePixelAbove)
{
    TCameraView camera{0.3, -1.1, 0.8, 800, 600, -300};
    int finer = 0;
    for (int i = 0; i < 400; ++i) {
        const double x = -330 + 1.7 * i, y = -300 + 0.37 * i, z = 310 - 1.55 * i;
        const QPoint pixel = ProjectPoint(camera, x, y, z);
        EXPECT_EQ(ProjectPointAt(camera, x, y, z, 1.0), QPointF(pixel));
        for (double ratio : {1.5, 2.0}) {
            const QPointF at = ProjectPointAt(camera, x, y, z, ratio);
            // On a device pixel: a whole number of device pixels from the origin.
            EXPECT_NEAR(at.x() * ratio, std::nearbyint(at.x() * ratio), 1e-9);
            EXPECT_NEAR(at.y() * ratio, std::nearbyint(at.y() * ratio), 1e-9);
            // The same point: within half a client and half a device pixel.
            EXPECT_LE(std::abs(at.x() - pixel.x()), 0.5 + 0.5 / ratio);
            EXPECT_LE(std::abs(at.y() - pixel.y()), 0.5 + 0.5 / ratio);
            finer += at != QPointF(pixel) ? 1 : 0;
        }
    }
    EXPECT_GT(finer, 200) << "most points fall between client pixels";
}

TEST(DeviceCorners, AShadowAtRatioTwoHasEdgesBetweenClientPixelsAndCoversTheSameFloor)
{
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host);
    TDice die;
    die.SetPosition({37, -200, 51});
    const std::optional<QRegion> plain = die.ShadowRegion(SceneView(state), 1.0);
    const std::optional<QRegion> dense = die.ShadowRegion(SceneView(state), 2.0);
    ASSERT_TRUE(plain && dense);
    // Device pixels at odd places: edges a client pixel would not allow.
    int oddEdges = 0;
    for (const QRect& band : *dense)
        oddEdges += (band.left() % 2 != 0) + (band.top() % 2 != 0) + ((band.right() + 1) % 2 != 0);
    EXPECT_GT(oddEdges, 0);
    // The same floor, up to the width of an edge.
    const QRegion doubled = QTransform::fromScale(2, 2).map(*plain);
    const QRegion differing = doubled.xored(*dense);
    long differingPixels = 0, densePixels = 0;
    for (const QRect& r : differing)
        differingPixels += long(r.width()) * r.height();
    for (const QRect& r : *dense)
        densePixels += long(r.width()) * r.height();
    EXPECT_GT(densePixels, 1000);
    EXPECT_LT(differingPixels, densePixels / 5);

    TShadowFill fill{*dense, Qt::black, 2.0};
    EXPECT_TRUE(fill.Bounds().contains(plain->boundingRect())) << "the client pixels it touches";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
