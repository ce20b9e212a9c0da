/*
 * Feeds presses, moves and releases to the mouse handlers and checks what they leave in the game
 * state. Each test gets a fresh TGameState, which carries the button, the last position and the
 * hover row from one call to the next. A press records where the mouse is, later moves work from
 * that point, and a release ends the drag. In play, a drag begun on the score sheet shifts the
 * sheet, while one begun beside it turns, tilts or, with Ctrl, zooms the camera. An enabled
 * ScrTimer means menu mode, where moves only find menu items.
 */
#include "scene/MouseInput.h"
#include "rules/StartUpValues.h"
#include "support/TestState.h"
#include "view3d/Camera.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class MouseInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitTestState(State);
        // Only the size counts here, so the pixels stay unset. With the sheet at its default
        // corner (16, 150), it covers x 16 to 223 and y 150 to 482.
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
        State.Play.CurrentPlayer = 1;
        State.Timers.ScrTimer.Enabled = false;   // play mode
    }
    // Press at From, move to To, and report what the move changed.
    void Drag(QPoint From, QPoint To, bool Ctrl = false)
    {
        // The button is left down afterwards, so a caller must call FormMouseUp before it starts
        // an unrelated drag.
        FormMouseDown(State.Input, State.Timers, true, From.x(), From.y());
        FormMouseMove(State, Ctrl, To.x(), To.y());
    }
    TGameState State;
};

TEST_F(MouseInputTest, APressAndReleaseWithoutMoveIsAClickAndAnyMoveADrag)
{
    FormMouseDown(State.Input, State.Timers, true, 600, 300);
    EXPECT_FALSE(State.Input.Dragged);
    FormMouseUp(State.Input);

    // One pixel is enough: there is no threshold below which a move still counts as a click.
    Drag({600, 300}, {601, 300});
    EXPECT_TRUE(State.Input.Dragged);
    FormMouseUp(State.Input);
    EXPECT_FALSE(State.Input.Dragged);
    EXPECT_FALSE(State.Input.MouseIsDown);
}

TEST_F(MouseInputTest, DragLimits)
{
    // A step that would leave the range is dropped whole, not clamped to the limit: 10 px of zoom
    // is 0.1, so 1.95 would become 2.05 and stays 1.95. Turning and tilting take half a degree per
    // pixel. Azimuth wraps instead: 0.01 less 0.0873 is negative, so a full turn is added, giving
    // about 6.206.
    struct Case {
        const char* What;
        double Scale, Azimuth, Elevation;
        QPoint From, To;
        bool Ctrl;
        double ExpectScale, ExpectAzimuth, ExpectElevation;
    };
    const double e0 = -0.5;
    const Case cases[] = {
        {"zoom 60 px right", 1.0, 1.0, e0, {600, 300}, {660, 300}, true, 1.6, 1.0, e0},
        {"zoom past 2 refused", 1.95, 1.0, e0, {600, 300}, {610, 300}, true, 1.95, 1.0, e0},
        {"zoom below 0.5 refused", 0.55, 1.0, e0, {600, 300}, {590, 300}, true, 0.55, 1.0, e0},
        {"turn wraps below 0", 0.8, 0.01, e0, {600, 300}, {610, 300}, false, 0.8,
         2 * M_PI + 0.01 - 10 * M_PI / 360, e0},
        {"turn left adds", 0.8, 1.0, e0, {600, 300}, {590, 300}, false, 0.8, 1.0 + 10 * M_PI / 360, e0},
        {"tilt past level refused", 0.8, 1.0, -0.01, {600, 300}, {600, 310}, false, 0.8, 1.0, -0.01},
        {"tilt below the floor refused", 0.8, 1.0, -M_PI / 2 + 0.01, {600, 300}, {600, 290}, false, 0.8, 1.0,
         -M_PI / 2 + 0.01},
        {"tilt within range", 0.8, 1.0, e0, {600, 300}, {600, 310}, false, 0.8, 1.0, e0 + 10 * M_PI / 360},
    };
    for (const Case& c : cases) {
        State.View.Scale = c.Scale;
        State.View.Azimuth = c.Azimuth;
        State.View.Elevation = c.Elevation;
        Drag(c.From, c.To, c.Ctrl);
        FormMouseUp(State.Input);
        EXPECT_NEAR(State.View.Scale, c.ExpectScale, 1e-12) << c.What;
        EXPECT_NEAR(State.View.Azimuth, c.ExpectAzimuth, 1e-12) << c.What;
        EXPECT_NEAR(State.View.Elevation, c.ExpectElevation, 1e-12) << c.What;
        EXPECT_GE(State.View.Azimuth, 0.0) << c.What;
        EXPECT_LT(State.View.Azimuth, 2 * M_PI) << c.What;
    }
}

