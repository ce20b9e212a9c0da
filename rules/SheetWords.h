#pragma once

#include "game/ScoreSheetLettering.h"

#include <QFont>

// The words of the score sheet in the language in force: the category names
// as the sheet prints them, "Total" and the title.
SheetLettering::TWords SheetWords();

// The face the sheets are lettered in, the display font as the generator
// uses it: without hinting, so that the letters keep their drawn shapes.
QFont SheetFace();
