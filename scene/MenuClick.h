#pragma once

#include "game/Menu.h"
#include "game/Options.h"
#include "scene/MenuLayout.h"

#include <QString>

// What a click on the menu items asks for. The window carries it out: it
// alone can open a page, show its controls or close itself.
enum class TMenuCommand {
    None,         // no item under the point: the click goes on to the game
    ShowScreen,   // go to Screen
    StartGame,
    OpenHelp,
    Exit,
    OpenWeb,
    OpenEmail,
    ChooseWindowSize,   // the window size WindowSize (a choice, 0 the smallest)
    ContinueGame,       // go on with the saved game
    TurnRecordsPage,    // the Records screen's page PageStep pages on
    ChooseLanguage,     // the language after the one chosen (LanguageAfter)
    ChooseComputerSpeed,   // the pace after the one chosen (ComputerSpeedAfter)
    ResetView,          // the camera and the sheet as a first start puts them
};

struct TMenuClick {
    TMenuCommand Command = TMenuCommand::None;
    TMenuScreen Screen = msMain;   // for ShowScreen
    int WindowSize = 0;            // for ChooseWindowSize
    int PageStep = 0;              // for TurnRecordsPage: -1 back, +1 on
    bool operator==(const TMenuClick&) const = default;
};

// The language choice that follows Options.Language on the options screen:
// the desktop's, English, then each translation offered, and round again.
QString LanguageAfter(const TOptions& Options);

// The pace choice that follows Speed on the options screen: Normal and Fast
// in turn.
TComputerSpeed ComputerSpeedAfter(TComputerSpeed Speed);

// What the item of Layout under (X, Y) asks for.
TMenuClick MenuClick(const TMenuLayout& Layout, int X, int Y);

// What a click in the middle of Item asks for, found by the same test a
// mouse click passes; Enter and every other press of an item go this way.
// Not at a corner: the text cells of neighbouring items overlap.
TMenuClick MenuItemClick(const TMenuLayout& Layout, int Item);
