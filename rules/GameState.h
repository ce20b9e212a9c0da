#pragma once

#include "dice/Dice.h"
#include "game/CameraView.h"
#include "game/GameConstants.h"
#include "game/GameHost.h"
#include "game/Input.h"
#include "game/Light.h"
#include "game/Menu.h"
#include "game/Options.h"
#include "game/PlayerView.h"
#include "game/RandomSource.h"
#include "game/Theme.h"
#include "game/Timers.h"
#include "game/TrayGeometry.h"
#include "game/WindowFrame.h"
#include "rules/AdviceShown.h"
#include "rules/GameInPlay.h"
#include "rules/RecordsView.h"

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

// Caches that the drawing keeps beside the state. Each is made by its owner
// in scene/ on first use (CacheOf) and dropped with the state, so a fresh
// state never draws from an old one's pictures. Drawing that fills one takes
// the state as changeable: a function given a const state changes nothing of
// it, caches included.
struct TSceneCaches {
    // Shaded copies of the theme pictures, reused from frame to frame.
    std::shared_ptr<TShadedPictureCache> ShadeCache;
    // The tray walls as drawn for the current camera.
    std::shared_ptr<TWallLayerCache> WallLayerCache;
    // The menu screen as last drawn.
    std::shared_ptr<TMenuFrameCache> MenuFrameCache;
    // What the back buffer shows, so that an unchanged tick draws nothing.
    std::shared_ptr<TShownFrame> ShownFrame;
};

// Every variable the game shares, in parts, each with the initial value it
// has when the process starts (zero, false, empty). StartUp and the settings
// give the rest their values; see InitStartUpValues (rules/StartUpValues.h).
// Code that needs one part takes that part.
struct TGameState {
    TGameState() = default;
    TGameState(const TGameState&) = delete;
    TGameState& operator=(const TGameState&) = delete;

    TGameInPlay Play;        // the game itself, as a saved game holds it
    TPlayerView View;        // camera and sheet position
    TLight Light;
    TTheme Theme;
    TOptions Options;
    TWindowFrame Frame;
    TInput Input;
    TMenu Menu;
    TTimers Timers;
    TAdviceShown Advice;     // the computer's advice a person asked for, while it stands
    TRecordsView Records;   // finished games for the records, and the Records screen
    TSceneCaches Caches;

    // Inputs from outside: the data folder (ending with a path separator),
    // randomness and the host (its clock)
    QString DataDir;
    TRandomSource Random;
    IGameHost* Host = &DefaultGameHost();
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

// The camera of the player's view in a window of Frame's client size, as
// the projection sees it.
inline TCameraView CameraView(const TPlayerView& View, const TWindowFrame& Frame)
{
    return {View.Azimuth, View.Elevation, View.Scale, Frame.ClientW, Frame.ClientH, FloorLevel};
}

inline TCameraView CameraView(const TGameState& State) { return CameraView(State.View, State.Frame); }

// How the tray is seen in the current frame.
inline TSceneView SceneView(const TGameState& State)
{
    return {CameraView(State), State.Frame.PixelRatio, State.Light};
}

// Puts every variable back to its process-start value (for tests).
void ResetGameState(TGameState& State);

// The options, camera and sheet position of a first run (nothing stored);
// a zoom forced by a small screen (ForcedScale, 0 for none) wins over the
// stored default.
void ApplyFirstRunValues(TOptions& Options, TPlayerView& View, double ForcedScale);
