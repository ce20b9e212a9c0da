#pragma once

#include "rules/GameState.h"

#include <QSize>
#include <QString>
#include <array>
#include <vector>

class QFontMetrics;

// Where the items of a menu screen stand, what each says and which are
// there at all, worked out from the state alone: the drawing, the mouse and
// the keys read this one layout, and drawing a screen changes nothing of it.

// The menus' font sizes, in points: the title, the items, the lines of
// the About screen and the language choice, the captions.
constexpr int MenuTitlePoints = 100;
constexpr int MenuItemPoints = 40;
constexpr int MenuLinePoints = 25;
constexpr int MenuCaptionPoints = 16;

// Where a menu text goes. The units digit places it across (1 left,
// 2 centred, 3 right, else at X), the tens digit down (1 top, 2 middle,
// 3 bottom, else at Y); the names below are the places the screens use.
enum TMenuPlace : int {
    mpAtXY = 0,          // at X and Y as given
    mpCentredAtY = 2,    // across the middle, at Y
    mpBottomLeft = 31,   // "Back"
    mpBottomCentre = 32, // "Previous" on the Records screen
    mpBottomRight = 33,  // "Start Game"
};

// The cell of Text's face at Mode (a TMenuPlace) in a client of Client's
// size, in the font Metrics measure.
TRect MenuTextRect(QSize Client, const QFontMetrics& Metrics, const QString& Text, int Mode, int X, int Y);
// The same for a text of Text's size: its advance and its height.
TRect MenuTextRectOfSize(QSize Client, QSize Text, int Mode, int X, int Y);

// Where the main menu's items go: six stand at size 40 from y 200 in
// steps of 60; more are fitted into the band between the title and the
// bottom margin at the largest size that keeps the usual gap between
// their letters.
struct TMainMenuLayout {
    int Points = MenuItemPoints;
    int FirstY = 200;
    int Step = 60;
};
TMainMenuLayout MainMenuLayout(const TWindowFrame& Frame, const std::vector<QString>& Texts);

// The options screen's row of the computer's pace: above the themes, a row
// higher than the first of them, as the rows below stand 40 pixels apart.
constexpr int ComputerSpeedTop = 192;

// Whether the options screen offers window sizes: only when more than one
// fits the screen.
bool WindowSizeRowShown(const TOptions& Options);

// One item as its screen has it: whether it is there, the cell of its face
// text, which a click or Enter hits, and the text written there at Points.
// The window sizes are the window's check boxes: their cells are the
// boxes, with no text.
struct TMenuItemPlace {
    bool Shown = false;
    TRect Rect;
    QString Text;
    int Points = 0;
    bool operator==(const TMenuItemPlace& Other) const
    {
        return Shown == Other.Shown && Rect.Left == Other.Rect.Left && Rect.Top == Other.Rect.Top
               && Rect.Right == Other.Rect.Right && Rect.Bottom == Other.Rect.Bottom && Text == Other.Text
               && Points == Other.Points;
    }
};

struct TMenuLayout {
    int Screen = msMain;   // TMenuScreen
    std::array<TMenuItemPlace, MenuItemCount + 1> Items;   // [TMenuItem]
    bool Shown(int Item) const { return Item >= miBack && Item <= MenuItemCount && Items[Item].Shown; }
    TRect Rect(int Item) const { return Shown(Item) ? Items[Item].Rect : TRect{}; }
    bool operator==(const TMenuLayout&) const = default;
};

// The items of the menu screen State shows. In play the tray is shown,
// and no item is there.
TMenuLayout MenuLayoutOf(const TGameState& State);

// Whether the point lies on Item and Item is there.
bool MenuItemHit(const TMenuLayout& Layout, int Item, int X, int Y);
// The item of Layout under the point, 0 for none: the first in TMenuItem
// order that it hits, so that where the cells of neighbouring items meet,
// the mouse lights the item its click takes.
int MenuItemAt(const TMenuLayout& Layout, int X, int Y);

// The name of a pace on the options screen, in the language in force.
QString ComputerSpeedName(TComputerSpeed Speed);
