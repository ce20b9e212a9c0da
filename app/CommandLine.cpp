#include "app/CommandLine.h"

#include "app/BuildInfo.h"

#include <QCoreApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QKeySequence>
#include <algorithm>
#include <vector>

namespace {

// Qt's own options, which the application object takes off the command line
// when it is made, after this check: accepted here and not listed.
const char* const QtValueOptions[] = {"platform", "display", "style", "qwindowgeometry", "qwindowtitle", "qwindowicon"};
const char* const QtFlagOptions[] = {"reverse"};

// The keys of play, after the options: a player at a terminal finds them
// without the help page. The keys are named as Qt names them on this
// desktop, in its language; what they do is said in ours.
struct TKeyLine {
    std::vector<QKeySequence> Keys;
    const char* Context;
    const char* Does;
};

QString KeyList()
{
    const TKeyLine lines[] = {
        //: --help, the keys of play: what Space does in a person's turn.
        {{Qt::Key_Space}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "throw the dice")},
        //: --help, the keys of play: what the keys 1 to 5 do once the dice rest.
        {{Qt::Key_1, Qt::Key_5}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "hold a die or put it back, counted from the left")},
        {{Qt::Key_R}, "MainForm", "Roll Again"},
        {{Qt::Key_A}, "MainForm", "Advice"},
        //: --help, the keys of play: what the Up and Down arrows do once the dice rest.
        {{Qt::Key_Up, Qt::Key_Down}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "light a free category")},
        //: --help, the keys of play: what Enter does in a person's turn.
        {{Qt::Key_Enter}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "record the lit category")},
        //: --help, the keys of play: what the Left and Right arrows do.
        {{Qt::Key_Left, Qt::Key_Right}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "turn the table")},
        //: --help, the keys of play: what Page Up and Page Down do.
        {{Qt::Key_PageUp, Qt::Key_PageDown}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "look from higher up or lower down")},
        //: --help, the keys of play: what + and - do.
        {{Qt::Key_Plus, Qt::Key_Minus}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "zoom in or out")},
        //: --help, the keys of play: what Home does: the camera and the score sheet go back where they were at the first start.
        {{Qt::Key_Home}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "put the view back as at the first start")},
        //: --help, the keys of play: what Space and Enter (and a click) do while the computer waits before its next step.
        {{Qt::Key_Space, Qt::Key_Enter}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "in the computer's turn: its next step at once")},
        {{QKeySequence(Qt::CTRL | Qt::Key_E)}, "MainForm", "End Game"},
        //: --help, the keys of play: what C does while the results are shown.
        {{Qt::Key_C}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "on the results: each person's costliest decisions")},
        //: --help, the keys of play: what F1 does.
        {{Qt::Key_F1}, "CommandLine", QT_TRANSLATE_NOOP("CommandLine", "the help page, with every key")},
    };
    std::vector<std::pair<QString, QString>> rows;
    for (const TKeyLine& line : lines) {
        QStringList keys;
        for (const QKeySequence& key : line.Keys)
            keys << key.toString(QKeySequence::NativeText);
        // Five keys in a row are named by the first and the last.
        const QString separator = line.Keys.front() == QKeySequence(Qt::Key_1) ? QStringLiteral(" … ") : QStringLiteral(", ");
        rows.emplace_back(keys.join(separator), QCoreApplication::translate(line.Context, line.Does));
    }
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    //: --help: the heading of the list of keys, after Qt's "Options:".
    QString text = QStringLiteral("\n") + QCoreApplication::translate("CommandLine", "Keys in play:") + QLatin1Char('\n');
    for (const auto& [keys, does] : rows)
        text += QStringLiteral("  %1  %2\n").arg(keys.leftJustified(width), does);
    return text;
}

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
    const QCommandLineOption optionsScreen(QStringLiteral("options-screen"),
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
        result.Text = usage() + KeyList();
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
