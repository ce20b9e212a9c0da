#pragma once

#include "rules/GameState.h"
#include "dice/Dice.h"
#include "scene/AdviceMarks.h"

#include <QRect>
#include <QRegion>
#include <array>
#include <optional>
#include <vector>

// A die as a frame shows it: where it is, how it is turned and whether it is
// held. Two equal looks draw the same pixels.
struct TDieLook {
    TVector3 Position;
    std::array<TVector3, 9> Corners;
    bool Held = false;
};
bool operator==(const TDieLook& A, const TDieLook& B);
TDieLook LookOf(const TDice& Die);

// Everything of a tray frame but the dice, the sheet and the texts: when any
// of it changes, the whole frame changes. The walls' layers are kept for one
// scene too (TWallLayerCache), so that whatever is added here reaches both.
struct TTrayScene {
    double Azimuth = 0, Elevation = 0, Scale = 0;
    TVector3 Light;                 // follows the camera
    int ClientW = 0, ClientH = 0;
    double PixelRatio = 1.0;        // device pixels of the frame to a client pixel
    std::array<int, 8> Tray{};
    std::vector<qint64> Pictures;   // cache keys of the theme's pictures
    std::array<TColor, 7> Colours{};
    bool DrawShadows = false;
};
bool operator==(const TTrayScene& A, const TTrayScene& B);
// Whether two scenes differ in the camera (and the light that follows it) alone.
bool SameButCamera(const TTrayScene& A, const TTrayScene& B);
TTrayScene TraySceneOf(const TGameState& State);

// What the score sheet shows: where it lies, the card, the hover number.
struct TSheetLook {
    int ScoreX = 0, ScoreY = 0;
    std::uint8_t CurrentPlayer = 0;
    bool ProfessionalGame = false;
    std::array<std::array<std::int32_t, MaxPlayers + 1>, TotalsRow + 1> ScoreTable{};
    int HoverCategory = 0;   // 0 unless its potential is shown
    int HoverValue = 0;
    bool operator==(const TSheetLook&) const = default;
};
TSheetLook SheetLookOf(const TGameState& State);

// The status lines, the player lines and the line that says why a click did
// nothing (top right, within the player lines' band).
struct TTextLook {
    QString Hint, Prompt, Player, Kind, Refusal;
    bool operator==(const TTextLook&) const = default;
};
TTextLook TextLookOf(const TGameState& State);

// A new back buffer for the window at Ratio, black until the first frame;
// nothing of what the old one showed is kept, so the next frame is drawn whole.
void StartBackBuffer(TGameState& State, double Ratio);

// What the back buffer holds, remembered between ticks: a tick whose
// picture would be this one draws and repaints nothing, and a tick that
// changes a little repaints only that. Anything else that draws into the
// back buffer forgets it (Forget).
class TShownFrame {
public:
    enum class TKind { Nothing, Menu, Tray, Results };

    void Forget() { Kind = TKind::Nothing; }

    // Menus: the screen, its background and the item lit by keys decide
    // the picture.
    bool ShowsMenu(int Screen, qint64 Background, int LitItem) const;
    void SetMenu(int Screen, qint64 Background, int LitItem);

    // The results picture stands still until the click that leaves it.
    bool ShowsResults() const { return Kind == TKind::Results; }
    void SetResults() { Kind = TKind::Results; }

    // A tray frame. The dice are looked at twice: their shadows are those of
    // where they were before the tick's step (ShadowLooks), the dice where
    // the step left them (DieLooks).
    struct TTrayFrame {
        TTrayScene Scene;
        TSheetLook Sheet;
        TTextLook Texts;
        bool DieNumbers = false;   // the numbers that keys hold the dice by
        TAdviceLook Advice;        // the rings and the lit row of advice asked for
        // Where each shown number's pixels lie; empty for a number not
        // written. They move with the sheet and the buttons too.
        std::array<QRect, DiceCount + 1> DieNumberRects;
        std::array<TDieLook, DiceCount + 1> ShadowLooks, DieLooks;
        // Where each die and its shadow lie on screen; empty where none.
        std::array<QRect, DiceCount + 1> DieRects, ShadowRects;
        // The shadows' fills, kept so that a shadow that stands where it
        // stood is not worked out again.
        std::array<std::optional<TShadowFill>, DiceCount + 1> Shadows;
        QRect SheetRect;
        // Where the prompt, the hint and the two player lines are written,
        // kept while those texts stay the same.
        std::array<QRect, 4> TextRects;
        QRegion TrayArea;   // the floor and the four walls (TrayArea in TrayWalls.h)
    };
    const TTrayFrame* Tray() const { return Kind == TKind::Tray ? &Frame : nullptr; }
    void SetTray(TTrayFrame Shown);

private:
    TKind Kind = TKind::Nothing;
    int MenuScreen = -1;
    qint64 MenuBackground = 0;
    int MenuLitItem = 0;
    TTrayFrame Frame;
};

// Where the texts are written: the status lines along the bottom, and the
// player lines and the refusal line along the top; bands as wide as the
// client, each holding its text cells whole.
QRect StatusLinesBand(int ClientW, int ClientH, int LineHeight);
QRect PlayerLinesBand(int ClientW, int LineHeight);
QRegion TextBands(int ClientW, int ClientH, int LineHeight);

// The part of the window a new tray frame changes against the one shown:
// the tray's old and new places with every die and shadow when only the
// camera moved; the whole window when the theme or anything but the dice, the
// sheet and the texts differ, or the dice move or the dice numbers come or
// go while those are shown (they stand beside the dice) or move away from the
// sheet or a button, or advice comes, goes or is shown (its rings and lit
// row lie over the dice and the sheet); else the old and new places of each
// die and shadow that moved, the sheet's old and new places if it changed,
// and the text bands if a text changed.
QRegion ChangedArea(const TShownFrame::TTrayFrame* Shown, const TShownFrame::TTrayFrame& Next, int LineHeight);

// Whether two tray frames would be the same picture.
bool SamePicture(const TShownFrame::TTrayFrame& A, const TShownFrame::TTrayFrame& B);
