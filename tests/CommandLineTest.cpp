#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "game/AboutTexts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct TLineCase {
    QStringList Arguments;         // after the program's path
    TCommandAction Action;
    const char* DataDir;
    const char* Screenshot;
    bool OptionsScreen = false;
};

TEST(CommandLine, OptionsChooseWhatTheProgramDoes)
{
    using A = TCommandAction;
    const TLineCase cases[] = {
        {{}, A::Play, "", ""},
        {{"--data-dir", "/pics"}, A::Play, "/pics", ""},
        {{"--data-dir=/pics"}, A::Play, "/pics", ""},
        {{"--screenshot", "menu.png", "--data-dir", "d"}, A::Play, "d", "menu.png"},
        {{"--options-screen"}, A::Play, "", "", true},
        {{"--data-dir", "d", "--options-screen", "--screenshot", "o.png"}, A::Play, "d", "o.png", true},
        {{"--options-screen=yes"}, A::Refuse, "", ""},
        {{"--help"}, A::ShowHelp, "", ""},
        {{"-h"}, A::ShowHelp, "", ""},
        {{"--version"}, A::ShowVersion, "", ""},
        {{"-v"}, A::ShowVersion, "", ""},
        {{"--help", "--version"}, A::ShowHelp, "", ""},
        // Qt's own options are taken by the application object afterwards.
        {{"-platform", "offscreen", "-style", "Fusion", "-reverse"}, A::Play, "", ""},
        {{"--bogus"}, A::Refuse, "", ""},
        {{"--help", "--bogus"}, A::Refuse, "", ""},
        {{"--data-dir"}, A::Refuse, "", ""},
        {{"--screenshot"}, A::Refuse, "", ""},
        {{"--screenshot="}, A::Refuse, "", ""},
        {{"--screenshot", ""}, A::Refuse, "", ""},
        {{"--data-dir="}, A::Refuse, "", ""},
        {{"stray"}, A::Refuse, "", ""},
        {{"--help-all"}, A::Refuse, "", ""},
    };
    for (const TLineCase& c : cases) {
        const QStringList arguments = QStringList{"/usr/bin/quintor"} + c.Arguments;
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const TCommandLine line = ParseCommandLine(arguments);
        EXPECT_EQ(int(line.Action), int(c.Action));
        EXPECT_EQ(line.DataDir, QString(c.DataDir));
        EXPECT_EQ(line.Screenshot, QString(c.Screenshot));
        EXPECT_EQ(line.OptionsScreen, c.OptionsScreen);
    }
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOptionButQtsOwn)
{
    const TCommandLine help = ParseCommandLine({"/usr/games/quintor", "--help"});
    EXPECT_TRUE(help.Text.startsWith("Usage: quintor [options]")) << help.Text.toStdString();
    for (const char* option : {"--help", "--version", "--data-dir <folder>", "--screenshot <file>", "--options-screen"})
        EXPECT_TRUE(help.Text.contains(option)) << option;
    for (const char* hidden : {"platform", "style", "reverse"})
        EXPECT_FALSE(help.Text.contains(hidden)) << hidden;
}

// --help ends with the keys of play, each named as the desktop names it,
// Home among them; a refusal shows the usage alone.
TEST(CommandLine, HelpListsTheKeysOfPlayAfterTheOptions)
{
    const QString help = ParseCommandLine({"quintor", "--help"}).Text;
    const qsizetype keys = help.indexOf("Keys in play:");
    ASSERT_GT(keys, help.indexOf("--options-screen")) << help.toStdString();
    const QString list = help.mid(keys);
    for (const int key : {int(Qt::Key_Space), int(Qt::Key_Enter), int(Qt::Key_Up), int(Qt::Key_Left), int(Qt::Key_PageUp),
                          int(Qt::Key_Plus), int(Qt::Key_Home), int(Qt::CTRL | Qt::Key_E), int(Qt::Key_F1)})
        EXPECT_TRUE(list.contains(QKeySequence(key).toString(QKeySequence::NativeText))) << key;
    EXPECT_TRUE(list.contains("Home  ") && list.contains("put the view back as at the first start")) << list.toStdString();
    EXPECT_TRUE(list.contains("in the computer's turn: its next step at once")) << list.toStdString();
    // Every line but the heading is one key column and one of what it does.
    const QStringList rows = list.split('\n', Qt::SkipEmptyParts).mid(1);
    ASSERT_GE(rows.size(), 10);
    const qsizetype column = rows.front().indexOf("throw the dice");
    for (const QString& row : rows) {
        EXPECT_TRUE(row.startsWith("  ")) << row.toStdString();
        EXPECT_EQ(row.mid(column - 2, 2), "  ") << row.toStdString();
        EXPECT_NE(row.at(column), QChar(' ')) << row.toStdString();
    }
    EXPECT_FALSE(ParseCommandLine({"quintor", "--colour"}).Text.contains("Keys in play:"));
}

TEST(CommandLine, ARefusalNamesTheMistakeAndShowsTheUsage)
{
    const TCommandLine refusal = ParseCommandLine({"quintor", "--colour", "red"});
    EXPECT_TRUE(refusal.Text.startsWith("quintor: ")) << refusal.Text.toStdString();
    EXPECT_TRUE(refusal.Text.contains("colour"));
    EXPECT_TRUE(refusal.Text.contains("Usage: quintor [options]"));
}

// The game answers its command line in the player's language, which it can
// look up only once an application object exists; the object must not put
// the path the program was started by into the usage line.
TEST(CommandLine, UsageNamesTheProgramAlsoWhileAnApplicationObjectExists)
{
    int argc = 1;
    char path[] = "/usr/games/quintor";
    char* argv[] = {path, nullptr};
    const QCoreApplication app(argc, argv);
    const TCommandLine help = ParseCommandLine({"/usr/games/quintor", "--help"});
    EXPECT_TRUE(help.Text.startsWith("Usage: quintor [options]")) << help.Text.toStdString();
    const TCommandLine refusal = ParseCommandLine({"/usr/games/quintor", "--colour", "red"});
    EXPECT_TRUE(refusal.Text.startsWith("quintor: ")) << refusal.Text.toStdString();
    EXPECT_TRUE(refusal.Text.contains("Usage: quintor [options]")) << refusal.Text.toStdString();
    EXPECT_FALSE(refusal.Text.contains("/usr/games")) << refusal.Text.toStdString();
}

TEST(CommandLine, VersionIsTheOneTheAboutScreenShows)
{
    const TCommandLine version = ParseCommandLine({"quintor", "--version"});
    EXPECT_EQ(version.Text, QString("Quintor %1\n").arg(AppVersion));
    EXPECT_EQ(QString(AboutVersionLine), QString("Version %1").arg(AppVersion));
}

} // namespace

int main(int argc, char** argv)
{
    // No application object but where a test makes one: the program reads
    // its command line first before it makes one.
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
