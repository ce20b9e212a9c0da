#pragma once

struct TGameState;

// Builds ResultBitmap from the theme's score sheet, one column per player
// with the name, the recorded cells and the total, and hides the push
// buttons. Also stops the delay timer, so that no computer step still
// pending runs against a finished game.
void ShowResults(TGameState& State);
