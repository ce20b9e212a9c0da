#include "scene/BackBuffer.h"
#include "scene/KeyInput.h"
#include "scene/MenuClick.h"
#include "scene/MenuLayout.h"
#include "scene/MenuScreens.h"
#include "game/Fonts.h"
#include "support/TestState.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

namespace {

class ContinueMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitFontSubstitutes();
        InitTestState(State);
        State.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.MenuBackground.fill(qRgb(200, 190, 170));
    }
    static void InitFontSubstitutes() { InstallFontSubstitutes(); }

    QImage Screen(int MenuScreen, bool Offered)
    {
        State.Menu.MenuScreen = std::uint8_t(MenuScreen);
        State.Menu.ContinueOffered = Offered;
        ComposeMenuFrame(State);
        return State.Frame.BackBuffer.copy();
    }

    TGameState State;
};

// Rows of the picture where Item's text leaves ink: the rows inside its
// rectangle's columns that differ from the background when it is drawn alone.
// The main menu with a saved game, top to bottom, and the texts it shows.
const int MainOrder[] = {miContinue, miClassicGame, miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit};
const char* ItemText(int Item)
{
    static const char* const Texts[] = {"", "", "", "Classic Game", "Professional Game", "Options", "Help", "About",
                                        "Exit", "", "", "", "", "", "Continue", "Records"};
    return Texts[Item];
}

std::pair<int, int> InkRows(TGameState& State, int Item)
{
    const TRect r = MenuLayoutOf(State).Rect(Item);
    QImage alone(800, 600, QImage::Format_RGB32);
    alone.fill(Qt::black);
    QPainter canvas(&alone);
    // Drawn where and as large as the menu drew it, with the emboss on both sides.
    std::vector<QString> texts;
    for (int item : MainOrder)
        texts.push_back(ItemText(item));
    canvas.setFont(GameFont(MainMenuLayout(State.Frame, texts).Points));
    DrawMenuText(QSize(State.Frame.ClientW, State.Frame.ClientH), canvas, ItemText(Item), mpCentredAtY, 0, r.Top, 2);
    canvas.end();
    int top = -1, bottom = -1;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x)
            if (alone.pixel(x, y) != qRgb(0, 0, 0)) {
                if (top < 0)
                    top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

// With a saved game the main menu has eight items: Continue first, then
// the seven as before, at equal steps, inside the window, no two touching and
// none touching the title.
TEST_F(ContinueMenuTest, ContinueComesFirstAndTheItemsStillFitApart)
{
    Screen(msMain, true);
    ASSERT_TRUE(MenuLayoutOf(State).Shown(miContinue));
    std::vector<int> tops;
    for (int item : MainOrder)
        tops.push_back(MenuLayoutOf(State).Rect(item).Top);
    for (std::size_t k = 1; k < tops.size(); ++k)
        EXPECT_EQ(tops[k] - tops[k - 1], tops[1] - tops[0]) << "equal steps";

    // The title's lowest ink.
    QImage title(800, 600, QImage::Format_RGB32);
    title.fill(Qt::black);
    {
        QPainter canvas(&title);
        canvas.setFont(GameFont(100));
        DrawMenuText(QSize(State.Frame.ClientW, State.Frame.ClientH), canvas, "Quintor", mpCentredAtY, 0, 3, 3);
    }
    int titleBottom = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (title.pixel(x, y) != qRgb(0, 0, 0))
                titleBottom = y;

    int above = titleBottom;
    for (int item : MainOrder) {
        SCOPED_TRACE(item);
        const auto [top, bottom] = InkRows(State, item);
        EXPECT_GT(top, above) << "clear of what stands above it";
        EXPECT_LT(bottom, State.Frame.ClientH);
        EXPECT_LE(MenuLayoutOf(State).Rect(item).Bottom, State.Frame.ClientH);
        above = bottom;
    }
}

// Without a saved game the main menu is the one it always was, and every
// other screen is the same with or without one.
TEST_F(ContinueMenuTest, WithoutASaveTheMenuIsAsBeforeAndOtherScreensNeverChange)
{
    Screen(msMain, false);
    EXPECT_FALSE(MenuLayoutOf(State).Shown(miContinue));
    // "Classic Game" is the first item, as it always was.
    for (int item : {miProfessionalGame, miRecords, miOptions, miHelp, miAbout, miExit})
        EXPECT_LT(MenuLayoutOf(State).Rect(miClassicGame).Top, MenuLayoutOf(State).Rect(item).Top) << item;
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), 400, 20 + MenuLayoutOf(State).Rect(miClassicGame).Top).Command, TMenuCommand::ShowScreen);

    for (int screen : {msClassicSetup, msProfessionalSetup, msOptions, msAbout}) {
        SCOPED_TRACE(screen);
        const QImage without = Screen(screen, false);
        const QImage with = Screen(screen, true);
        EXPECT_EQ(with, without);
        EXPECT_FALSE(MenuLayoutOf(State).Shown(miContinue));
    }
    // The kept frame follows the save coming and going. Compared below the
    // title: Qt may smooth the title's large glyphs a little differently
    // the first time it draws them in a process.
    const QRect items(0, 160, 800, 440);
    const QImage plain = Screen(msMain, false).copy(items);
    const QImage offered = Screen(msMain, true).copy(items);
    EXPECT_NE(plain, offered);
    EXPECT_EQ(Screen(msMain, false).copy(items), plain);
}

