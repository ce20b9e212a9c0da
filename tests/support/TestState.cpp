#include "support/TestState.h"

#include "rules/StartUpValues.h"

void InitTestState(TGameState& State, TRecordingHost* Host, std::uint32_t Seed)
{
    ResetGameState(State);
    State.Frame.ClientW = 800;
    State.Frame.ClientH = 600;
    InitStartUpValues(State);
    State.Random.Seed(Seed);
    if (Host)
        State.Host = Host;
    ApplyClassicColours(State);
}

void ApplyClassicColours(TGameState& State)
{
    State.Theme.ClassicTheme = true;
    State.Theme.FloorColor = 0x008000;
    State.Theme.TextColor = 0xFFFF00;
    State.Theme.ScoreColor = RGB(64, 0, 0);
    State.Theme.ScoreColor2 = RGB(191, 255, 255);
}
