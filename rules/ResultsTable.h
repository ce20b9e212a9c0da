#pragma once

struct TGameState;

// Ends the game: the results are shown from now on (GameOver; the frame
// draws the table, see ComposeResultsPicture) and the push buttons are
// hidden. Also stops the delay timer, so that no computer step still
// pending runs against a finished game. A game whose card is full is
// handed to the window for the records (State.Records.FinishedGame).
void ShowResults(TGameState& State);
