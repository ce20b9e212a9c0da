/*
 * Checks that menu text lands where its placement mode says, that each screen shows its own items,
 * that a screen redrawn from the kept frame equals the first drawing, and that clicks become the
 * right commands. DrawMenuScreen reads MenuScreen and leaves the Shown flags and MenuRects in
 * State.Menu, and MenuClick tests a point against them. A screen must therefore be drawn before it
 * is clicked.
 */
#include "scene/MenuScreens.h"
#include "scene/MenuClick.h"
#include "support/TestState.h"

#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so a screen number or flag set in State by one
// test can't reach the next.
class MenuScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        State.Theme.MenuBackground = QImage(800, 600, QImage::Format_RGB32);
        State.Theme.MenuBackground.fill(qRgb(200, 190, 170));
    }
    TGameState State;
};

TEST_F(MenuScreensTest, MenuTextIsPlacedByItsMode)
{
    QImage frame(800, 600, QImage::Format_RGB32);
    QPainter canvas(&frame);
    // The corner modes ignore the zero coordinates and keep a margin of 20 pixels, so on this 800
    // by 600 frame Back ends at y 580 and Start Game at x 780.
    const TRect back = DrawMenuText(State.Frame, canvas, "Back", mpBottomLeft, 0, 0, 2);
    EXPECT_EQ(back.Left, 20);
    EXPECT_EQ(back.Bottom, 600 - 20);
    const TRect start = DrawMenuText(State.Frame, canvas, "Start Game", mpBottomRight, 0, 0, 2);
    EXPECT_EQ(start.Right, 800 - 20);
    const TRect centred = DrawMenuText(State.Frame, canvas, "Options", mpCentredAtY, 0, 320, 2);
    EXPECT_EQ(centred.Top, 320);
    // Left + Right is twice the centre, so 800 here. An odd width can't be split evenly: 101
    // pixels from 349 to 450 give 799, hence the tolerance of 1.
    EXPECT_LE(std::abs((centred.Left + centred.Right) - 800), 1);
    const TRect free = DrawMenuText(State.Frame, canvas, "x", mpAtXY, 33, 44, 0);
    EXPECT_EQ(free.Left, 33);
    EXPECT_EQ(free.Top, 44);
}

TEST_F(MenuScreensTest, EachScreenShowsItsOwnItems)
{
    struct Case {
        int Screen;
        bool Back, Start, Main, AboutLines;
    };
    for (const Case c : {Case{0, false, false, true, false}, Case{1, true, true, false, false},
                         Case{2, true, true, false, false}, Case{3, true, false, false, false},
                         Case{4, true, false, false, true}}) {
        // State carries over from case to case, so drawing must also clear the flags of the screen
        // before: going from 0 to 1 has to hide the main items.
        State.Menu.MenuScreen = std::uint8_t(c.Screen);
        DrawMenuScreen(State);
        EXPECT_EQ(State.Menu.BackShown, c.Back) << c.Screen;
        EXPECT_EQ(State.Menu.StartShown, c.Start) << c.Screen;
        EXPECT_EQ(State.Menu.ClassicShown && State.Menu.ProfessionalShown && State.Menu.OptionsShown && State.Menu.HelpShown
                      && State.Menu.AboutShown && State.Menu.ExitShown,
                  c.Main)
            << c.Screen;
        EXPECT_EQ(State.Menu.EmailShown && State.Menu.WebShown, c.AboutLines) << c.Screen;
    }
}

