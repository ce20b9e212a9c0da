#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/MainForm.h"
#include "app/Restart.h"
#include "app/SettingsPath.h"
#include "app/WindowSize.h"
#include "game/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// Draws the main menu once the start-up is done, saves it, and ends the
// program: 0 when the picture was written, 1 otherwise.
void TakeScreenshot(TMainForm& Form, const QString& File)
{
    Form.FormActivate();
    if (Form.StartUpFailed())
        return;   // the start-up has reported why and ends the program
    Form.RunMenuTick();
    const bool saved = Form.grab().save(File, "PNG");
    if (!saved)
        std::fprintf(stderr, "Quintor: cannot write the screenshot \"%s\"\n", qPrintable(File));
    QCoreApplication::exit(saved ? 0 : 1);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const TCommandLine command = ParseCommandLine(arguments);
    switch (command.Action) {
    case TCommandAction::ShowHelp:
    case TCommandAction::ShowVersion:
        std::fputs(qPrintable(command.Text), stdout);
        return 0;
    case TCommandAction::Refuse:
        std::fputs(qPrintable(command.Text), stderr);
        return UsageExitCode;
    case TCommandAction::Play:
        break;
    }

    // The chosen window size scales the whole application, which Qt allows
    // only before the application object exists. The desktop's own factor is
    // kept for a restart at another size.
    std::optional<QByteArray> desktopScale;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        desktopScale = qgetenv("QT_SCALE_FACTOR");
    const int windowPercent = LoadWindowSizeFile(UserSettingsPath()).Percent;
    ApplyWindowSize(windowPercent);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setOrganizationName(QStringLiteral("Ivel"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    InstallFontSubstitutes();
    TMainForm form;
    form.AppliedWindowPercent = windowPercent;
    if (command.OptionsScreen)
        form.FirstScreen = msOptions;
    // A screenshot run takes no clicks, and never starts again.
    form.RestartAvailable = command.Screenshot.isEmpty();
    if (!command.DataDir.isEmpty())
        form.UseDataFolder(command.DataDir);
    if (!command.Screenshot.isEmpty()) {
        // Nobody is there to close an error box: the errors go to standard
        // error only.
        form.ReportError = [](const QString& Message) { std::fprintf(stderr, "Quintor: %s\n", qPrintable(Message)); };
        QTimer::singleShot(0, &form, [&form, &command] { TakeScreenshot(form, command.Screenshot); });
    }
    form.show();
    const int result = app.exec();
    if (!form.RestartRequested())
        return result;
    // The window is closed and the settings written: the game that starts
    // now reads the new size.
    const TRestart restart{QCoreApplication::applicationFilePath(), RestartArguments(arguments.mid(1)),
                           QDir::currentPath(), RestartEnvironment(QProcessEnvironment::systemEnvironment(), desktopScale)};
    if (!StartRestart(restart)) {
        std::fprintf(stderr, "Quintor: cannot start \"%s\" again at the new window size; it applies at the next start\n",
                     qPrintable(restart.Program));
        return 1;
    }
    return result;
}
