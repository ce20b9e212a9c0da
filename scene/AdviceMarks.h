#pragma once

#include "game/Colors.h"
#include "game/SceneView.h"
#include "game/Theme.h"
#include "rules/AdviceShown.h"
#include "rules/GameInPlay.h"
#include "scene/DieLook.h"

#include <array>

class QPainter;

// What the advice adds to a tray frame: a ring around each die it would
// keep, and the row it would record lit with that row's score. Two equal
// looks draw the same pixels; with no advice the look is empty and the
// frame is drawn as it always was.
struct TAdviceLook {
    std::array<bool, DiceCount + 1> Ringed{};   // [1..5]
    int Row = 0;      // the advised row, 0 for none
    int Score = 0;    // the score written on it
    bool Any() const { return Row != 0 || Ringed != std::array<bool, DiceCount + 1>{}; }
    bool operator==(const TAdviceLook&) const = default;
};
TAdviceLook AdviceLookOf(const TAdviceShown& Advice);

struct TSheetLook;

// The rings of the advice look around the dice to keep, over the dice
// wherever the scene shows them, in the hover colour Lit.
void DrawAdviceRings(const TAdviceLook& Advice, const TDieLooks& Dice, const TSceneView& View, TColor Lit,
                     QPainter& Canvas);
// The advised row on the sheet as the frame shows it: a frame around the row
// and its score in the hover colour, as the hover writes it (the theme gives
// the sheet's size and the colour).
void DrawAdvisedRow(const TAdviceLook& Advice, const TSheetLook& Sheet, const TTheme& Theme, QPainter& Canvas);
