#include "app/CommandLine.h"

#include "app/BuildInfo.h"
#include "app/Restart.h"

#include <QCoreApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// Qt's own options, which the application object takes off the command line
// when it is made, after this check: accepted here and not listed.
const char* const QtValueOptions[] = {"platform", "display", "style", "qwindowgeometry", "qwindowtitle", "qwindowicon"};
const char* const QtFlagOptions[] = {"reverse"};

} // namespace

TCommandLine ParseCommandLine(const QStringList& Arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "A 3D dice game for one to five players."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows these options and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Shows the version and exits."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QCoreApplication::translate("CommandLine", "Reads the pictures and music from <folder> "
                                                                                "instead of the installed ones."),
                                     //: --help: the name of an option's value, written as <folder>.
                                     QCoreApplication::translate("CommandLine", "folder"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QCoreApplication::translate("CommandLine", "Starts, draws the first screen into <file> (PNG) and exits."),
                                        QCoreApplication::translate("CommandLine", "file"));
    const QCommandLineOption optionsScreen(QString::fromLatin1(OptionsScreenOption),
                                           QCoreApplication::translate("CommandLine", "Opens on the options screen instead of the main menu."));
    const QCommandLineOption records(QStringLiteral("records"),
                                     QCoreApplication::translate("CommandLine", "Prints the best totals and every player's statistics and exits."));
    parser.addOptions({help, version, records, dataDir, screenshot, optionsScreen});
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // The parser names the program by the whole path it was started by when
    // an application object exists (the answer in the player's language
    // needs one), and by a placeholder when none does; the usage line names
    // it as it is typed.
    const QString program = Arguments.isEmpty() ? QStringLiteral("quintor") : QFileInfo(Arguments.first()).fileName();
    const QString parsersName = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                             : QStringLiteral("<executable_name>");
    auto usage = [&] {
        QString text = parser.helpText();
        const qsizetype at = parsersName.isEmpty() ? -1 : text.indexOf(parsersName);
        return at < 0 ? text : text.replace(at, parsersName.size(), program);
    };

    TCommandLine result;
    QString error;
    if (!parser.parse(Arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QCoreApplication::translate("CommandLine", "Unexpected argument: %1").arg(parser.positionalArguments().join(' '));
    // An empty file or folder ("--screenshot=") is no value at all: taken as
    // none, a screenshot run would open the game and a script waiting for
    // its picture would wait for ever.
    for (const QCommandLineOption* option : {&screenshot, &dataDir})
        if (error.isEmpty() && parser.isSet(*option) && parser.value(*option).isEmpty())
            error = QCoreApplication::translate("CommandLine", "Missing value after '--%1'.").arg(option->names().first());
    if (!error.isEmpty()) {
        result.Action = TCommandAction::Refuse;
        result.Text = QStringLiteral("%1: %2\n\n%3").arg(program, error, usage());
    } else if (parser.isSet(help)) {
        result.Action = TCommandAction::ShowHelp;
        result.Text = usage();
    } else if (parser.isSet(records)) {
        result.Action = TCommandAction::ShowRecords;
    } else if (parser.isSet(version)) {
        result.Action = TCommandAction::ShowVersion;
        result.Text = QStringLiteral("Quintor %1\n").arg(QString::fromLatin1(AppVersion));
    } else {
        result.DataDir = parser.value(dataDir);
        result.Screenshot = parser.value(screenshot);
        result.OptionsScreen = parser.isSet(optionsScreen);
    }
    return result;
}
