#include "app/GameState.h"

#include "dice/Dice.h"
#include "view3d/Camera.h"
#include "scene/MenuScreens.h"
#include "scene/WallLayers.h"
#include "view3d/Shading.h"

#include <cmath>

TGameState::TGameState()
    : ShadeCache(std::make_unique<TShadedPictureCache>()),
      WallLayerCache(std::make_unique<TWallLayerCache>()),
      MenuFrameCache(std::make_unique<TMenuFrameCache>())
{
}
TGameState::~TGameState() = default;

void ResetGameState(TGameState& State)
{
    // Members are not copyable (dice are owned), so rebuild in place.
    State.~TGameState();
    new (&State) TGameState();
}

void ApplyFirstRunValues(TGameState& State)
{
    State.SoundOn = true;
    State.MusicOn = true;
    State.Azimuth = Defaults::Azimuth;
    State.Elevation = Defaults::Elevation;
    State.Scale = State.ForcedScale != 0.0 ? State.ForcedScale : Defaults::Scale;
    State.ScoreX = Defaults::ScoreX;
    State.ScoreY = Defaults::ScoreY;
    State.DrawShadows = true;
}

void InitStartUpValues(TGameState& State)
{
    State.LineHeight = 21;
    State.NoDiceYet = true;
    State.LastTick = 0;
    State.SimTime = 0.0;

    State.DieHalfSize = 15;
    State.DieRadius = std::sqrt(3.0) * State.DieHalfSize;

    State.FloorLevel = -300;
    State.TrayMaxX = 300;
    State.TrayMinX = -300;
    State.TrayMaxZ = 300;
    State.TrayMinZ = -300;
    State.RestHeight = 10;
    State.WallHeight = 75;
    State.WallThickness = 40;

    State.MouseIsDown = false;
    State.Dragged = false;
    State.ThrowPending = false;
    State.DiceAtRest = false;
    State.MenuScreen = 0;

    ApplyFirstRunValues(State);

    State.CameraLight = MakeVector(0, -1, -1);
    UpdateLight(State);

    State.LightColor = 0xFFFFFF;
    State.AmbientColor = 0x808080;
    State.HoverScoreColor = 0x00FF00;
    State.HoverCategory = 0;
    State.ResultBitmap.reset();

    State.HintText.clear();
    State.PromptText.clear();
}
