#include "rules/HeadlessGame.h"

#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/Solver.h"

#include <algorithm>

THeadlessGame PlayHeadlessGame(TGameState& State, int Players, bool Professional, std::uint32_t Seed,
                               long long TickLimit, const std::function<void(const TGameState&)>& AfterEach,
                               const std::array<bool, MaxPlayers + 1>& Experts)
{
    if (std::find(Experts.begin(), Experts.end(), true) != Experts.end())
        WaitForSolverTables();
    THeadlessGame game;
    State.Random.Seed(Seed);
    State.Play.GameOver = false;
    State.Timers.DelayTimer = TTimerSlot{};

    TGameSetup setup;
    setup.Professional = Professional;
    setup.HighestPlayerDown = Players;
    for (int p = 1; p <= MaxPlayers; ++p) {
        setup.AutoDown[p] = true;
        setup.ExpertDown[p] = Experts[p];
        setup.Names[p] = QString("Computer %1").arg(p);
    }
    State.Menu.MenuScreen = Professional ? msProfessionalSetup : msClassicSetup;
    StartGame(State, setup);

    // Milliseconds left before the delay timer fires; negative while it is off.
    int remainingMs = -1;
    while (!State.Play.GameOver && game.Ticks < TickLimit) {
        HeadlessTick(State.Play, State.Timers.DelayTimer);
        ++game.Ticks;
        if (AfterEach)
            AfterEach(State);

        if (!State.Timers.DelayTimer.Enabled) {
            remainingMs = -1;
            continue;
        }
        // The window restarts its timer whenever it is switched on.
        if (remainingMs < 0)
            remainingMs = State.Timers.DelayTimer.Interval;
        remainingMs -= HeadlessTickMs;
        if (remainingMs > 0)
            continue;
        remainingMs = -1;

        const int player = State.Play.CurrentPlayer;
        const int throwsSoFar = 1 + (State.Play.Rerolled ? 1 : 0) + (State.Play.ThirdThrow ? 1 : 0);
        const auto before = State.Play.ScoreTable;
        DelayTimerTimer(State);
        if (AfterEach)
            AfterEach(State);
        for (int c = 1; c <= CategoryCount; ++c) {
            if (before[c][player] == EmptyCell && State.Play.ScoreTable[c][player] != EmptyCell)
                game.Turns.push_back({player, c, State.Play.ScoreTable[c][player], throwsSoFar});
        }
    }
    game.Finished = State.Play.GameOver;
    return game;
}
