#pragma once

#include "game/Menu.h"
#include "game/Options.h"

#include <QString>

// What a click on the drawn menu items asks for. The window carries it out:
// it alone can read the set-up controls, open a page or close itself.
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

// The shown item under (X, Y), as the last menu frame placed them.
TMenuClick MenuClick(const TMenu& Menu, int X, int Y);
