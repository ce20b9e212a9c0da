#pragma once

#include "rules/GameState.h"
#include "dice/Dice.h"
#include "scene/AdviceMarks.h"
#include "scene/DieLook.h"
#include "scene/DieNumbers.h"
#include "scene/ResultsReview.h"
#include "scene/Standings.h"

#include <QFontMetrics>
#include <QRect>
#include <QRegion>
#include <array>
#include <optional>
#include <vector>

// Everything of a tray frame but the dice, the sheet and the texts: when any
// of it changes, the whole frame changes. The walls' layers are kept for one
// scene too (TWallLayerCache), so that whatever is added here reaches both.
// The frame draws the tray from the scene and the theme's pictures and
// colours, which the scene holds by their cache keys and values.
struct TTrayScene {
    double Azimuth = 0, Elevation = 0, Scale = 0;
    TLight Light;                   // its direction in the world follows the camera
    int ClientW = 0, ClientH = 0;
    double PixelRatio = 1.0;        // device pixels of the frame to a client pixel
    std::array<int, 8> Tray{};
    std::vector<qint64> Pictures;   // cache keys of the theme's pictures
    // The theme's floor, text, score, second player's score, hover and paper colours.
    std::array<TColor, 6> Colours{};
    bool DrawShadows = false;
};
bool operator==(const TTrayScene& A, const TTrayScene& B);
// Whether two scenes differ in the camera (and the light's direction that
// follows it) alone.
bool SameButCamera(const TTrayScene& A, const TTrayScene& B);
TTrayScene TraySceneOf(const TGameState& State);
// The camera and the light the scene is seen with: the tray's, the dice's
// and the shadows' drawing take these.
TCameraView CameraViewOf(const TTrayScene& Scene);
TSceneView SceneViewOf(const TTrayScene& Scene);

// What the score sheet shows: where it lies, the card, the hover number, and
// on the card two players share the names under their totals.
struct TSheetLook {
    int ScoreX = 0, ScoreY = 0;
    std::uint8_t CurrentPlayer = 0;
    bool ProfessionalGame = false;
    std::array<std::array<std::int32_t, MaxPlayers + 1>, TotalsRow + 1> ScoreTable{};
    std::array<QString, 3> Names;   // [1..2], on the shared card only
    int HoverCategory = 0;   // 0 unless its potential is shown (PreviewRow)
    int HoverValue = 0;
    bool operator==(const TSheetLook&) const = default;
};
TSheetLook SheetLookOf(const TGameState& State);
// Where the sheet's picture lies on screen, in client pixels.
QRect SheetPlace(const TSheetLook& Sheet, const TTheme& Theme);

// The status lines, the player lines, the line that says why a click did
// nothing or what the advice is (top right, in a room of its own:
// RefusalLine.h) and the line of which
// throw the dice show (beside End Game, ThrowLine.h). On the card two
// players share, the player's name is written in that player's ink on a
// plate of the sheet's light (PlayerInk); else in the text colour. A Classic
// Game of more than one player shows the standings in the player lines'
// place (Standings.h), and after each record its line (Record, RecordLineText)
// above the hint while the next turn starts.
struct TTextLook {
    QString Hint, Prompt, Player, Kind, Refusal, Throw;
    std::optional<TColor> PlayerInk;
    TStandingsLook Standings;
    QString Record;
    bool operator==(const TTextLook&) const = default;
    // Whether the texts other than the throw line are the same.
    bool SameButThrow(const TTextLook& Other) const;
};
TTextLook TextLookOf(const TGameState& State);

// What a die number may not be written over in the game as it stands
// (NumberObstacles), and where each is written (DieNumberPlaces) with
// Metrics, those of the font the numbers are written in.
std::vector<QRect> NumberObstaclesOf(const TGameState& State);
TDieNumberPlaces DieNumberPlacesOf(const TGameState& State, const QFontMetrics& Metrics);

// What the results picture shows: the table, over the background, with the
// line of who won above it (WinnerLine, rules/Standings.h), the line of
// what the records made of the game and the line that says how to leave.
// Two equal looks draw the same pixels.
struct TResultsLook {
    qint64 Table = 0;        // the cache key of the results table's picture
    qint64 Background = 0;   // and of the theme's background
    int ClientW = 0, ClientH = 0;
    TColor TextColor = 0;
    QString RecordsLine, QuitLine, WinnerLine;
    TResultsReview Review;   // over the table, or in its place
    bool operator==(const TResultsLook&) const = default;
};
// Table is the results table's picture (ComposeResultsPicture).
TResultsLook ResultsLookOf(const TGameState& State, const QImage& Table);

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

    // The results picture stands still until the click that leaves it, or
    // until what it shows changes (the records' line comes once they are
    // written).
    bool ShowsResults(const TResultsLook& Look) const { return Kind == TKind::Results && Results == Look; }
    void SetResults(TResultsLook Look)
    {
        Kind = TKind::Results;
        Results = std::move(Look);
    }

    // A tray frame. The dice are looked at twice: their shadows are those of
    // where they were before the tick's step (ShadowLooks), the dice where
    // the step left them (DieLooks).
    struct TTrayFrame {
        TTrayScene Scene;
        TSheetLook Sheet;
        TTextLook Texts;
        bool DieNumbers = false;   // the numbers that keys hold the dice by
        TAdviceLook Advice;        // the rings and the lit row of advice asked for
        // Where each shown number is written; none for a number not
        // written. They move with the sheet and the buttons too.
        TDieNumberPlaces DieNumberPlaces;
        TDieLooks ShadowLooks, DieLooks;
        // The dice far to near, as the tick's step measured their depth:
        // where two dice overlap, the nearer is drawn over the other.
        std::array<int, DiceCount + 1> DrawOrder{0, 1, 2, 3, 4, 5};
        // Where each die and its shadow lie on screen; empty where none.
        std::array<QRect, DiceCount + 1> DieRects, ShadowRects;
        // The shadows' fills, kept so that a shadow that stands where it
        // stood is not worked out again.
        std::array<std::optional<TShadowFill>, DiceCount + 1> Shadows;
        QRect SheetRect;
        // Where the prompt, the hint, the two player lines, the throw line
        // and the record's line are written, kept while those texts stay
        // the same.
        std::array<QRect, 6> TextRects;
        QRegion TrayArea;   // the floor and the four walls (TrayArea in TrayWalls.h)
    };
    const TTrayFrame* Tray() const { return Kind == TKind::Tray ? &Frame : nullptr; }
    void SetTray(TTrayFrame Shown);

private:
    TKind Kind = TKind::Nothing;
    int MenuScreen = -1;
    qint64 MenuBackground = 0;
    int MenuLitItem = 0;
    TResultsLook Results;
    TTrayFrame Frame;
};

// Where the texts are written: the status lines along the bottom and the
// player lines along the top, bands as wide as the client, each holding its
// text cells whole, and the top right line's band (TopRightBand). The throw
// line has a band of its own (ThrowLineBand).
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
// die and shadow that moved and of each die that changed its place in the
// drawing order, the sheet's old and new places if it changed, the text
// bands if a text changed, and the throw line's band if that changed.
QRegion ChangedArea(const TShownFrame::TTrayFrame* Shown, const TShownFrame::TTrayFrame& Next, int LineHeight);

// Whether two tray frames would be the same picture.
bool SamePicture(const TShownFrame::TTrayFrame& A, const TShownFrame::TTrayFrame& B);
