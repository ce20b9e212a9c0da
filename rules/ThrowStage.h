#pragma once

#include "rules/GameInPlay.h"

// A turn has two throws; once in a game each player may throw a third time.
constexpr int ThrowsInATurn = 2;

// Where the current player's turn stands among its throws: the throw the
// dice show, or are laid out for (1 or 2), or the extra third throw; and
// whether that player still has the extra throw to take.
struct TThrowStage {
    int Throw = 1;
    bool Extra = false;
    bool ExtraLeft = false;
    bool operator==(const TThrowStage&) const = default;
};
TThrowStage ThrowStageOf(const TGameInPlay& Play);

// Whether the turn has a throw left for Roll Again: its second, or the
// player's extra throw while it is still there.
bool RethrowLeft(const TGameInPlay& Play);
