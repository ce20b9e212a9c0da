#include "rules/ResultsTable.h"

#include "rules/GameState.h"
#include "rules/ComputerPace.h"

void ShowResults(TGameState& State)
{
    State.Play.EndGameVisible = false;
    State.Play.RollAgainVisible = false;
    // Once the results are up, a computer step still pending would record,
    // pass the turn or end the game again.
    PauseComputer(State);
    State.Play.GameOver = true;
    // The frame draws the table afresh from the final card.
    State.Frame.ResultBitmap.reset();
}
