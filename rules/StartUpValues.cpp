#include "rules/StartUpValues.h"

#include "view3d/Camera.h"

#include <cmath>

void InitStartUpValues(TGameState& State)
{
    State.Play.NoDiceYet = true;
    State.Timers.LastTick = 0;
    State.Play.SimTime = 0.0;

    State.Input.MouseIsDown = false;
    State.Input.Dragged = false;
    State.Play.ThrowPending = false;
    State.Play.DiceAtRest = false;
    State.Menu.MenuScreen = msMain;

    ApplyFirstRunValues(State.Options, State.View, State.Frame.ForcedScale);

    State.Light.CameraLight = MakeVector(0, -1, -1);
    UpdateLight(State.Light, CameraView(State));

    State.Light.LightColor = 0xFFFFFF;
    State.Light.AmbientColor = 0x808080;
    State.Theme.HoverScoreColor = 0x00FF00;
    State.Input.HoverCategory = 0;
    State.Play.GameOver = false;
    State.Frame.ResultBitmap.reset();

    State.Play.Hint = {};
    State.Play.Prompt = {};
}

void UpdateLight(TLight& Light, const TCameraView& Camera) { Light.LightDirection = LightInWorld(Camera, Light.CameraLight); }

void ResetView(TPlayerView& View, TLight& Light, const TWindowFrame& Frame)
{
    View = FirstRunView(Frame.ForcedScale);
    UpdateLight(Light, CameraView(View, Frame));
}
