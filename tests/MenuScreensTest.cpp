#include "scene/MenuScreens.h"
#include "rules/GameFlow.h"
#include "scene/KeyInput.h"
#include "scene/MenuClick.h"
#include "scene/MouseInput.h"
#include "scene/RecordsScreen.h"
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
    const TRect back = DrawMenuText(QSize(800, 600), canvas, "Back", mpBottomLeft, 0, 0, 2);
    EXPECT_EQ(back.Left, 20);
    EXPECT_EQ(back.Bottom, 600 - 20);
    const TRect start = DrawMenuText(QSize(800, 600), canvas, "Start Game", mpBottomRight, 0, 0, 2);
    EXPECT_EQ(start.Right, 800 - 20);
    const TRect centred = DrawMenuText(QSize(800, 600), canvas, "Options", mpCentredAtY, 0, 320, 2);
    EXPECT_EQ(centred.Top, 320);
    EXPECT_LE(std::abs((centred.Left + centred.Right) - 800), 1);
    const TRect free = DrawMenuText(QSize(800, 600), canvas, "x", mpAtXY, 33, 44, 0);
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
        State.Menu.MenuScreen = std::uint8_t(c.Screen);
        ComposeMenuFrame(State);
        const TMenuLayout menu = MenuLayoutOf(State);
        EXPECT_EQ(menu.Shown(miBack), c.Back) << c.Screen;
        EXPECT_EQ(menu.Shown(miStartGame), c.Start) << c.Screen;
        EXPECT_EQ(menu.Shown(miClassicGame) && menu.Shown(miProfessionalGame) && menu.Shown(miOptions) && menu.Shown(miHelp)
                      && menu.Shown(miAbout) && menu.Shown(miExit),
                  c.Main)
            << c.Screen;
        EXPECT_EQ(menu.Shown(miEmail) && menu.Shown(miWeb), c.AboutLines) << c.Screen;
    }
}

TEST_F(MenuScreensTest, AKeptScreenIsTheScreenDrawnAfresh)
{
    // Qt renders a glyph slightly differently the first time it meets it, so
    // warm up with one drawing of each screen before comparing.
    State.Menu.MenuScreen = 0;
    ComposeMenuFrame(State);
    State.Menu.MenuScreen = 4;
    ComposeMenuFrame(State);
    State.Menu.MenuScreen = 0;
    ComposeMenuFrame(State);
    const QImage drawn = State.Frame.BackBuffer.copy();
    const TMenuLayout drawnLayout = MenuLayoutOf(State);

    // Something else drew into the back buffer, so the screen is drawn
    // again, from the kept frame.
    State.Frame.BackBuffer.fill(Qt::black);
    State.Caches.ShownFrame.reset();
    ComposeMenuFrame(State);   // the same screen again: kept
    EXPECT_TRUE(State.Frame.BackBuffer == drawn);
    EXPECT_EQ(MenuLayoutOf(State).Rect(miExit).Top, drawnLayout.Rect(miExit).Top);
    EXPECT_EQ(MenuLayoutOf(State).Rect(miExit).Right, drawnLayout.Rect(miExit).Right);
    EXPECT_TRUE(MenuLayoutOf(State).Shown(miExit));

    // A new background (another theme of menus) is drawn anew.
    State.Theme.MenuBackground.fill(qRgb(10, 10, 10));
    ComposeMenuFrame(State);
    EXPECT_EQ(State.Frame.BackBuffer.pixel(5, 595), qRgb(10, 10, 10));
}

