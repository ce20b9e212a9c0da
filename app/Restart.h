#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// Starting the game again in place, so that a window size chosen on the
// options screen takes effect at once. Qt fixes an application's scale factor
// when the application object is made (QT_SCALE_FACTOR), so a new size needs
// a new process: the running game saves its settings and closes, and the same
// program starts again from the same command line, opening on the options
// screen where the player was.

// The command-line option that opens the options screen instead of the main
// menu.
inline constexpr const char* OptionsScreenOption = "options-screen";

struct TRestart {
    QString Program;
    QStringList Arguments;            // without the program
    QString WorkingDirectory;
    QProcessEnvironment Environment;
};

// The arguments of the running game (without the program) for the game that
// replaces it: the same, opening on the options screen, without a screenshot
// to take (a screenshot run never restarts, but its file must not be written
// twice).
QStringList RestartArguments(const QStringList& Arguments);

// The environment of the running game for the one that replaces it, with
// the desktop's own scale factor as it was before this game applied its
// window size (none: the variable was not set), so that the new game applies
// the new size to the desktop's factor and not to the old size.
QProcessEnvironment RestartEnvironment(QProcessEnvironment Environment, const std::optional<QByteArray>& DesktopScale);

// Starts the game that replaces this one, detached; false, with the reason
// in Problem, when it could not be started.
bool StartRestart(const TRestart& Restart, QString* Problem = nullptr);
