#pragma once

#include "game/GameConstants.h"

#include <QString>
#include <array>
#include <cstdint>

// The game the set-up screens start: its kind, who plays and who the
// computer plays for. The set-up screens' boxes show it, a click on one
// changes it (rules/PlayerSetup.h), and "Start Game" starts the game it
// says, whatever screen or box is shown then.
struct TGameSetup {
    // Two players share one card, whatever else the players' boxes say.
    bool Professional = false;
    // The players of a classic game are 1..HighestPlayerDown: their boxes
    // are down, the boxes after them up.
    int HighestPlayerDown = 1;
    std::array<bool, MaxPlayers + 1> AutoDown{};   // the computer plays for player p, [1..5]
    // The computer plays player p perfectly rather than by its rules of
    // thumb, [1..5]. Kept while p's computer box is up, so that turning the
    // computer off and on again brings the same player back; it counts only
    // while that box is down.
    std::array<bool, MaxPlayers + 1> ExpertDown{};
    std::array<QString, MaxPlayers + 1> Names;     // as the name boxes hold them, [1..5]
    bool operator==(const TGameSetup&) const = default;
};

// The menu screen shown and the game it would start. Where the shown
// screen's items lie follows from the state (scene/MenuLayout.h): nothing
// of it is kept here.
struct TMenu {
    std::uint8_t MenuScreen = msMain;   // TMenuScreen
    // A saved game is there to go on with: the main menu offers "Continue".
    // The window keeps this up to date.
    bool ContinueOffered = false;
    // "Reset view" was chosen on the options screen on show: the screen
    // says so until another one comes.
    bool ViewResetSaid = false;
    TGameSetup Setup;
    bool operator==(const TMenu&) const = default;
};