// A click in the middle of Item as the screen drew it.
TMenuClick ClickOn(const TGameState& State, TMenuItem Item)
{
    const TMenuLayout menu = MenuLayoutOf(State);
    const TRect r = menu.Rect(Item);
    return MenuClick(menu, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// A click on Item of Screen, and what it asks for.
struct TItemCommand {
    TMenuScreen Screen;
    TMenuItem Item;
    TMenuClick Expected;
};

TEST_F(MenuScreensTest, EachShownItemAsksForItsCommand)
{
    using C = TMenuCommand;
    const TItemCommand cases[] = {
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
    for (const TItemCommand& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.Screen) << ", item " << int(c.Item));
        State.Menu.MenuScreen = c.Screen;
        ComposeMenuFrame(State);
        EXPECT_EQ(ClickOn(State, c.Item), c.Expected);
    }
}

TEST_F(MenuScreensTest, ItemsOfAnotherScreenAndEmptySpaceAskForNothing)
{
    State.Menu.MenuScreen = msMain;
    ComposeMenuFrame(State);
    const TRect exit = MenuLayoutOf(State).Rect(miExit);
    ASSERT_EQ(ClickOn(State, miExit).Command, TMenuCommand::Exit);

    // The options screen no longer shows Exit, though its rectangle is kept.
    State.Menu.MenuScreen = msOptions;
    ComposeMenuFrame(State);
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), (exit.Left + exit.Right) / 2, (exit.Top + exit.Bottom) / 2), TMenuClick{});
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), 400, 5), TMenuClick{});

    // The edges: left and top inside, right and bottom outside.
    const TRect back = MenuLayoutOf(State).Rect(miBack);
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), back.Left, back.Top).Command, TMenuCommand::ShowScreen);
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), back.Right, back.Top).Command, TMenuCommand::None);
    EXPECT_EQ(MenuClick(MenuLayoutOf(State), back.Left, back.Bottom).Command, TMenuCommand::None);
}

// One layout of the menu screen, worked out from the state: the mouse and
// the keys find the items before any frame is drawn, and drawing a frame
// changes nothing they read.
class MenuLayoutTest : public MenuScreensTest {
protected:
    void SetUp() override
    {
        MenuScreensTest::SetUp();
        State.Options.WindowSizeOffered = {true, true, true};
        State.Timers.ScrTimer.Enabled = true;
    }

    // Records of two people: the tables and a page for each.
    static TRecords TwoPeople()
    {
        TRecords records;
        for (const char* name : {"Ann", "Bob"}) {
            records.Players.push_back({});
            records.Players.back().Name = name;
        }
        return records;
    }
};

TEST_F(MenuLayoutTest, TheMouseAndTheKeysFindTheItemsBeforeAnyFrameIsDrawn)
{
    using C = TMenuCommand;
    const TItemCommand cases[] = {
        {msMain, miContinue, {C::ContinueGame}},
        {msMain, miClassicGame, {C::ShowScreen, msClassicSetup}},
        {msMain, miRecords, {C::ShowScreen, msRecords}},
        {msMain, miExit, {C::Exit}},
        {msClassicSetup, miStartGame, {C::StartGame}},
        {msProfessionalSetup, miBack, {C::ShowScreen, msMain}},
        {msOptions, miWindowSize150, {C::ChooseWindowSize, msOptions, 1}},
        {msOptions, miLanguage, {C::ChooseLanguage, msOptions}},
        {msOptions, miComputerSpeed, {C::ChooseComputerSpeed, msOptions}},
        {msOptions, miResetView, {C::ResetView, msOptions}},
        {msAbout, miWeb, {C::OpenWeb}},
        {msRecords, miRecordsNext, {C::TurnRecordsPage, msRecords, 0, 1}},
    };
    for (const TItemCommand& c : cases) {
        SCOPED_TRACE(testing::Message() << "screen " << int(c.Screen) << ", item " << int(c.Item));
        SetUp();
        State.Menu.ContinueOffered = true;
        State.Menu.MenuScreen = c.Screen;
        SetShownRecords(State, TwoPeople(), QString());
        EXPECT_EQ(ClickOn(State, c.Item), c.Expected);
        // Down lights the screen's first item, and Enter asks what a click on it would.
        const TKeyPress down = KeyPress(State, TGameKey::Down);
        ASSERT_TRUE(down.Used);
        ASSERT_NE(State.Input.KeyMenuItem, 0) << "Down lit nothing";
        EXPECT_EQ(KeyPress(State, TGameKey::Enter).Menu, ClickOn(State, TMenuItem(State.Input.KeyMenuItem)));
        EXPECT_TRUE(State.Frame.BackBuffer.isNull()) << "no frame was drawn";
    }
}

