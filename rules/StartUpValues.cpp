#include "rules/StartUpValues.h"

#include "view3d/Camera.h"

#include <cmath>

void InitStartUpValues(TGameState& State)
{
    State.NoDiceYet = true;
    State.LastTick = 0;
    State.SimTime = 0.0;

    State.MouseIsDown = false;
    State.Dragged = false;
    State.ThrowPending = false;
    State.DiceAtRest = false;
    State.MenuScreen = msMain;

    ApplyFirstRunValues(State);

    State.CameraLight = MakeVector(0, -1, -1);
    UpdateLight(State);

    State.LightColor = 0xFFFFFF;
    State.AmbientColor = 0x808080;
    State.HoverScoreColor = 0x00FF00;
    State.HoverCategory = 0;
    State.GameOver = false;
    State.ResultBitmap.reset();

    State.HintText.clear();
    State.PromptText.clear();
}

void UpdateLight(TGameState& State) { State.LightDirection = LightInWorld(CameraView(State), State.CameraLight); }
