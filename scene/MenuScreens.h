#pragma once

#include "rules/GameState.h"
#include "scene/MenuLayout.h"
#include "scene/RecordsScreen.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>

class QPainter;

// The menus' colours: the emboss of the drawn items and the maroon of the
// captions.
inline const QColor EmbossLight(228, 228, 255);
inline const QColor EmbossDark(28, 28, 255);
inline const QColor EmbossFace(128, 128, 255);
inline const QColor MenuCaptionColour(128, 0, 0);

// Draws one embossed menu text at Mode (a TMenuPlace) in a client of
// Client's size, in the painter's font, and returns the rectangle of its
// face text.
TRect DrawMenuText(QSize Client, QPainter& Canvas, const QString& Text, int Mode, int X, int Y, int Offset);

// The lines the About screen writes, top to bottom, in the language in
// force; the addresses between them are menu items.
QStringList AboutLines();

// Everything a menu screen's picture shows, read from the state once: the
// screen is drawn from this, the theme's background and the caches alone.
struct TMenuLook {
    TMenuLayout Layout;   // the screen and its items
    QSize Client;         // in logical pixels
    QString Language;     // the language chosen, which every text is in
    TRecordsPageLook Records;   // the Records screen's page
    int LitItem = 0;      // the item the keys or the mouse lit, 0 for none
    bool ViewResetSaid = false;   // the options screen says the view was reset
    // The set-up rows whose expert box is there, captioned, [1..5]
    std::array<bool, MaxPlayers + 1> ExpertShown{};
    bool operator==(const TMenuLook&) const = default;
};
TMenuLook MenuLookOf(const TGameState& State);

// What a menu screen's picture depends on: all it shows but the lit item,
// which comes and goes over it, and its background.
struct TMenuScreenKey {
    TMenuLook Look;   // with nothing lit
    qint64 Background = 0;
    bool operator==(const TMenuScreenKey&) const = default;
};
TMenuScreenKey MenuScreenKeyOf(const TMenuLook& Look, const TTheme& Theme);

// A menu screen does not change while it is shown: its frame is kept and
// reused until another screen or background comes.
class TMenuFrameCache {
public:
    // Whether the kept frame is of Screen.
    bool Matches(const TMenuScreenKey& Screen) const;
    // The kept frame into BackBuffer when it is of Screen; otherwise false,
    // and nothing changes.
    bool Restore(const TMenuScreenKey& Screen, QImage& BackBuffer) const;
    void Store(const TMenuScreenKey& Screen, const QImage& BackBuffer);

private:
    std::optional<TMenuScreenKey> Key;
    QImage Frame;
};

// Composes the menu screen of Look in BackBuffer over the theme's menu
// background; the controls themselves are the window's. Returns whether the
// back buffer changed: a screen already there is not drawn again.
bool DrawMenuScreen(const TMenuLook& Look, const TTheme& Theme, TSceneCaches& Caches, QImage& BackBuffer);

// The menu frame of the state now: its look read once, then drawn
// (DrawMenuScreen) into State.Frame.BackBuffer. Returns what that returns.
bool ComposeMenuFrame(TGameState& State);