TEST_F(MenuLayoutTest, DrawingAFrameChangesNothingTheMouseAndTheKeysRead)
{
    for (int screen = msMain; screen <= msRecords; ++screen)
        for (bool offered : {false, true})
            for (int lit : {0, int(miBack), int(miClassicGame), int(miLanguage)}) {
                SCOPED_TRACE(testing::Message() << "screen " << screen << ", continue " << offered << ", lit " << lit);
                SetUp();
                State.Menu.MenuScreen = std::uint8_t(screen);
                State.Menu.ContinueOffered = offered;
                State.Menu.Setup.HighestPlayerDown = 3;
                State.Menu.Setup.AutoDown[2] = true;
                SetShownRecords(State, TwoPeople(), QString());
                State.Input.KeysInUse = lit != 0;
                State.Input.KeyMenuItem = std::uint8_t(lit);
                const TMenu menu = State.Menu;
                const TInput input = State.Input;
                const TMenuLayout before = MenuLayoutOf(State);
                ASSERT_TRUE(State.Frame.BackBuffer.isNull());

                ASSERT_TRUE(ComposeMenuFrame(State));
                EXPECT_FALSE(State.Frame.BackBuffer.isNull());
                EXPECT_EQ(State.Menu, menu);
                EXPECT_EQ(State.Input.KeysInUse, input.KeysInUse);
                EXPECT_EQ(State.Input.KeyMenuItem, input.KeyMenuItem);
                EXPECT_EQ(State.Records.Page, 0);
                // Measured on the frame drawn as before there was one.
                EXPECT_EQ(MenuLayoutOf(State), before);
                EXPECT_FALSE(ComposeMenuFrame(State)) << "the screen stands";
                EXPECT_EQ(MenuLayoutOf(State), before);
            }
}

// The mouse lights the item under it with the keys' own light: the frame
// of an item the mouse lit is the very frame of the same item lit by Down,
// and beside every item nothing is lit, so the frame is the plain screen's.
// A window size is a check box that shows the mouse itself: it takes the
// hand but no light. The keys go on from the item the mouse lit.
TEST_F(MenuLayoutTest, TheMouseLightsTheItemUnderItWithTheKeysLight)
{
    struct TScreen {
        TMenuScreen Screen;
        QPoint Beside;   // a point on no item
    };
    const TScreen screens[] = {{msMain, {60, 300}}, {msClassicSetup, {400, 560}}, {msOptions, {700, 300}},
                               {msAbout, {60, 300}}, {msRecords, {400, 20}}};
    for (const TScreen& s : screens) {
        SetUp();
        State.Menu.ContinueOffered = true;
        SetShownRecords(State, TwoPeople(), QString());
        State.Menu.MenuScreen = s.Screen;
        // Warm the glyph cache up so that the frames compared are drawn alike.
        ComposeMenuFrame(State);
        State.Caches.ShownFrame.reset();
        ComposeMenuFrame(State);
        const QImage plain = State.Frame.BackBuffer.copy();
        const TMenuLayout menu = MenuLayoutOf(State);
        int lit = 0;
        for (int item = miBack; item <= MenuItemCount; ++item) {
            if (!menu.Shown(item))
                continue;
            SCOPED_TRACE(testing::Message() << "screen " << int(s.Screen) << ", item " << item);
            const TRect r = menu.Rect(item);
            MouseTakesOver(State.Input);
            EXPECT_TRUE(FormMouseMove(State, false, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2)) << "the hand";
            if (IsWindowSizeItem(item)) {
                EXPECT_EQ(State.Input.KeyMenuItem, 0) << "its box shows the mouse";
                continue;
            }
            EXPECT_EQ(State.Input.KeyMenuItem, item);
            ComposeMenuFrame(State);
            const QImage byMouse = State.Frame.BackBuffer.copy();
            EXPECT_FALSE(byMouse == plain) << "the item is lit";

            // The same item lit by the keys: the same frame.
            State.Input.KeysInUse = true;
            State.Input.KeyMenuItem = std::uint8_t(item);
            ComposeMenuFrame(State);
            EXPECT_TRUE(State.Frame.BackBuffer == byMouse);
            ++lit;
        }
        EXPECT_GT(lit, 0);
        // Beside every item the light goes, and the frame is the plain one.
        MouseTakesOver(State.Input);
        EXPECT_FALSE(FormMouseMove(State, false, s.Beside.x(), s.Beside.y()));
        EXPECT_EQ(State.Input.KeyMenuItem, 0);
        ComposeMenuFrame(State);
        EXPECT_TRUE(State.Frame.BackBuffer == plain) << int(s.Screen);
    }

    // Down goes on from the item the mouse lit, to the next one down.
    SetUp();
    const TRect professional = MenuLayoutOf(State).Rect(miProfessionalGame);
    FormMouseMove(State, false, professional.Left + 5, professional.Top + 5);
    ASSERT_EQ(State.Input.KeyMenuItem, miProfessionalGame);
    KeyPress(State, TGameKey::Down);
    EXPECT_EQ(State.Input.KeyMenuItem, miRecords);
    // The mouse at rest leaves the keys' light alone; once it moves it takes
    // the light back (the window hands it over: MouseTakesOver).
    FormMouseMove(State, false, professional.Left + 5, professional.Top + 5);
    EXPECT_EQ(State.Input.KeyMenuItem, miRecords);
    MouseTakesOver(State.Input);
    FormMouseMove(State, false, professional.Left + 6, professional.Top + 5);
    EXPECT_EQ(State.Input.KeyMenuItem, miProfessionalGame);
    EXPECT_EQ(KeyPress(State, TGameKey::Enter).Menu, (TMenuClick{TMenuCommand::ShowScreen, msProfessionalSetup}))
        << "Enter takes the item the mouse lit";
}