TEST_F(MenuScreensTest, AKeptScreenIsTheScreenDrawnAfresh)
{
    // Qt renders a glyph slightly differently the first time it meets it, so
    // warm up with one drawing of each screen before comparing.
    State.Menu.MenuScreen = 0;
    DrawMenuScreen(State);
    State.Menu.MenuScreen = 4;
    DrawMenuScreen(State);
    State.Menu.MenuScreen = 0;
    DrawMenuScreen(State);
    const QImage drawn = State.Frame.BackBuffer.copy();
    const auto drawnRects = State.Menu.MenuRects;

    // Something else drew into the back buffer, so the screen is drawn
    // again, from the kept frame.
    State.Frame.BackBuffer.fill(Qt::black);
    State.Caches.ShownFrame.reset();
    // With the rectangles emptied, reusing the kept frame has to put the click areas back as well
    // as the pixels.
    State.Menu.MenuRects = {};
    DrawMenuScreen(State);   // the same screen again: kept
    EXPECT_TRUE(State.Frame.BackBuffer == drawn);
    EXPECT_EQ(State.Menu.MenuRects[miExit].Top, drawnRects[miExit].Top);
    EXPECT_EQ(State.Menu.MenuRects[miExit].Right, drawnRects[miExit].Right);
    EXPECT_TRUE(State.Menu.ExitShown);

    // A new background (another theme of menus) is drawn anew.
    State.Theme.MenuBackground.fill(qRgb(10, 10, 10));
    DrawMenuScreen(State);
    // The screen number is unchanged, so only the background calls for a new drawing. This pixel
    // lies in the bottom left margin, clear of the text.
    EXPECT_EQ(State.Frame.BackBuffer.pixel(5, 595), qRgb(10, 10, 10));
}

// A click in the middle of Item as the screen drew it.
TMenuClick ClickOn(const TGameState& State, TMenuItem Item)
{
    // The rectangle comes from the last drawing, so the caller must have drawn the screen that
    // shows Item.
    const TRect& r = State.Menu.MenuRects[Item];
    return MenuClick(State.Menu, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

TEST_F(MenuScreensTest, EachShownItemAsksForItsCommand)
{
    using C = TMenuCommand;
    struct Case {
        TMenuScreen Screen;
        TMenuItem Item;
        TMenuClick Expected;
    };
    const Case cases[] = {
        {msMain, miClassicGame, {C::ShowScreen, msClassicSetup}},
        {msMain, miProfessionalGame, {C::ShowScreen, msProfessionalSetup}},
        {msMain, miOptions, {C::ShowScreen, msOptions}},
        {msMain, miHelp, {C::OpenHelp}},
        {msMain, miAbout, {C::ShowScreen, msAbout}},
        {msMain, miExit, {C::Exit}},
        {msClassicSetup, miBack, {C::ShowScreen, msMain}},
        {msClassicSetup, miStartGame, {C::StartGame}},
        {msProfessionalSetup, miStartGame, {C::StartGame}},
        {msOptions, miBack, {C::ShowScreen, msMain}},
        {msAbout, miBack, {C::ShowScreen, msMain}},
        {msAbout, miWeb, {C::OpenWeb}},
        {msAbout, miEmail, {C::OpenEmail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.Screen) << ", item " << int(c.Item));
        State.Menu.MenuScreen = c.Screen;
        DrawMenuScreen(State);
        EXPECT_EQ(ClickOn(State, c.Item), c.Expected);
    }
}

TEST_F(MenuScreensTest, ItemsOfAnotherScreenAndEmptySpaceAskForNothing)
{
    State.Menu.MenuScreen = msMain;
    DrawMenuScreen(State);
    const TRect exit = State.Menu.MenuRects[miExit];
    // Proves that this point does hit Exit while the main screen is up. Without it, getting no
    // command on the options screen would show nothing.
    ASSERT_EQ(ClickOn(State, miExit).Command, TMenuCommand::Exit);

    // The options screen no longer shows Exit, though its rectangle is kept.
    State.Menu.MenuScreen = msOptions;
    DrawMenuScreen(State);
    EXPECT_EQ(MenuClick(State.Menu, (exit.Left + exit.Right) / 2, (exit.Top + exit.Bottom) / 2), TMenuClick{});
    EXPECT_EQ(MenuClick(State.Menu, 400, 5), TMenuClick{});

    // The edges: left and top inside, right and bottom outside.
    const TRect back = State.Menu.MenuRects[miBack];
    EXPECT_EQ(MenuClick(State.Menu, back.Left, back.Top).Command, TMenuCommand::ShowScreen);
    EXPECT_EQ(MenuClick(State.Menu, back.Right, back.Top).Command, TMenuCommand::None);
    EXPECT_EQ(MenuClick(State.Menu, back.Left, back.Bottom).Command, TMenuCommand::None);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before it can draw text, so it is created before any test
    // runs.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