TEST_F(MouseInputTest, CameraTurnKeepsTheLightFixedToTheCamera)
{
    // This drag changes both azimuth and elevation, so a light direction left as it was in the
    // world would no longer come out as (0, -1, -1) in view space.
    Drag({600, 300}, {570, 320});
    const TVector3 seen = ToViewSpace(CameraView(State), State.Light.LightDirection);
    EXPECT_NEAR(seen.X, 0, 1e-12);
    EXPECT_NEAR(seen.Y, -1, 1e-12);
    EXPECT_NEAR(seen.Z, -1, 1e-12);
}

TEST_F(MouseInputTest, SheetDragMovesTheSheetWithinItsBounds)
{
    Drag({100, 200}, {130, 190});
    EXPECT_EQ(State.View.ScoreX, 46);
    EXPECT_EQ(State.View.ScoreY, 140);
    FormMouseUp(State.Input);

    // Near the right bound x is refused while y still moves.
    State.View.ScoreX = 740;
    State.View.ScoreY = 150;
    // Each axis is checked by itself: x would become 750 and is refused, while y still goes from
    // 150 to 160.
    Drag({760, 200}, {770, 210});
    EXPECT_EQ(State.View.ScoreX, 740);
    EXPECT_EQ(State.View.ScoreY, 160);
}

TEST_F(MouseInputTest, RightPressDuringADragStopsIt)
{
    Drag({600, 300}, {610, 300});
    // The right press clears MouseIsDown yet still records its own position, so the next move
    // finds no drag to continue.
    FormMouseDown(State.Input, State.Timers, false, 620, 310);
    EXPECT_FALSE(State.Input.MouseIsDown);
    EXPECT_EQ(State.Input.MouseX, 620);
    const double azimuth = State.View.Azimuth;
    FormMouseMove(State, false, 650, 310);
    EXPECT_EQ(State.View.Azimuth, azimuth);
}

TEST_F(MouseInputTest, MenuModeNeverDrags)
{
    State.Timers.ScrTimer.Enabled = true;
    const double azimuth = State.View.Azimuth;
    Drag({600, 300}, {650, 300});
    EXPECT_FALSE(State.Input.Dragged);
    EXPECT_EQ(State.View.Azimuth, azimuth);
    EXPECT_EQ(State.Input.MouseX, 650) << "the click is tested where the mouse last moved";
}

