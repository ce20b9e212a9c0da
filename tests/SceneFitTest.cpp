#include "scene/SceneFit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SceneFit, PlacesTheSceneAsLargeAsTheWindowHoldsCentredBetweenBands)
{
    static const struct {
        QSize Window;
        double DeviceRatio;
        double Ratio;
        QSize Scene;
        QPoint Offset;
    } cases[] = {
        {{800, 600}, 1.0, 1.0, {800, 600}, {0, 0}},
        {{1600, 1200}, 1.0, 2.0, {1600, 1200}, {0, 0}},
        {{800, 600}, 2.0, 2.0, {1600, 1200}, {0, 0}},        // a dense screen
        {{1200, 900}, 1.0, 1.5, {1200, 900}, {0, 0}},
        {{1111, 777}, 1.0, 777 / 600.0, {1036, 777}, {37, 0}},
        {{900, 1001}, 1.0, 900 / 800.0, {900, 675}, {0, 163}},
        {{1920, 1181}, 1.0, 1181 / 600.0, {1575, 1181}, {172, 0}},   // maximised under a title bar
        {{1000, 700}, 1.5, 1050 / 600.0, {1400, 1050}, {50, 0}},
    };
    for (const auto& c : cases) {
        const TSceneFit fit = FitScene(c.Window, c.DeviceRatio, 800, 600);
        SCOPED_TRACE(testing::Message() << c.Window.width() << "x" << c.Window.height() << " at " << c.DeviceRatio);
        EXPECT_NEAR(fit.Ratio, c.Ratio, 1e-12);
        EXPECT_EQ(fit.Scene, c.Scene);
        EXPECT_EQ(fit.Offset, c.Offset);
        EXPECT_DOUBLE_EQ(fit.WindowScale(), fit.Ratio / c.DeviceRatio);
    }
}

// Over many sizes: the frame composed at the fit's ratio never spills over
// the window's device pixels, fills it one way, and sits in the middle.
TEST(SceneFit, NeverSpillsOverTheWindowAndFillsItOneWay)
{
    for (double device : {1.0, 1.25, 2.0})
        for (int w = 800; w <= 2000; w += 37)
            for (int h = 600; h <= 1500; h += 41) {
                const TSceneFit fit = FitScene({w, h}, device, 800, 600);
                const int deviceW = int(std::lround(w * device)), deviceH = int(std::lround(h * device));
                const QSize frame(int(std::ceil(800 * fit.Ratio)), int(std::ceil(600 * fit.Ratio)));
                ASSERT_EQ(frame, fit.Scene) << w << "x" << h;
                ASSERT_LE(fit.Offset.x() + fit.Scene.width(), deviceW) << w << "x" << h << " at " << device;
                ASSERT_LE(fit.Offset.y() + fit.Scene.height(), deviceH) << w << "x" << h << " at " << device;
                ASSERT_TRUE(deviceW - fit.Scene.width() <= 1 || deviceH - fit.Scene.height() <= 1) << w << "x" << h;
                ASSERT_LE(std::abs(2 * fit.Offset.x() + fit.Scene.width() - deviceW), 1) << w << "x" << h;
                ASSERT_LE(std::abs(2 * fit.Offset.y() + fit.Scene.height() - deviceH), 1) << w << "x" << h;
            }
}

// The mouse: the window point at the middle of any scene pixel's device
// pixels is that scene pixel; a band gives a point outside the scene.
TEST(SceneFit, TheMouseReachesTheScenePixelTheWindowShowsUnderIt)
{
    for (const QSize window : {QSize(800, 600), QSize(1111, 777), QSize(900, 1001), QSize(1920, 1181)}) {
        const TSceneFit fit = FitScene(window, 1.0, 800, 600);
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 11) {
                const QPointF shown = (QPointF(x, y) + QPointF(0.5, 0.5)) * fit.Ratio + QPointF(fit.Offset);
                ASSERT_EQ(fit.ToScene(shown), QPoint(x, y)) << window.width() << ": " << x << "," << y;
            }
        if (fit.Offset.x() > 0) {
            EXPECT_LT(fit.ToScene(QPointF(0, 300)).x(), 0) << "the band left of the scene";
            EXPECT_GE(fit.ToScene(QPointF(window.width() - 1, 300)).x(), 800) << "the band right of it";
        }
        if (fit.Offset.y() > 0)
            EXPECT_LT(fit.ToScene(QPointF(400, 0)).y(), 0) << "the band above";
    }
    // One device pixel to a scene pixel: the event's own coordinates.
    const TSceneFit plain = FitScene({800, 600}, 1.0, 800, 600);
    for (const QPointF at : {QPointF(0, 0), QPointF(123, 456), QPointF(799, 599)})
        EXPECT_EQ(plain.ToScene(at), at.toPoint());
}

// A repaint of a changed part of the scene covers every window pixel that
// shows it; controls of one size in the scene keep one size in the window.
TEST(SceneFit, ChangedAreasAreRepaintedWholeAndControlsKeepTheirSize)
{
    const TSceneFit fit = FitScene({1111, 777}, 1.0, 800, 600);
    for (const QRect scene : {QRect(0, 0, 1, 1), QRect(17, 23, 40, 9), QRect(799, 599, 1, 1)}) {
        const QRect window = fit.ToWindow(scene);
        const double left = scene.left() * fit.Ratio + fit.Offset.x();
        const double right = (scene.right() + 1) * fit.Ratio + fit.Offset.x();
        EXPECT_LE(window.left(), std::floor(left));
        EXPECT_GE(window.right() + 1, std::ceil(right));
        EXPECT_LE(window.width(), std::ceil(right) - std::floor(left) + 1);
    }
    const QSize box = fit.ControlRect(QRect(208, 184, 25, 25)).size();
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(fit.ControlRect(QRect(208, 144 + 40 * row, 25, 25)).size(), box);
        EXPECT_EQ(fit.ControlRect(QRect(512, 144 + 40 * row, 25, 25)).size(), box);
    }
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
