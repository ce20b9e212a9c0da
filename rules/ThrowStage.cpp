#include "rules/ThrowStage.h"

TThrowStage ThrowStageOf(const TGameInPlay& Play)
{
    TThrowStage stage;
    stage.Extra = Play.ThirdThrow;
    stage.Throw = Play.ThirdThrow ? ThrowsInATurn + 1 : Play.Rerolled ? 2 : 1;
    stage.ExtraLeft = Play.ExtraRollLeft[Play.CurrentPlayer];
    return stage;
}

bool RethrowLeft(const TGameInPlay& Play) { return Play.ExtraRollLeft[Play.CurrentPlayer] || !Play.Rerolled; }
