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

bool ItemShown(const TGameState& State, int Item)
{
    switch (Item) {
    case miBack: return State.BackShown;
    case miStartGame: return State.StartShown;
    case miClassicGame: return State.ClassicShown;
    case miProfessionalGame: return State.ProfessionalShown;
    case miOptions: return State.OptionsShown;
    case miHelp: return State.HelpShown;
    case miAbout: return State.AboutShown;
    case miExit: return State.ExitShown;
    case miEmail: return State.EmailShown;
    case miWeb: return State.WebShown;
    }
    if (IsWindowSizeItem(Item))
        return State.WindowSizeShown[Item - miWindowSize100];
    return false;
}

void UpdateHoverCategory(TGameState& State, int X, int Y)
{
    // 64-bit sums: a sheet position and size added must not overflow.
    const long long w = static_cast<long long>(State.ScoreSheetBitmap.deviceIndependentSize().width());
    const long long h = static_cast<long long>(State.ScoreSheetBitmap.deviceIndependentSize().height());
    const long long left = State.ScoreX, top = State.ScoreY;
    int category = 0;
    if (X > left + ScoreSheet::RowsSideMargin && X < left + w - ScoreSheet::RowsSideMargin
        && Y > top + ScoreSheet::RowsTop && Y < top + h - ScoreSheet::RowsBottomMargin && !State.ThrowPending)
        category = ScoreSheet::RowAt(int(Y - top));   // within the sheet, so small
    // A taller sheet reaches the totals row and below, which hold no category.
    if (category > CategoryCount)
        category = 0;
    if (State.IsComputer[State.CurrentPlayer])
        category = 0;
    State.HoverCategory = std::uint8_t(category);
}

} // namespace

void TurnCameraBy(TGameState& State, int AzimuthPixels, int ElevationPixels)
{
    State.Azimuth = WrapAzimuth((long double)State.Azimuth + (long double)AzimuthPixels * PiExtended / 360);

    const double elevation = State.Elevation + ElevationPixels * PixelsToRadians;
    if (ElevationInRange(elevation))
        State.Elevation = elevation;
    UpdateLight(State);
}

void ZoomBy(TGameState& State, int Pixels)
{
    const double scale = State.Scale + Pixels * PixelsToZoom;
    if (ScaleInRange(scale))
        State.Scale = scale;
}

bool MenuItemHit(const TGameState& State, int Item, int X, int Y)
{
    return ItemShown(State, Item) && State.MenuRects[Item].Contains(X, Y);
}

void FormMouseDown(TGameState& State, bool LeftButton, int X, int Y)
{
    if (State.ScrTimer.Enabled)
        return;   // menus never drag
    State.MouseIsDown = LeftButton;
    State.MouseX = X;
    State.MouseY = Y;
}

void FormMouseUp(TGameState& State)
{
    State.Dragged = false;
    State.MouseIsDown = false;
}

bool FormMouseMove(TGameState& State, bool CtrlHeld, int X, int Y)
{
    bool hand = false;
    for (int item = miBack; item <= MenuItemCount; ++item)
        if (MenuItemHit(State, item, X, Y))
            hand = true;

    UpdateHoverCategory(State, X, Y);

    if (State.MouseIsDown) {
        State.Dragged = true;
        const long long w = static_cast<long long>(State.ScoreSheetBitmap.deviceIndependentSize().width());
        const long long h = static_cast<long long>(State.ScoreSheetBitmap.deviceIndependentSize().height());
        const long long left = State.ScoreX, top = State.ScoreY;
        if (CtrlHeld) {
            ZoomBy(State, X - State.MouseX);
        } else if (X > left && X < left + w && Y > top && Y < top + h) {
            // A move that would take the sheet out of reach is refused, not clamped.
            const long long nx = left + ((long long)X - State.MouseX);
            if (SheetXInRange(State, nx))
                State.ScoreX = int(nx);
            const long long ny = top + ((long long)Y - State.MouseY);
            if (SheetYInRange(State, ny))
                State.ScoreY = int(ny);
        } else {
            TurnCameraBy(State, State.MouseX - X, Y - State.MouseY);
        }
    }
    State.MouseX = X;
    State.MouseY = Y;
    return hand;
}