// The light goes when the mouse leaves the window or the menus for play,
// and follows a screen that changed under a mouse at rest; a light the keys
// gave stays for the keys.
TEST_F(MenuLayoutTest, TheMouseLightGoesWithTheMouse)
{
    const TRect exit = MenuLayoutOf(State).Rect(miExit);
    FormMouseMove(State, false, exit.Left + 3, exit.Top + 3);
    ASSERT_EQ(State.Input.KeyMenuItem, miExit);
    MouseLeftWindow(State.Input);
    EXPECT_EQ(State.Input.KeyMenuItem, 0);

    State.Input.KeysInUse = true;
    State.Input.KeyMenuItem = miExit;
    MouseLeftWindow(State.Input);
    EXPECT_EQ(State.Input.KeyMenuItem, miExit) << "the keys' light";

    // Back on the options screen, then the main menu under the same point.
    MouseTakesOver(State.Input);
    State.Menu.MenuScreen = msOptions;
    const TRect back = MenuLayoutOf(State).Rect(miBack);
    FormMouseMove(State, false, back.Left + 3, back.Top + 3);
    ASSERT_EQ(State.Input.KeyMenuItem, miBack);
    State.Menu.MenuScreen = msMain;
    LightItemUnderMouse(State);
    EXPECT_EQ(State.Input.KeyMenuItem, 0);
    // "Reset view" stands where "Start Game" does on a set-up screen.
    const TRect reset = MenuLayoutOf(State).Rect(miResetView);
    State.Menu.MenuScreen = msClassicSetup;
    const TRect start = MenuLayoutOf(State).Rect(miStartGame);
    State.Input.MouseX = start.Right - 3;
    State.Input.MouseY = start.Top + 3;
    LightItemUnderMouse(State);
    EXPECT_EQ(State.Input.KeyMenuItem, miStartGame);
    State.Menu.MenuScreen = msOptions;
    LightItemUnderMouse(State);
    EXPECT_EQ(State.Input.KeyMenuItem, miResetView) << reset.Left << " " << reset.Top;

    StartGame(State, TGameSetup{});
    FormMouseMove(State, false, start.Right - 3, start.Top + 3);
    EXPECT_EQ(State.Input.KeyMenuItem, 0) << "in play no item is under the mouse";
}

TEST_F(MenuLayoutTest, WhileTheTrayIsShownNoMenuItemIsThere)
{
    State.Menu.ContinueOffered = true;
    ComposeMenuFrame(State);
    ASSERT_TRUE(MenuLayoutOf(State).Shown(miRecords));
    StartGame(State, TGameSetup{});
    const TMenuLayout menu = MenuLayoutOf(State);
    for (int item = miBack; item <= MenuItemCount; ++item)
        EXPECT_FALSE(menu.Shown(item)) << item;
    EXPECT_EQ(MenuClick(menu, 400, 320), TMenuClick{});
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
