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
    case miBack: return State.Menu.BackShown;
    case miStartGame: return State.Menu.StartShown;
    case miClassicGame: return State.Menu.ClassicShown;
    case miProfessionalGame: return State.Menu.ProfessionalShown;
    case miOptions: return State.Menu.OptionsShown;
    case miHelp: return State.Menu.HelpShown;
    case miAbout: return State.Menu.AboutShown;
    case miExit: return State.Menu.ExitShown;
    case miEmail: return State.Menu.EmailShown;
    case miWeb: return State.Menu.WebShown;
    case miContinue: return State.Menu.ContinueShown;
    case miRecords: return State.Menu.RecordsShown;
    case miRecordsPrevious:
    case miRecordsNext: return State.Menu.RecordsPagesShown;
    case miLanguage: return State.Menu.LanguageShown;
    }
    if (IsWindowSizeItem(Item))
        return State.Menu.WindowSizeShown[Item - miWindowSize100];
    return false;
}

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

} // namespace

void TurnCameraBy(TGameState& State, int AzimuthPixels, int ElevationPixels)
{
    State.View.Azimuth = WrapAzimuth((long double)State.View.Azimuth + (long double)AzimuthPixels * PiExtended / 360);

    const double elevation = State.View.Elevation + ElevationPixels * PixelsToRadians;
    if (ElevationInRange(elevation))
        State.View.Elevation = elevation;
    UpdateLight(State);
}

void ZoomBy(TGameState& State, int Pixels)
{
    const double scale = State.View.Scale + Pixels * PixelsToZoom;
    if (ScaleInRange(scale))
        State.View.Scale = scale;
}

bool MenuItemHit(const TGameState& State, int Item, int X, int Y)
{
    return ItemShown(State, Item) && State.Menu.MenuRects[Item].Contains(X, Y);
}

void FormMouseDown(TGameState& State, bool LeftButton, int X, int Y)
{
    if (State.Timers.ScrTimer.Enabled)
        return;   // menus never drag
    State.Input.MouseIsDown = LeftButton;
    State.Input.MouseX = X;
    State.Input.MouseY = Y;
}

void FormMouseUp(TGameState& State)
{
    State.Input.Dragged = false;
    State.Input.MouseIsDown = false;
}

bool FormMouseMove(TGameState& State, bool CtrlHeld, int X, int Y)
{
    bool hand = false;
    for (int item = miBack; item <= MenuItemCount; ++item)
        if (MenuItemHit(State, item, X, Y))
            hand = true;

    UpdateHoverCategory(State, X, Y);

    if (State.Input.MouseIsDown) {
        State.Input.Dragged = true;
        const long long w = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().width());
        const long long h = static_cast<long long>(State.Theme.ScoreSheetBitmap.deviceIndependentSize().height());
        const long long left = State.View.ScoreX, top = State.View.ScoreY;
        if (CtrlHeld) {
            ZoomBy(State, X - State.Input.MouseX);
        } else if (X > left && X < left + w && Y > top && Y < top + h) {
            // A move that would take the sheet out of reach is refused, not clamped.
            const long long nx = left + ((long long)X - State.Input.MouseX);
            if (SheetXInRange(State, nx))
                State.View.ScoreX = int(nx);
            const long long ny = top + ((long long)Y - State.Input.MouseY);
            if (SheetYInRange(State, ny))
                State.View.ScoreY = int(ny);
        } else {
            TurnCameraBy(State, State.Input.MouseX - X, Y - State.Input.MouseY);
        }
    }
    State.Input.MouseX = X;
    State.Input.MouseY = Y;
    return hand;
}
