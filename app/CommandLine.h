#pragma once

// The program's command line. It is read before any application object is
// made, so that --help, --version and a mistyped option are answered without
// a display and without a window.

#include <QString>
#include <QStringList>

// How the process ends when the command line asks for no game.
inline constexpr int UsageExitCode = 2;    // an option the program does not know

enum class TCommandAction {
    Play,           // open the window
    ShowHelp,       // Text on standard output, exit 0
    ShowVersion,    // Text on standard output, exit 0
    ShowRecords,    // the records as text on standard output (app/RecordsCommand.h)
    Refuse,         // Text (the error and the usage) on standard error, exit UsageExitCode
};

struct TCommandLine {
    TCommandAction Action = TCommandAction::Play;
    QString Text;
    QString DataDir;       // --data-dir: read pictures and music from here only
    QString Screenshot;    // --screenshot: draw the main menu into this file and quit
    bool OptionsScreen = false;   // --options-screen: open on the options screen
};

// Arguments as the process received them, the program's path first.
TCommandLine ParseCommandLine(const QStringList& Arguments);
