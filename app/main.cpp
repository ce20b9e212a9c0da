#include "app/BuildInfo.h"
#include "app/CloseDeadline.h"
#include "app/CommandLine.h"
#include "app/GameSaveFile.h"
#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/QuitSignals.h"
#include "app/RecordsCommand.h"
#include "app/RecordsFile.h"
#include "app/ScaleFactors.h"
#include "app/SettingsPath.h"
#include "app/SettingsStore.h"
#include "app/WindowSize.h"
#include "rules/Solver.h"
#include "game/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <vector>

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
        std::fprintf(stderr, "Quintor: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the screenshot \"%1\"").arg(File)));
    QCoreApplication::exit(saved ? 0 : 1);
}

// An answer given before the game's window exists (to the command line, to
// the environment), in the language the game would speak: a terminal shows
// every letter, so every translation built in is offered. Answer makes the
// texts while that translation is in force.
template <class TAnswer>
auto InPlayersLanguage(const QStringList& Arguments, TAnswer Answer)
{
    // The application object only carries the translations; made with the
    // program's bare name, the usage line names it as the parser alone does.
    QByteArray name = QFile::encodeName(
        Arguments.isEmpty() ? QStringLiteral("quintor") : QFileInfo(Arguments.first()).fileName());
    char* argv[] = {name.data(), nullptr};
    int argc = 1;
    QCoreApplication core(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quintor"));
    QCoreApplication::setOrganizationName(QStringLiteral("Ivel"));
    const QStringList translations = BuiltInTranslations();
    UseTranslation(TranslationFor(ReadLanguage(ReadStoredValues(UserSettingsPath()), translations).Language, translations));
    auto answer = Answer();
    UseTranslation(QString());
    return answer;
}

// A scale factor Qt cannot draw at gives no window at all while the program
// runs on. A player who set it wrongly would rather have the game at its own
// size than nothing, so such a variable is dropped, with a line that says
// so, before any application object reads it.
void DropUnusableScaleFactors(const QStringList& Arguments)
{
    const std::vector<TUnusableScale> unusable = UnusableScaleVariables();
    if (unusable.empty())
        return;
    const QString lines = InPlayersLanguage(Arguments, [&unusable] {
        QString text;
        for (const TUnusableScale& variable : unusable)
            text += QStringLiteral("Quintor: %1\n").arg(UnusableScaleLine(variable));
        return text;
    });
    std::fputs(qPrintable(lines), stderr);
    for (const TUnusableScale& variable : unusable)
        qunsetenv(variable.Variable);
}

// The close a quit signal starts ends in CloseDeadlineMs, with none of the
// locks of the files the game keeps left behind.
void ArmDeadlineForTheEnd(const TMainForm& Form)
{
    QStringList lockFolders;
    for (const QString& path : {UserSettingsPath(), Form.GameSavePath, UserRecordsPath()})
        if (!path.isEmpty())
            lockFolders << QFileInfo(path).absolutePath();
    //: Standard error, when the game was asked to end and its saving hangs. %1 is a number of seconds.
    const QString cutShort = QCoreApplication::translate("CommandLine", "closing took longer than %1 s and was cut short: "
                                                                        "the settings or the game in play may not have been saved")
                                 .arg(CloseDeadlineMs / 1000);
    ArmCloseDeadline(CloseDeadlineMs, lockFolders, QStringLiteral("Quintor: ") + cutShort);
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const TCommandLine command = ParseCommandLine(arguments);
    const auto answerInPlayersLanguage = [&arguments] {
        return InPlayersLanguage(arguments, [&arguments] { return ParseCommandLine(arguments).Text; });
    };
    switch (command.Action) {
    case TCommandAction::ShowHelp:
    case TCommandAction::ShowVersion:
        std::fputs(qPrintable(answerInPlayersLanguage()), stdout);
        return 0;
    case TCommandAction::Refuse:
        std::fputs(qPrintable(answerInPlayersLanguage()), stderr);
        return UsageExitCode;
    case TCommandAction::ShowRecords:
        // No window and no display: the names alone place the data folder.
        // The tables speak the player's language and write its decimals.
        return InPlayersLanguage(arguments, [] { return PrintRecords(UserRecordsPath(), stdout, stderr); });
    case TCommandAction::Play:
        break;
    }

    DropUnusableScaleFactors(arguments);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintor"));
    QApplication::setOrganizationName(QStringLiteral("Ivel"));
    QApplication::setApplicationVersion(QString::fromLatin1(AppVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(AppId));
    InstallFontSubstitutes();
    // Perfect play's tables are worked out while the window comes up; the
    // advice and the review use them once they are there.
    StartSolverTables();
    TMainForm form;
    if (command.OptionsScreen)
        form.FirstScreen = msOptions;
    // A screenshot run takes no clicks and leaves the settings as they were.
    form.WritesSettings = command.Screenshot.isEmpty();
    if (command.Screenshot.isEmpty())
        form.GameSavePath = UserSavedGamePath();
    if (!command.DataDir.isEmpty())
        form.UseDataFolder(command.DataDir);
    if (!command.Screenshot.isEmpty()) {
        // Nobody is there to close an error box: the errors go to standard
        // error only.
        form.ReportError = [](const QString& Message) { std::fprintf(stderr, "Quintor: %s\n", qPrintable(Message)); };
        QTimer::singleShot(0, &form, [&form, &command] { TakeScreenshot(form, command.Screenshot); });
    }
    // A signal to end, or the desktop session ending, saves as closing the
    // window does. The exit also leaves any error box still open. The close
    // has a deadline, after which this program's locks are removed and it
    // ends at once.
    TQuitSignals quitSignals;
    QObject::connect(&quitSignals, &TQuitSignals::QuitRequested, &form, [&form] {
        ArmDeadlineForTheEnd(form);
        form.close();
        QCoreApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &form, [&form](QSessionManager&) { form.SaveBeforeEnd(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, &TMainForm::SaveBeforeEnd);
    form.show();
    return app.exec();
}
