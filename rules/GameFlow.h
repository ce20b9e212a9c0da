#pragma once

#include "app/GameState.h"

#include <QString>
#include <array>

// What the set-up screen says when "Start Game" is clicked.
struct TGameSetup {
    int HighestPlayerDown = 1;                       // player boxes down form the prefix 1..N
    std::array<bool, MaxPlayers + 1> AutoDown{};     // computer boxes, [1..5]
    std::array<QString, MaxPlayers + 1> Names;       // name boxes, [1..5]
};

void StartGame(TGameState& State, const TGameSetup& Setup);
void NewTurnThrow(TGameState& State);
void RethrowDice(TGameState& State);
void LaunchThrow(TGameState& State);
void PassTurn(TGameState& State);
void ShowHint(TGameState& State, const QString& Text);
// The game part of a click on the window, at (MouseX, MouseY).
void GameClick(TGameState& State);
void RollAgainClick(TGameState& State);
void EndGameClick(TGameState& State);
