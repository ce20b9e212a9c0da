#include "game/Fonts.h"
#include "scene/BackBuffer.h"
#include "scene/MenuScreens.h"
#include "scene/TextCopies.h"
#include "scene/TextOut.h"
#include "support/PlainPictures.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

// A text written in several copies, as the menus emboss theirs, comes out
// as the painter writes each copy one after another, at any ratio; and a
// large text looks the same whatever was written before it.

namespace {

// The three copies of an emboss around (X, Y), Offset pixels apart.
struct TEmboss {
    QString Text;
    int Pixels;   // font size
    int X, Y, Offset;
};

QImage WrittenByThePainter(double Ratio, const TEmboss& Emboss)
{
    QImage frame = TexturedFrame(400, 200, Ratio);
    QPainter canvas(&frame);
    canvas.setFont(GameFontPixels(Emboss.Pixels));
    canvas.setPen(QColor(228, 228, 255));
    TextOut(canvas, Emboss.X - Emboss.Offset, Emboss.Y - Emboss.Offset, Emboss.Text);
    canvas.setPen(QColor(28, 28, 255));
    TextOut(canvas, Emboss.X + Emboss.Offset, Emboss.Y + Emboss.Offset, Emboss.Text);
    canvas.setPen(QColor(128, 128, 255));
    TextOut(canvas, Emboss.X, Emboss.Y, Emboss.Text);
    return frame;
}

QImage WrittenAsCopies(double Ratio, const TEmboss& Emboss)
{
    QImage frame = TexturedFrame(400, 200, Ratio);
    QPainter canvas(&frame);
    canvas.setFont(GameFontPixels(Emboss.Pixels));
    WriteTextCopies(canvas, Emboss.Text,
                    {{QPoint(Emboss.X - Emboss.Offset, Emboss.Y - Emboss.Offset), QColor(228, 228, 255)},
                     {QPoint(Emboss.X + Emboss.Offset, Emboss.Y + Emboss.Offset), QColor(28, 28, 255)},
                     {QPoint(Emboss.X, Emboss.Y), QColor(128, 128, 255)}});
    return frame;
}

// Sizes Qt fills as outlines at every ratio and sizes it takes from its glyph
// cache at some; odd places, which fall between device pixels at 1.25, 1.5
// and 1.75; copies cut by the frame's top and right edges.
TEST(TextCopies, AreThePixelsThePainterWritesCopyAfterCopy)
{
    // Texts no menu writes, so that no picture kept by another test stands
    // in for the painter's.
    const TEmboss cases[] = {
        {"Quintet", 133, 101, 3, 3},   {"Classic games", 53, 37, 61, 2}, {"Choices", 80, 3, 51, 2},
        {"Abouts", 33, 205, 99, 2},    {"Exits", 53, 330, 120, 2},       {"Nexts", 101, 300, 0, 3},
    };
    for (double ratio : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const TEmboss& emboss : cases) {
            // The painter first: a picture kept from before would show what
            // Qt drew then, and Qt's outlines can shift with what it drew
            // in between.
            const QImage painted = WrittenByThePainter(ratio, emboss);
            const QImage copied = WrittenAsCopies(ratio, emboss);
            EXPECT_TRUE(copied == painted) << emboss.Text.toStdString() << " at " << emboss.Pixels << " pixels, ratio "
                                           << ratio;
            // Written again, from whatever was kept of it.
            EXPECT_TRUE(WrittenAsCopies(ratio, emboss) == painted)
                << emboss.Text.toStdString() << " again, at ratio " << ratio;
        }
}

// Qt lays out a large text's outlines a little differently once texts of
// the same font at other sizes were drawn: the menu's title, drawn by the
// painter, changed its edges between the first screen shown and the next.
TEST(TextCopies, TheMenuTitleLooksTheSameOnTheFirstScreenAndEveryLaterOne)
{
    for (double ratio : {1.0, 1.25, 2.0}) {
        auto mainMenu = [ratio](TGameState& State) {
            InitTestState(State);
            State.Frame.PixelRatio = ratio;
            State.Theme.MenuBackground = TexturedFrame(400, 200, ratio).scaled(NewFramePicture(800, 600, ratio).size());
            State.Theme.MenuBackground.setDevicePixelRatio(ratio);
        };
        TGameState state;
        mainMenu(state);
        ComposeMenuFrame(state);
        const QImage firstScreen = state.Frame.BackBuffer.copy();
        // Every other screen, with its captions and lines at other sizes.
        for (int screen = msClassicSetup; screen <= msRecords; ++screen) {
            state.Menu.MenuScreen = std::uint8_t(screen);
            ComposeMenuFrame(state);
        }
        TGameState later;
        mainMenu(later);
        ComposeMenuFrame(later);
        EXPECT_TRUE(later.Frame.BackBuffer == firstScreen) << "ratio " << ratio;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    InstallFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
