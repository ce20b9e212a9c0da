#pragma once

#include "dice/Dice.h"
#include "game/CameraView.h"
#include "game/Colors.h"
#include "game/GameConstants.h"
#include "game/GameHost.h"
#include "game/RandomSource.h"
#include "game/TrayGeometry.h"
#include "game/Vector3.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class TShadedPictureCache;
class TWallLayerCache;
class TMenuFrameCache;
class TShownFrame;

// Every variable the game shares, with the initial value it has when the
// process starts (zero, false, empty). StartUp and the settings give the
// rest their values; see InitStartUpValues (rules/StartUpValues.h).
struct TGameState {
    TGameState() = default;
    TGameState(const TGameState&) = delete;
    TGameState& operator=(const TGameState&) = delete;

    // Window and frame
    int ClientW = 0, ClientH = 0;
    double ForcedScale = 0.0;
    bool FirstActivation = false;
    QString DataDir;               // ends with a path separator
    QImage BackBuffer;
    // Device pixels per logical pixel of every full-window picture (the back
    // buffer, the backgrounds). The game works in ClientW x ClientH logical
    // pixels whatever this is; a high-density screen or a larger window only
    // makes the pictures finer.
    double PixelRatio = 1.0;

    // Camera (radians; Scale in pixels per world unit)
    double Azimuth = 0.0;
    double Elevation = 0.0;
    double Scale = 0.0;

    // Light
    TVector3 CameraLight;          // direction of travel, camera space
    TVector3 LightDirection;       // the same in world space (UpdateLight)
    TColor LightColor = 0;
    TColor AmbientColor = 0;

    // Dice and simulation
    TDiceSet Dice;
    double SimTime = 0.0;          // one unit is 100 ms
    std::uint32_t LastTick = 0;    // 0 = no game tick yet
    bool NoDiceYet = false;
    bool ThrowPending = false;
    bool DiceAtRest = false;
    std::uint8_t HeldCount = 0;

    // Pictures
    QImage BackgroundBitmap;
    QImage MenuBackground;
    QImage ScoreSheetBitmap;
    QImage WallBitmap;
    std::optional<QImage> StoneBitmap;        // empty picture in the Classic theme
    std::array<QImage, 7> FaceBitmaps;        // [1..6], slots hold 1, 6, 2, 5, 3, 4 pips
    // The results table as drawn, made by the frame from the final card;
    // present only while results are shown.
    std::optional<QImage> ResultBitmap;

    // Theme and colours
    bool ClassicTheme = false;
    TColor FloorColor = 0;
    TColor TextColor = 0;
    TColor ScoreColor = 0;
    TColor ScoreColor2 = 0;
    TColor HoverScoreColor = 0;

    // Options
    bool SoundOn = false;
    bool MusicOn = false;
    bool DrawShadows = false;
    // The window size chosen on the options screen, one of WindowSizePercents;
    // the window takes it when the game next starts. Offered: which of the
    // sizes fit the screen.
    int WindowSizePercent = 100;
    std::array<bool, WindowSizeCount> WindowSizeOffered{};

    // Texts
    QString HintText;
    QString PromptText;

    // Mouse
    bool MouseIsDown = false;
    bool Dragged = false;
    int MouseX = 0, MouseY = 0;
    std::uint8_t HoverCategory = 0;
    int ScoreX = 0, ScoreY = 0;

    // Keyboard. KeysInUse is set by every key the game takes and cleared when
    // the mouse moves, so the marks that only keys need (the lit menu item,
    // the dice numbers, the focus ring) never show in a game of the mouse.
    bool KeysInUse = false;
    std::uint8_t KeyMenuItem = 0;      // TMenuItem lit by Up and Down, 0 for none

    // Why the last click or key did nothing, shown until the host clock
    // (milliseconds) passes RefusalUntil; empty when there is nothing to say.
    QString RefusalText;
    std::uint32_t RefusalUntil = 0;

    // Menu screens
    std::uint8_t MenuScreen = msMain;   // TMenuScreen
    std::array<TRect, MenuItemCount + 1> MenuRects;      // [1..13], TMenuItem order
    bool BackShown = false, StartShown = false, ClassicShown = false,
         ProfessionalShown = false, OptionsShown = false, HelpShown = false,
         AboutShown = false, ExitShown = false, EmailShown = false, WebShown = false;
    std::array<bool, WindowSizeCount> WindowSizeShown{};   // the size boxes on the options screen

    // Turn state
    std::uint8_t CurrentPlayer = 0;
    std::uint8_t PlayerCount = 0;
    bool ProfessionalGame = false;
    bool Rerolled = false;
    bool ThirdThrow = false;
    bool ScoresEvaluated = false;
    bool GameOver = false;         // the results are up until the next click
    std::array<int, CategoryCount + 1> Potential{};              // [1..12]

    // Score card: rows 1..12 categories, row 13 the totals; columns players 1..5
    std::array<std::array<std::int32_t, MaxPlayers + 1>, TotalsRow + 1> ScoreTable{};
    std::array<std::int32_t, MaxPlayers + 1>& Totals() { return ScoreTable[TotalsRow]; }
    const std::array<std::int32_t, MaxPlayers + 1>& Totals() const { return ScoreTable[TotalsRow]; }
    std::array<bool, MaxPlayers + 1> IsComputer{};
    std::array<bool, MaxPlayers + 1> ExtraRollLeft{};
    std::array<QString, MaxPlayers + 1> PlayerNames;

    // Timers and the two push buttons of the game screen
    TTimerSlot GameTimer;
    TTimerSlot ScrTimer;
    TTimerSlot DelayTimer;
    bool RollAgainVisible = false;
    bool EndGameVisible = false;

    // Inputs from outside: randomness and the host (its clock)
    TRandomSource Random;
    IGameHost* Host = &DefaultGameHost();

    // Caches that the drawing keeps beside the state. Each is made by its
    // owner on first use (CacheOf) and dropped with the state, so a fresh
    // state never draws from an old one's pictures. Drawing that fills one
    // takes the state as changeable: a function given a const state changes
    // nothing of it, caches included.
    // Shaded copies of the theme pictures, reused from frame to frame.
    std::shared_ptr<TShadedPictureCache> ShadeCache;
    // The tray walls as drawn for the current camera.
    std::shared_ptr<TWallLayerCache> WallLayerCache;
    // The menu screen as last drawn.
    std::shared_ptr<TMenuFrameCache> MenuFrameCache;
    // What the back buffer shows, so that an unchanged tick draws nothing.
    std::shared_ptr<TShownFrame> ShownFrame;
};

// The cache in Slot, made on first use. Only code that knows the cache's
// type instantiates it, so the state itself depends on none of them.
template <class TCache>
TCache& CacheOf(std::shared_ptr<TCache>& Slot)
{
    if (!Slot)
        Slot = std::make_shared<TCache>();
    return *Slot;
}

// The camera as the projection sees it.
inline TCameraView CameraView(const TGameState& State)
{
    return {State.Azimuth, State.Elevation, State.Scale, State.ClientW, State.ClientH, FloorLevel};
}

// How the dice are seen in the current frame.
inline TDiceView DiceView(const TGameState& State)
{
    return {CameraView(State), State.PixelRatio,
            {State.CameraLight, State.LightDirection, State.LightColor, State.AmbientColor}};
}

// Puts every variable back to its process-start value (for tests).
void ResetGameState(TGameState& State);

// The options, camera and sheet position of a first run (nothing stored);
// a zoom forced by a small screen wins over the stored default.
void ApplyFirstRunValues(TGameState& State);
