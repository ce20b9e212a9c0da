#include "scene/MouseInput.h"

#include "game/Angles.h"
#include "game/GameState.h"
#include "game/ScoreSheetLayout.h"
#include "rules/StartUpValues.h"
#include "view3d/Camera.h"

#include <cmath>

namespace {

// The azimuth wraps at extended precision so that the largest value kept is
// the double just below 2 pi, and the wall choice never sees 2 pi itself.
constexpr long double TwoPi = 2 * PiExtended;
constexpr double PixelsToRadians = Pi / 360.0;   // half a degree per pixel
constexpr double PixelsToZoom = 1.0 / 100.0;
constexpr double MinScale = 0.5, MaxScale = 2.0;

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
    return false;
}

void UpdateHoverCategory(TGameState& State, int X, int Y)
{
    const int w = State.ScoreSheetBitmap.width();
    const int h = State.ScoreSheetBitmap.height();
    int category = 0;
    if (X > State.ScoreX + ScoreSheet::RowsSideMargin && X < State.ScoreX + w - ScoreSheet::RowsSideMargin
        && Y > State.ScoreY + ScoreSheet::RowsTop && Y < State.ScoreY + h - ScoreSheet::RowsBottomMargin
        && !State.ThrowPending)
        category = ScoreSheet::RowAt(Y - State.ScoreY);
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
    long double azimuth = (long double)State.Azimuth + (long double)AzimuthPixels * PiExtended / 360;
    while (azimuth >= TwoPi)
        azimuth -= TwoPi;
    while (azimuth < 0)
        azimuth += TwoPi;
    State.Azimuth = double(azimuth);

    const double elevation = State.Elevation + ElevationPixels * PixelsToRadians;
    if (elevation >= -Pi / 2 && elevation <= 0)
        State.Elevation = elevation;
    UpdateLight(State);
}

void ZoomBy(TGameState& State, int Pixels)
{
    const double scale = State.Scale + Pixels * PixelsToZoom;
    if (scale >= MinScale && scale <= MaxScale)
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
    for (int item = miBack; item <= miWeb; ++item)
        if (MenuItemHit(State, item, X, Y))
            hand = true;

    UpdateHoverCategory(State, X, Y);

    if (State.MouseIsDown) {
        State.Dragged = true;
        const int w = State.ScoreSheetBitmap.width();
        const int h = State.ScoreSheetBitmap.height();
        if (CtrlHeld) {
            ZoomBy(State, X - State.MouseX);
        } else if (X > State.ScoreX && X < State.ScoreX + w && Y > State.ScoreY && Y < State.ScoreY + h) {
            // A move that would take the sheet out of reach is refused, not clamped.
            const int nx = State.ScoreX + (X - State.MouseX);
            if (nx < State.ClientW - 50 && nx > -150)
                State.ScoreX = nx;
            const int ny = State.ScoreY + (Y - State.MouseY);
            if (ny < State.ClientH - 50 && ny > -300)
                State.ScoreY = ny;
        } else {
            TurnCameraBy(State, State.MouseX - X, Y - State.MouseY);
        }
    }
    State.MouseX = X;
    State.MouseY = Y;
    return hand;
}
