#include "rules/ScorePreview.h"

#include "game/Input.h"
#include "rules/GameInPlay.h"
#include "rules/Scoring.h"

int PreviewRow(const TInput& Input, const TGameInPlay& Play)
{
    // A sheet taller than the twelve rows can point below them: no row there.
    const int row = Input.HoverCategory;
    if (row < 1 || row > CategoryCount)
        return 0;
    if (Play.IsComputer[Play.CurrentPlayer] || Play.ThrowPending || !Play.DiceAtRest || !Play.ScoresEvaluated)
        return 0;
    return CategoryFree(Play, row) ? row : 0;
}
