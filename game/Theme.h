#pragma once

#include "game/Colors.h"

#include <QImage>
#include <array>
#include <optional>

// The theme's pictures and colours, loaded when the theme is chosen.
struct TTheme {
    bool ClassicTheme = false;
    QImage BackgroundBitmap;
    QImage MenuBackground;
    QImage ScoreSheetBitmap;                  // the sheet as shown, in the language in force
    QImage ScoreSheetEnglish;                 // the sheet as drawn, lettered in English
    QImage ScoreSheetBlank;                   // without words; read once a translation needs it
    QImage WallBitmap;
    std::optional<QImage> StoneBitmap;        // empty picture in the Classic theme
    std::array<QImage, 7> FaceBitmaps;        // [1..6], slots hold 1, 6, 2, 5, 3, 4 pips
    TColor FloorColor = 0;
    TColor TextColor = 0;
    // The inks the sheet is written in: the card of a Classic Game and the
    // first player's numbers on the card two players share (ScoreColor), the
    // second player's there (ScoreColor2). Both stand out from the sheet and
    // from each other, and the name of whoever plays is written in that ink.
    TColor ScoreColor = 0;
    TColor ScoreColor2 = 0;
    TColor HoverScoreColor = 0;
    // The light of the sheet: the ring round the shared card's numbers, over
    // the rules and the stone's grain, and the plate each player's name is
    // written on in that player's ink.
    TColor PaperColor = 0;
};
