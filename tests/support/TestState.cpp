#include "support/TestState.h"

#include "rules/StartUpValues.h"

void InitTestState(TGameState& State, TRecordingHost* Host, std::uint32_t Seed)
{
    ResetGameState(State);
    State.ClientW = 800;
    State.ClientH = 600;
    InitStartUpValues(State);
    State.Random.Seed(Seed);
    if (Host)
        State.Host = Host;
    ApplyClassicColours(State);
}

void ApplyClassicColours(TGameState& State)
{
    State.ClassicTheme = true;
    State.FloorColor = 0x008000;
    State.TextColor = 0xFFFF00;
    State.ScoreColor = RGB(64, 0, 0);
    State.ScoreColor2 = RGB(191, 255, 255);
}
