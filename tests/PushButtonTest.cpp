#include "controls/PushButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>

#include <cstdlib>
#include <string>

namespace {

constexpr int ButtonWidth = 105;
constexpr int ButtonHeight = 33;
// The gradient rows next to the bevel are sampled half a pixel inside the
// gradient's ends, so they may stray a little from the end colours.
constexpr int GradientTolerance = 6;

bool Near(QRgb Pixel, TColor Expected, int Tolerance)
{
    const QColor expected = ToQColor(Expected);
    return std::abs(qRed(Pixel) - expected.red()) <= Tolerance
        && std::abs(qGreen(Pixel) - expected.green()) <= Tolerance
        && std::abs(qBlue(Pixel) - expected.blue()) <= Tolerance;
}

::testing::AssertionResult PixelIs(const QImage& Shot, int X, int Y, TColor Expected, int Tolerance = 0)
{
    const QRgb pixel = Shot.pixel(X, Y);
    if (Near(pixel, Expected, Tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << X << ", " << Y << ") is " << std::hex << (pixel & 0xFFFFFF)
                                         << " (#RRGGBB), expected $" << Expected << " ($BBGGRR)";
}

QImage Shot(TPushButton& Button) { return Button.grab().toImage().convertToFormat(QImage::Format_RGB32); }

void SendEnter(QWidget& Target)
{
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(Target.mapToGlobal(QPoint(5, 5))));
    QCoreApplication::sendEvent(&Target, &event);
}

// Puts the button into one of its four states.
void Enter(TPushButton& Button, TPushButton::TState State)
{
    switch (State) {
    case TPushButton::bsNormal: break;
    case TPushButton::bsOver: SendEnter(Button); break;
    case TPushButton::bsDown: Button.setDown(true); break;
    case TPushButton::bsDisabled: Button.setEnabled(false); break;
    }
}

struct SchemeCase {
    const char* Name;
    TButtonScheme Scheme;
    TPushButton::TState State;
    TColor Face, Grad, Light, Dark, Border;
};

// The scheme colours as the two themes define them, $BBGGRR.
const SchemeCase SchemeCases[] = {
    {"SunNormal", csNeoSun, TPushButton::bsNormal, 0xF0FFFF, 0x20D8F9, 0xF2FFFF, 0x00BBBB, 0x006464},
    {"SunOver", csNeoSun, TPushButton::bsOver, 0xD5FCFF, 0x05BCDC, 0xCCFFFF, 0x00A6A6, 0x006464},
    {"SunDown", csNeoSun, TPushButton::bsDown, 0x05D1F5, 0x66F0FB, 0x008484, 0x66F3FF, 0x006464},
    {"SunDisabled", csNeoSun, TPushButton::bsDisabled, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF, 0xD2D2D2, 0x808080},
    {"SilverNormal", csNeoSilver, TPushButton::bsNormal, 0xF3F3F3, 0xBCBCBC, 0xF7F7F7, 0xA7A7A7, 0x626262},
    {"SilverOver", csNeoSilver, TPushButton::bsOver, 0xF0F0F0, 0xA6A6A6, 0xEEEEEE, 0xA2A2A2, 0x757575},
    {"SilverDown", csNeoSilver, TPushButton::bsDown, 0xCACACA, 0xDADADA, 0x7C7C7C, 0xE9E9E9, 0x4E4E4E},
    {"SilverDisabled", csNeoSilver, TPushButton::bsDisabled, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF, 0xD2D2D2, 0x808080},
};

class PushButtonScheme : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(PushButtonScheme, PaintsTheStateColoursOfTheScheme)
{
    const SchemeCase& c = GetParam();
    // No caption: the face is sampled where the caption would be.
    TPushButton button;
    button.resize(ButtonWidth, ButtonHeight);
    button.SetScheme(c.Scheme);
    Enter(button, c.State);
    ASSERT_EQ(button.State(), c.State);

    const QImage shot = Shot(button);
    const int middle = ButtonWidth / 2;
    const int w = ButtonWidth, h = ButtonHeight;
    EXPECT_TRUE(PixelIs(shot, middle, 0, c.Border)) << "top border";
    EXPECT_TRUE(PixelIs(shot, 0, h / 2, c.Border)) << "left border";
    EXPECT_TRUE(PixelIs(shot, middle, h - 1, c.Border)) << "bottom border";
    EXPECT_TRUE(PixelIs(shot, w - 1, h / 2, c.Border)) << "right border";
    EXPECT_TRUE(PixelIs(shot, middle, 1, c.Light)) << "top bevel";
    EXPECT_TRUE(PixelIs(shot, 1, h / 2, c.Light)) << "left bevel";
    EXPECT_TRUE(PixelIs(shot, middle, h - 2, c.Dark)) << "bottom bevel";
    EXPECT_TRUE(PixelIs(shot, w - 2, h / 2, c.Dark)) << "right bevel";
    EXPECT_TRUE(PixelIs(shot, middle, 2, c.Face, GradientTolerance)) << "top of the face";
    EXPECT_TRUE(PixelIs(shot, middle, h - 3, c.Grad, GradientTolerance)) << "bottom of the face";
}

INSTANTIATE_TEST_SUITE_P(Cases, PushButtonScheme, ::testing::ValuesIn(SchemeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A button with nothing left to do looks disabled in either scheme, under
// the mouse or pressed as well, yet stays enabled: it takes the focus and the
// click, so that its action can say why nothing happens.
TEST(PushButton, AnUnavailableButtonLooksDisabledYetTakesTheFocusAndTheClick)
{
    for (const TButtonScheme scheme : {csNeoSun, csNeoSilver}) {
        TPushButton disabled(QStringLiteral("Roll Again"));
        disabled.resize(ButtonWidth, ButtonHeight);
        disabled.SetScheme(scheme);
        disabled.setEnabled(false);
        const QImage disabledLook = Shot(disabled);

        TPushButton button(QStringLiteral("Roll Again"));
        button.resize(ButtonWidth, ButtonHeight);
        button.SetScheme(scheme);
        const QImage usual = Shot(button);
        int clicks = 0;
        QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
        button.SetUnavailable(true);
        for (const TPushButton::TState state : {TPushButton::bsNormal, TPushButton::bsOver, TPushButton::bsDown}) {
            Enter(button, state);
            EXPECT_EQ(button.State(), TPushButton::bsDisabled) << "scheme " << scheme << ", state " << state;
            EXPECT_TRUE(Shot(button) == disabledLook) << "scheme " << scheme << ", state " << state;
        }
        button.setDown(false);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_NE(button.focusPolicy(), Qt::NoFocus);
        button.click();
        EXPECT_EQ(clicks, 1) << "the click still arrives";

        button.SetUnavailable(false);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        EXPECT_EQ(button.State(), TPushButton::bsNormal);
        EXPECT_TRUE(Shot(button) == usual) << "and it looks as ever once there is something to do";
    }
}

TEST(PushButton, SwitchingTheSchemeRepaintsInTheNewColours)
{
    TPushButton button(QStringLiteral("End Game"));
    button.resize(ButtonWidth, ButtonHeight);
    EXPECT_EQ(button.Scheme(), csNeoSun);
    EXPECT_TRUE(PixelIs(Shot(button), ButtonWidth / 2, 0, 0x006464));
    button.SetScheme(csNeoSilver);
    EXPECT_TRUE(PixelIs(Shot(button), ButtonWidth / 2, 0, 0x626262));
    button.SetScheme(csNeoSun);
    EXPECT_TRUE(PixelIs(Shot(button), ButtonWidth / 2, 0, 0x006464));
}

int DarkPixelsInside(const QImage& Shot, TColor Text)
{
    int count = 0;
    // Inside the bevel, where only the face and the caption are drawn.
    for (int y = 3; y < Shot.height() - 3; ++y)
        for (int x = 3; x < Shot.width() - 3; ++x)
            if (Near(Shot.pixel(x, y), Text, 40))
                ++count;
    return count;
}

TEST(PushButton, DrawsItsCaptionCentredInTheTextColour)
{
    TPushButton button(QStringLiteral("Roll Again"));
    button.resize(ButtonWidth, ButtonHeight);
    TPushButton blank;
    blank.resize(ButtonWidth, ButtonHeight);

    const QImage shot = Shot(button);
    EXPECT_EQ(DarkPixelsInside(Shot(blank), 0x000000), 0);
    EXPECT_GT(DarkPixelsInside(shot, 0x000000), 50);

    // Centred: the caption's ink is balanced about the middle column.
    long sumX = 0;
    int inked = 0;
    for (int y = 3; y < ButtonHeight - 3; ++y)
        for (int x = 3; x < ButtonWidth - 3; ++x)
            if (Near(shot.pixel(x, y), 0x000000, 40)) {
                sumX += x;
                ++inked;
            }
    ASSERT_GT(inked, 0);
    EXPECT_NEAR(double(sumX) / inked, ButtonWidth / 2.0, 8.0);

    button.setEnabled(false);
    EXPECT_EQ(DarkPixelsInside(Shot(button), 0x000000), 0) << "a disabled caption is grey";
    EXPECT_GT(DarkPixelsInside(Shot(button), 0x808080), 20);
}

TEST(PushButton, UsesTheGameFontAtNineteenPixels)
{
    TPushButton button(QStringLiteral("Roll Again"));
    EXPECT_EQ(button.font().pixelSize(), 19);
    EXPECT_EQ(button.font().family(), QStringLiteral("Harlow Solid Italic"));
}

TEST(PushButton, ShowsTheFocusRectangleOnlyWhenFocused)
{
    QWidget window;
    window.resize(200, 100);
    auto* button = new TPushButton(QString(), &window);
    button->resize(ButtonWidth, ButtonHeight);
    button->SetScheme(csNeoSilver);
    window.show();
    QApplication::setActiveWindow(&window);
    // The window hands its first focusable child the focus when it activates.
    button->clearFocus();

    auto focusPixelsOnRow = [&] {
        const QImage shot = Shot(*button);
        int count = 0;
        for (int x = 0; x < ButtonWidth; ++x)
            if (Near(shot.pixel(x, 3), 0xADADAD, 0))
                ++count;
        return count;
    };
    EXPECT_EQ(focusPixelsOnRow(), 0);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    EXPECT_GT(focusPixelsOnRow(), ButtonWidth / 4);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
