#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "rules/GameFlow.h"
#include "scene/ShownFrame.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

// A window moved to a screen of another density: the frame and everything
// it is drawn from are made again at the new device pixel ratio. The
// offscreen screen has ratio 1; the window is told of another one directly.

namespace {

class DensityChange : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = QCoreApplication::applicationDirPath() + "/Data/";
        Form->SettingsPath = Config.filePath("Quintor.ini");
        Form->ReportError = [this](const QString& Message) { Errors << Message; };
        Form->show();
        Form->FormActivate();
        ASSERT_FALSE(Form->StartUpFailed()) << qPrintable(Errors.join('\n'));
        ASSERT_DOUBLE_EQ(Form->State.Frame.PixelRatio, 1.0);
    }
    void TearDown() override { EXPECT_TRUE(Errors.isEmpty()) << qPrintable(Errors.join('\n')); }

    // The screen change as Qt delivers it to the window.
    void TellScreenChanged()
    {
        QEvent change(QEvent::ScreenChangeInternal);
        QCoreApplication::sendEvent(Form.get(), &change);
    }

    QTemporaryDir Config;
    QStringList Errors;
    std::unique_ptr<TMainForm> Form;
};

TEST_F(DensityChange, EveryPictureIsMadeAgainAtTheNewRatio)
{
    Form->RecomposeAtRatio(2.0);
    const TGameState& state = Form->State;
    EXPECT_EQ(state.Frame.BackBuffer.size(), QSize(1600, 1200));
    EXPECT_DOUBLE_EQ(state.Frame.BackBuffer.devicePixelRatio(), 2.0);
    for (const QImage* full : {&state.Theme.BackgroundBitmap, &state.Theme.MenuBackground}) {
        EXPECT_EQ(full->size(), QSize(1600, 1200));
        EXPECT_DOUBLE_EQ(full->devicePixelRatio(), 2.0);
    }
    // The dense pictures of the data, on the same ground.
    EXPECT_EQ(state.Theme.FaceBitmaps[1].size(), QSize(128, 128));
    EXPECT_EQ(state.Theme.FaceBitmaps[1].deviceIndependentSize(), QSizeF(64, 64));
    EXPECT_EQ(state.Theme.WallBitmap.size(), QSize(1024, 128));
    EXPECT_EQ(state.Theme.ScoreSheetBitmap.size(), QSize(416, 666));
    EXPECT_EQ(Form->WindowSizeBtn[0]->UpBitmap().size(), QSize(50, 50));
    EXPECT_EQ(Form->ShadowBtn->DownBitmap().size(), QSize(50, 50));
    // The menu screen is drawn at once.
    EXPECT_FALSE(state.Frame.BackBuffer.pixelColor(800, 50) == QColor(Qt::black));
}

TEST_F(DensityChange, BackAtRatioOneTheFramesAreTheFirstOnes)
{
    // Qt draws a glyph a little differently the first time it meets it:
    // meet both screens' glyphs before keeping their frames.
    auto show = [this](TMenuScreen Screen) {
        Form->State.Menu.MenuScreen = Screen;
        Form->RunMenuTick();
        return Form->State.Frame.BackBuffer.copy();
    };
    show(msOptions);
    const QImage menu = show(msMain);
    const QImage options = show(msOptions);

    Form->RecomposeAtRatio(2.0);
    ASSERT_EQ(Form->State.Frame.BackBuffer.size(), QSize(1600, 1200));
    // The screen this window is on has ratio 1: told of a change, the window
    // goes back to it.
    TellScreenChanged();
    EXPECT_DOUBLE_EQ(Form->State.Frame.PixelRatio, 1.0);
    EXPECT_EQ(Form->State.Frame.BackBuffer.size(), QSize(800, 600));
    EXPECT_TRUE(show(msMain) == menu);
    // The small captions of the options come out of Qt's glyph cache, which
    // after text drawn at another density may shade a glyph's edge a few
    // levels apart; nothing else may differ.
    const QImage again = show(msOptions);
    ASSERT_EQ(again.size(), options.size());
    int largest = 0;
    for (int y = 0; y < again.height(); ++y)
        for (int x = 0; x < again.width(); ++x) {
            const QRgb a = again.pixel(x, y), b = options.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(largest, 8);
    EXPECT_EQ(Form->WindowSizeBtn[0]->UpBitmap().size(), QSize(25, 25));
}

TEST_F(DensityChange, AGameInProgressGoesOnAtTheNewRatio)
{
    TGameSetup setup;
    StartGame(Form->State, setup);
    for (int tick = 0; tick < 3; ++tick)
        Form->GameTimerTimer();
    const int player = Form->State.Play.CurrentPlayer;

    Form->RecomposeAtRatio(1.5);
    EXPECT_EQ(Form->State.Frame.BackBuffer.size(), QSize(1200, 900));
    EXPECT_EQ(Form->State.Play.CurrentPlayer, player) << "the game is the same game";
    EXPECT_TRUE(Form->GameTimer.isActive());
    for (int tick = 0; tick < 3; ++tick)
        Form->GameTimerTimer();
    // The tray frame is whole at once: the very frame drawn from scratch.
    const QImage shown = Form->State.Frame.BackBuffer.copy();
    Form->State.Caches.ShownFrame.reset();
    Form->GameTimerTimer();
    EXPECT_TRUE(Form->State.Frame.BackBuffer == shown);
    EXPECT_EQ(Form->State.Frame.BackBuffer.size(), QSize(1200, 900));
    // Told of a screen change to the ratio it already has: nothing to do.
    TellScreenChanged();
    EXPECT_DOUBLE_EQ(Form->State.Frame.PixelRatio, 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
