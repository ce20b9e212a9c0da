#pragma once

struct TGameState;

// Builds ResultBitmap from the theme's score sheet and hides the push buttons.
void ShowResults(TGameState& State);