TEST_F(MouseInputTest, HoverCategoryFollowsTheSheetRows)
{
    // The row is (Y - 150 - 7) / 21 rounded down: offset 48 gives 1, 49 gives 2. Offset 30 would
    // also give 1 but lies above the first accepted line, and 280 gives 13, past the last
    // category. Across, offsets 35 to 173 count.
    struct Case {
        int X, Y;
        int Category;
    };
    const int x = 16 + 100;   // the middle of the default sheet
    const Case cases[] = {
        {x, 150 + 31, 1},  {x, 150 + 48, 1},  {x, 150 + 49, 2},   {x, 150 + 7 + 21 * 12, 12},
        {x, 150 + 30, 0},  {x, 150 + 280, 0}, {16 + 34, 200, 0},  {16 + 35, 200, 2},
        {16 + 174, 200, 0}, {16 + 173, 200, 2},
    };
    for (const Case& c : cases) {
        FormMouseMove(State, false, c.X, c.Y);
        EXPECT_EQ(State.Input.HoverCategory, c.Category) << c.X << "," << c.Y;
    }

    FormMouseMove(State, false, x, 200);
    // Row 2 must be lit first, or the zeros below would prove nothing about the two flags.
    ASSERT_EQ(State.Input.HoverCategory, 2);
    State.Play.ThrowPending = true;
    FormMouseMove(State, false, x, 200);
    EXPECT_EQ(State.Input.HoverCategory, 0) << "no category while a throw waits";
    State.Play.ThrowPending = false;
    State.Play.IsComputer[1] = true;
    FormMouseMove(State, false, x, 200);
    EXPECT_EQ(State.Input.HoverCategory, 0) << "no category during a computer turn";
    State.Play.IsComputer[1] = false;

    // A taller sheet reaches below the categories: never a category 13.
    State.Theme.ScoreSheetBitmap = QImage(208, 500, QImage::Format_RGB32);
    // Offset 285 gives row 13 and is now inside the 500 px sheet, so only the limit on the
    // category can refuse it.
    FormMouseMove(State, false, x, 150 + 7 + 21 * 13 + 5);
    EXPECT_EQ(State.Input.HoverCategory, 0);
}

// Out of the window the mouse points at no row: its last move may still
// have been over one. A row the keys lit is theirs and stays.
TEST_F(MouseInputTest, TheRowUnderTheMouseGoesWhenItLeavesTheWindowAndTheKeysRowStays)
{
    const struct {
        bool KeysInUse;
        int Left;
    } cases[] = {{false, 0}, {true, 2}};
    for (const auto& c : cases) {
        FormMouseMove(State, false, 16 + 100, 200);
        ASSERT_EQ(State.Input.HoverCategory, 2);
        // Set after the move, so that the row already lit counts as the keys' own when the mouse
        // leaves.
        State.Input.KeysInUse = c.KeysInUse;
        MouseLeftWindow(State.Input);
        EXPECT_EQ(State.Input.HoverCategory, c.Left) << "keys in use: " << c.KeysInUse;
        State.Input.KeysInUse = false;
    }
}

TEST_F(MouseInputTest, MenuItemsAreHitOnTheirLeftAndTopEdgesOnly)
{
    TMenuLayout menu;
    // Right and bottom are exclusive: x 20 to 119 and y 500 to 549 hit.
    menu.Items[miBack] = {true, TRect{20, 500, 120, 550}, "Back", 40};
    EXPECT_TRUE(MenuItemHit(menu, miBack, 20, 500));
    EXPECT_TRUE(MenuItemHit(menu, miBack, 119, 549));
    EXPECT_FALSE(MenuItemHit(menu, miBack, 120, 520));
    EXPECT_FALSE(MenuItemHit(menu, miBack, 50, 550));
    menu.Items[miBack].Shown = false;
    EXPECT_FALSE(MenuItemHit(menu, miBack, 50, 520));

    // The hand over an item the screen shows, and over none in play.
    State.Timers.ScrTimer.Enabled = true;
    State.Menu.MenuScreen = msOptions;
    // Taken after the mode and screen are set, since the layout is worked out from the state. The
    // same corner is tried again in play, so only the mode differs.
    const TRect back = MenuLayoutOf(State).Rect(miBack);
    EXPECT_TRUE(FormMouseMove(State, false, back.Left, back.Top)) << "the hand over an item";
    State.Timers.ScrTimer.Enabled = false;
    State.Timers.GameTimer.Enabled = true;
    EXPECT_FALSE(FormMouseMove(State, false, back.Left, back.Top));
}

} // namespace

int main(int argc, char** argv)
{
    // The menu's items are measured in the game's font.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
