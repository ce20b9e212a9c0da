#include "app/MainForm.h"
#include "controls/PushButton.h"
#include "rules/GameFlow.h"
#include "support/FixtureData.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

// The whole application at twice the size, as a 200 % window or a desktop
// scaled for a high-density screen makes it. Qt reads the factor when the
// application object is made, so it is set before main.
namespace {
const bool ScaledTwice = [] {
    qputenv("QT_SCALE_FACTOR", QByteArray("2"));
    return true;
}();

QImage Pixels(QImage Picture)
{
    Picture.setDevicePixelRatio(1.0);
    return Picture.convertToFormat(QImage::Format_RGB32);
}

class ScaledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ScaledTwice);
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = WriteFixtureData(Data.path());
        Form->SettingsPath = Config.filePath("Quintor.ini");
        Form->ReportError = [this](const QString& Message) { Errors << Message; };
        Form->show();
        Form->FormActivate();
        ASSERT_FALSE(Form->StartUpFailed()) << qPrintable(Errors.join('\n'));
    }
    QTemporaryDir Config, Data;
    QStringList Errors;
    std::unique_ptr<TMainForm> Form;
};

TEST_F(ScaledWindow, KeepsItsLogicalSizeAndComposesAtTheDevicesDensity)
{
    EXPECT_EQ(Form->size(), QSize(800, 600)) << "the game's coordinates stay 800 x 600";
    EXPECT_DOUBLE_EQ(Form->devicePixelRatioF(), 2.0);
    EXPECT_DOUBLE_EQ(Form->State.PixelRatio, 2.0);
    EXPECT_EQ(Form->State.BackBuffer.size(), QSize(1600, 1200));
}

TEST_F(ScaledWindow, ShowsTheFramePixelForPixel)
{
    Form->RunMenuTick();
    const QPixmap menu = Form->grab();
    EXPECT_EQ(menu.size(), QSize(1600, 1200));
    EXPECT_TRUE(Pixels(menu.toImage()) == Pixels(Form->State.BackBuffer)) << "the main menu";

    TGameSetup setup;
    StartGame(Form->State, setup);
    for (int tick = 0; tick < 5; ++tick)
        Form->GameTimerTimer();
    // The push buttons are child windows over the frame; the rest of the
    // window is the frame.
    QImage shown = Pixels(Form->grab().toImage());
    QImage frame = Pixels(Form->State.BackBuffer);
    ASSERT_EQ(shown.size(), frame.size());
    for (const QWidget* button : {static_cast<QWidget*>(Form->RollAgain), static_cast<QWidget*>(Form->EndGame)}) {
        const QRect covered(button->geometry().topLeft() * 2, button->geometry().size() * 2);
        for (QImage* picture : {&shown, &frame}) {
            QPainter blank(picture);
            blank.fillRect(covered, Qt::black);
        }
    }
    EXPECT_TRUE(shown == frame) << "the tray";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
