#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "rules/GameFlow.h"
#include "support/FixtureData.h"

#include <QApplication>
#include <QBitmap>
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
    EXPECT_DOUBLE_EQ(Form->State.Frame.PixelRatio, 2.0);
    EXPECT_EQ(Form->State.Frame.BackBuffer.size(), QSize(1600, 1200));
}

TEST_F(ScaledWindow, ShowsTheFramePixelForPixel)
{
    Form->RunMenuTick();
    const QPixmap menu = Form->grab();
    EXPECT_EQ(menu.size(), QSize(1600, 1200));
    EXPECT_TRUE(Pixels(menu.toImage()) == Pixels(Form->State.Frame.BackBuffer)) << "the main menu";

    TGameSetup setup;
    StartGame(Form->State, setup);
    for (int tick = 0; tick < 5; ++tick)
        Form->GameTimerTimer();
    // The push buttons are child windows over the frame; the rest of the
    // window is the frame.
    QImage shown = Pixels(Form->grab().toImage());
    QImage frame = Pixels(Form->State.Frame.BackBuffer);
    ASSERT_EQ(shown.size(), frame.size());
    for (const QWidget* button : {static_cast<QWidget*>(Form->RollAgain), static_cast<QWidget*>(Form->EndGame),
                                  static_cast<QWidget*>(Form->Advice)}) {
        const QRect covered(button->geometry().topLeft() * 2, button->geometry().size() * 2);
        for (QImage* picture : {&shown, &frame}) {
            QPainter blank(picture);
            blank.fillRect(covered, Qt::black);
        }
    }
    EXPECT_TRUE(shown == frame) << "the tray";
}

// A check box on a dense screen composes its face at the screen's pixels
// from a dense picture, while its shape, like every coordinate of the
// window, stays in widget pixels.
TEST(ScaledCheckBox, ShowsItsDensePicturePixelForPixelAndKeepsItsShapeInWidgetPixels)
{
    const QString data = QCoreApplication::applicationDirPath() + "/Data/";
    const QImage plain = QImage(data + "uncheck.bmp").convertToFormat(QImage::Format_RGB32);
    QImage dense = QImage(data + "uncheck@2x.bmp").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(dense.size(), QSize(50, 50));
    dense.setDevicePixelRatio(2.0);
    const QRgb cutOut = qRgb(255, 0, 255);

    QWidget window;
    window.resize(100, 100);
    auto* box = new TImageButton(&window);
    box->setGeometry(10, 10, 25, 25);
    box->SetTransparentColor(RGB(255, 0, 255));
    box->SetNoneBitmap(dense);
    box->SetUpBitmap(dense);
    window.show();
    ASSERT_DOUBLE_EQ(box->devicePixelRatioF(), 2.0);

    const QImage face = box->ComposedImage();
    ASSERT_EQ(face.size(), QSize(50, 50));
    int shown = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x)
            if ((dense.pixel(x, y) | 0xFF000000u) != cutOut) {
                ASSERT_EQ(face.pixel(x, y), dense.pixel(x, y) | 0xFF000000u) << x << "," << y;
                ++shown;
            }
    EXPECT_GT(shown, 50 * 50 / 2);

    // The shape of the plain box, up to its cut edge.
    const QRegion plainShape(QBitmap::fromImage(plain.createMaskFromColor(cutOut, Qt::MaskInColor)));
    const QRegion shape = box->mask();
    EXPECT_TRUE(QRect(0, 0, 25, 25).contains(shape.boundingRect()));
    long differing = 0;
    for (const QRect& r : shape.xored(plainShape))
        differing += long(r.width()) * r.height();
    EXPECT_LT(differing, 25 * 25 / 10);
    EXPECT_GT(shape.rectCount(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
