#pragma once

#include "rules/GameState.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <vector>

class QPainter;

// The menus' colours: the emboss of the drawn items and the maroon of the
// captions.
inline const QColor EmbossLight(228, 228, 255);
inline const QColor EmbossDark(28, 28, 255);
inline const QColor EmbossFace(128, 128, 255);
inline const QColor MenuCaptionColour(128, 0, 0);

// Where DrawMenuText puts a text. The units digit places it across (1 left,
// 2 centred, 3 right, else at X), the tens digit down (1 top, 2 middle,
// 3 bottom, else at Y); the names below are the places the screens use.
enum TMenuPlace : int {
    mpAtXY = 0,          // at X and Y as given
    mpCentredAtY = 2,    // across the middle, at Y
    mpBottomLeft = 31,   // "Back"
    mpBottomCentre = 32, // "Previous" on the Records screen
    mpBottomRight = 33,  // "Start Game"
};

// Draws one embossed menu text at Mode (a TMenuPlace) and returns the
// rectangle of its face text.
TRect DrawMenuText(const TWindowFrame& Frame, QPainter& Canvas, const QString& Text, int Mode, int X, int Y,
                   int Offset);

// Where the main menu's items go: six stand at size 40 from y 200 in
// steps of 60; more are fitted into the band between the title and the
// bottom margin at the largest size that keeps the usual gap between
// their letters.
struct TMainMenuLayout {
    int Points = 40;
    int FirstY = 200;
    int Step = 60;
};
TMainMenuLayout MainMenuLayout(const TWindowFrame& Frame, const std::vector<QString>& Texts);

// Whether the options screen offers window sizes: only when more than one
// fits the screen.
bool WindowSizeRowShown(const TOptions& Options);

// What a menu screen's picture depends on: the screen, its background,
// the window sizes offered, whether "Continue" stands and the language.
struct TMenuScreenKey {
    int Screen = -1;   // none
    qint64 Background = 0;
    std::array<bool, WindowSizeCount> Offered{};
    bool ContinueShown = false;
    QString Language;
    bool operator==(const TMenuScreenKey&) const = default;
};
TMenuScreenKey MenuScreenKeyOf(const TMenu& Menu, const TTheme& Theme, const TOptions& Options);

// A menu screen does not change while it is shown: its frame and item
// rectangles are kept and reused until another screen or background comes.
class TMenuFrameCache {
public:
    // Whether the kept frame is of Screen.
    bool Matches(const TMenuScreenKey& Screen) const;
    // The kept frame into BackBuffer and its item rectangles into ItemRects
    // when it is of Screen; otherwise false, and nothing changes.
    bool Restore(const TMenuScreenKey& Screen, QImage& BackBuffer, std::array<TRect, MenuItemCount + 1>& ItemRects) const;
    void Store(const TMenuScreenKey& Screen, const QImage& BackBuffer,
               const std::array<TRect, MenuItemCount + 1>& ItemRects);

private:
    TMenuScreenKey Key;
    QImage Frame;
    std::array<TRect, MenuItemCount + 1> Rects;
};

// Composes the current menu screen in State.Frame.BackBuffer and records which
// items are shown and where. The controls themselves are the window's.
// Returns whether the back buffer changed: a screen already there is not
// drawn again.
bool DrawMenuScreen(TGameState& State);
