#include "scene/MouseInput.h"

#include "game/Angles.h"
#include "rules/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "rules/StartUpValues.h"
#include "scene/DragLimits.h"
#include "view3d/AzimuthWrap.h"
#include "view3d/Camera.h"

#include <cmath>

namespace {

constexpr double PixelsToRadians = Pi / 360.0;   // half a degree per pixel
constexpr double PixelsToZoom = 1.0 / 100.0;

void UpdateHoverCategory(TGameState& State, int X, int Y)
{
    // 64-bit sums: a sheet position and size added must not overflow.
    const long long w = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().width());
    const long long h = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().height());
    const long long left = State.View.ScoreX, top = State.View.ScoreY;
    int category = 0;
    if (X > left + ScoreSheet::RowsSideMargin && X < left + w - ScoreSheet::RowsSideMargin
        && Y > top + ScoreSheet::RowsTop && Y < top + h - ScoreSheet::RowsBottomMargin && !State.Play.ThrowPending)
        category = ScoreSheet::RowAt(int(Y - top));   // within the sheet, so small
    // A taller sheet reaches the totals row and below, which hold no category.
    if (category > CategoryCount)
        category = 0;
    if (State.Play.IsComputer[State.Play.CurrentPlayer])
        category = 0;
    State.Input.HoverCategory = std::uint8_t(category);
}

// Only a menu screen has items to point at; in play none is there.
TMenuLayout PointedMenu(const TGameState& State)
{
    return State.Timers.ScrTimer.Enabled ? MenuLayoutOf(State) : TMenuLayout{};
}

void LightItemUnderMouse(TGameState& State, const TMenuLayout& Menu)
{
    // The keys' light stays where they put it until the mouse moves.
    if (State.Input.KeysInUse)
        return;
    // A window size is a check box, which shows the mouse over it itself.
    const int item = MenuItemAt(Menu, State.Input.MouseX, State.Input.MouseY);
    State.Input.KeyMenuItem = std::uint8_t(IsWindowSizeItem(item) ? 0 : item);
}

} // namespace

void TurnCameraBy(TPlayerView& View, TLight& Light, const TWindowFrame& Frame, int AzimuthPixels, int ElevationPixels)
{
    View.Azimuth = WrapAzimuth((long double)View.Azimuth + (long double)AzimuthPixels * PiExtended / 360);

    const double elevation = View.Elevation + ElevationPixels * PixelsToRadians;
    if (ElevationInRange(elevation))
        View.Elevation = elevation;
    UpdateLight(Light, CameraView(View, Frame));
}

void ZoomBy(TPlayerView& View, int Pixels)
{
    const double scale = View.Scale + Pixels * PixelsToZoom;
    if (ScaleInRange(scale))
        View.Scale = scale;
}

void FormMouseDown(TInput& Input, const TTimers& Timers, bool LeftButton, int X, int Y)
{
    if (Timers.ScrTimer.Enabled)
        return;   // menus never drag
    Input.MouseIsDown = LeftButton;
    Input.MouseX = X;
    Input.MouseY = Y;
}

void FormMouseUp(TInput& Input)
{
    Input.Dragged = false;
    Input.MouseIsDown = false;
}

void LightItemUnderMouse(TGameState& State) { LightItemUnderMouse(State, PointedMenu(State)); }

void MouseLeftWindow(TInput& Input)
{
    if (Input.KeysInUse)
        return;
    Input.KeyMenuItem = 0;
    Input.HoverCategory = 0;
}

bool FormMouseMove(TGameState& State, bool CtrlHeld, int X, int Y)
{
    // In play the light of the menu left goes.
    const TMenuLayout menu = PointedMenu(State);
    const bool hand = MenuItemAt(menu, X, Y) != 0;

    UpdateHoverCategory(State, X, Y);

    if (State.Input.MouseIsDown) {
        State.Input.Dragged = true;
        const long long w = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().width());
        const long long h = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().height());
        const long long left = State.View.ScoreX, top = State.View.ScoreY;
        if (CtrlHeld) {
            ZoomBy(State.View, X - State.Input.MouseX);
        } else if (X > left && X < left + w && Y > top && Y < top + h) {
            // A move that would take the sheet out of reach is refused, not clamped.
            const long long nx = left + ((long long)X - State.Input.MouseX);
            if (SheetXInRange(State.Frame, nx))
                State.View.ScoreX = int(nx);
            const long long ny = top + ((long long)Y - State.Input.MouseY);
            if (SheetYInRange(State.Frame, ny))
                State.View.ScoreY = int(ny);
        } else {
            TurnCameraBy(State.View, State.Light, State.Frame, State.Input.MouseX - X, Y - State.Input.MouseY);
        }
    }
    State.Input.MouseX = X;
    State.Input.MouseY = Y;
    LightItemUnderMouse(State, menu);
    return hand;
}
