#pragma once

struct TGameState;

// Ends the game: the results are shown from now on (GameOver; the frame
// draws the table, see ComposeResultsPicture) and the push buttons are
// hidden. Also stops the delay timer, so that no computer step still
// pending runs against a finished game.
void ShowResults(TGameState& State);