// A click on Continue, or Enter on it, asks the window to continue.
TEST_F(ContinueMenuTest, ContinueIsReachedByClickAndKeys)
{
    Screen(msMain, true);
    const TRect r = MenuLayoutOf(State).Rect(miContinue);
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2).Command, TMenuCommand::ContinueGame);

    // Down from nothing lit lights the top item, Continue; Enter takes it.
    State.Timers.ScrTimer.Enabled = true;
    EXPECT_TRUE(KeyPress(State, TGameKey::Down).Used);
    EXPECT_EQ(State.Input.KeyMenuItem, miContinue);
    EXPECT_EQ(KeyPress(State, TGameKey::Enter).Menu.Command, TMenuCommand::ContinueGame);

    Screen(msMain, false);
    EXPECT_NE(MenuClick(MenuLayoutOf(State), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2).Command, TMenuCommand::ContinueGame);
    State.Input.KeyMenuItem = 0;
    KeyPress(State, TGameKey::Down);
    EXPECT_EQ(State.Input.KeyMenuItem, miClassicGame) << "without a save the walk starts where it did";
}

// The items are measured once and their sizes kept. With a saved game the
// main menu's texts shrink to fit one more: each item must still be as wide
// and as tall as its text in its own size on the frame's device, whichever
// layout was made before it, and at any ratio.
TEST_F(ContinueMenuTest, EveryItemIsAsLargeAsItsTextWhicheverMenuCameBefore)
{
    std::vector<int> sizes;
    for (const double ratio : {1.0, 1.5, 2.0}) {
        State.Frame.BackBuffer = NewFramePicture(State.Frame.ClientW, State.Frame.ClientH, ratio);
        for (const bool offered : {false, true, false, true}) {
            State.Menu.MenuScreen = msMain;
            State.Menu.ContinueOffered = offered;
            const TMenuLayout layout = MenuLayoutOf(State);
            for (int item : MainOrder) {
                if (!layout.Shown(item))
                    continue;
                const TMenuItemPlace& place = layout.Items[item];
                const QFontMetrics metrics(GameFont(place.Points), &State.Frame.BackBuffer);
                EXPECT_EQ(place.Rect.Right - place.Rect.Left, metrics.horizontalAdvance(place.Text))
                    << qPrintable(place.Text) << ", ratio " << ratio << (offered ? ", with Continue" : "");
                EXPECT_EQ(place.Rect.Bottom - place.Rect.Top, metrics.height()) << qPrintable(place.Text);
            }
            sizes.push_back(layout.Items[miExit].Points);
        }
    }
    ASSERT_FALSE(sizes.empty());
    EXPECT_NE(sizes[0], sizes[1]) << "the menu with Continue is written smaller";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
