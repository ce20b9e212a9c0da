#include "app/MainForm.h"
#include "app/NameBox.h"
#include "app/SettingsFile.h"
#include "game/GameConstants.h"
#include "support/NameCases.h"
#include "support/FixtureData.h"
#include "support/TestState.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<QLineEdit> BoxHolding(const QString& Text, qsizetype Cursor)
{
    std::unique_ptr<QLineEdit> box(NewNameBox(Text, QRect(0, 0, 200, 24), nullptr));
    box->setCursorPosition(int(Cursor));
    return box;
}

void Type(QLineEdit& Box, const QString& Text)
{
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, Text);
    QApplication::sendEvent(&Box, &press);
}

void Paste(QLineEdit& Box, const QString& Text)
{
    QGuiApplication::clipboard()->setText(Text);
    Box.paste();
}

// What an input method hands over once a word is composed.
void Commit(QLineEdit& Box, const QString& Text)
{
    QInputMethodEvent event;
    event.setCommitString(Text);
    QApplication::sendEvent(&Box, &event);
}

struct TBoxCase {
    const char* Description;
    QString Before;
    qsizetype Cursor;
    void (*Edit)(QLineEdit&, const QString&);
    QString Input;
    QString After;
    qsizetype CursorAfter;
};

const QString Emoji = QStringLiteral("😀");
const QString Full = QString(PlayerNameMaxLength - 1, 'W');   // one unit left

// A control character becomes a space wherever it comes from, the cursor
// stays just after what came in, an emoji stays whole, and one that does
// not fit whole is left out whole.
TEST(NameBox, KeepsPrintableTextWholeAndControlCharactersAsSpaces)
{
    const TBoxCase cases[] = {
        {"a paste with a tab and an escape", "", 0, Paste, Units(u"An\tna\x1B"), "An na ", 6},
        {"a paste with a line break into the middle", "Aa", 1, Paste, "n\nn", "An na", 4},
        {"an input method committing a tab", "An", 2, Commit, "\tna", "An na", 5},
        {"a typed emoji", "Anna", 4, Type, Emoji, "Anna" + Emoji, 6},
        {"a pasted emoji in the last two units", QString(PlayerNameMaxLength - 2, 'W'), PlayerNameMaxLength - 2, Paste,
         Emoji, QString(PlayerNameMaxLength - 2, 'W') + Emoji, PlayerNameMaxLength},
        {"a typed emoji with one unit left", Full, Full.size(), Type, Emoji, Full, Full.size()},
        {"a pasted emoji with one unit left", Full, Full.size(), Paste, "x" + Emoji, Full + "x", PlayerNameMaxLength},
        {"an emoji typed with one unit left, in the middle", Full, 3, Type, Emoji, Full, 3},
        {"a paste cut after a letter then half an emoji", QString(PlayerNameMaxLength - 2, 'W'),
         PlayerNameMaxLength - 2, Paste, "a" + Emoji + "b", QString(PlayerNameMaxLength - 2, 'W') + "a",
         PlayerNameMaxLength - 1},
    };
    for (const TBoxCase& c : cases) {
        SCOPED_TRACE(c.Description);
        const auto box = BoxHolding(c.Before, c.Cursor);
        c.Edit(*box, c.Input);
        EXPECT_EQ(box->text(), c.After) << ShownUnits(box->text());
        EXPECT_EQ(box->cursorPosition(), c.CursorAfter);
    }
}

// A name set from outside (the settings, a language's "Player N") is held
// to the same rule, the emoji the length limit cuts left out whole.
TEST(NameBox, ANameSetIsKeptAsATypedOneWouldBe)
{
    const struct {
        const char* Description;
        QString Set, Kept;
    } cases[] = {
        {"a tab", "An\tna", "An na"},
        {"an emoji", "Zoë" + Emoji, "Zoë" + Emoji},
        {"an emoji across the length limit", Full + Emoji, Full},
        {"half an emoji", Units(u"Ann\xDE00"), "Ann "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        const auto box = BoxHolding(QString(), 0);
        box->setText(c.Set);
        EXPECT_EQ(box->text(), c.Kept) << ShownUnits(box->text());
    }
}

// Names the settings file holds reach the window's boxes as the boxes keep
// them: a control character a hand-edited file (or an earlier game) holds
// becomes a space.
TEST(NameBox, NamesFromTheSettingsAreKeptAsTheBoxesKeepThem)
{
    QTemporaryDir config, data;
    ASSERT_TRUE(config.isValid() && data.isValid());
    const QString settings = config.path() + "/Quintor.ini";
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings writes a tab and an escape as these escapes, and any other
    // text as UTF-8.
    file.write("[General]\nPlayer1=An\\tna\\x1b\nPlayer2=" + (Full + Emoji).toUtf8() + "\nPlayer3=Anna"
               + Emoji.toUtf8() + "\n");
    file.close();
    const QString dataDir = WriteFixtureData(data.path());

    TGameState state;
    InitTestState(state);
    state.DataDir = dataDir;
    TNameTexts names;
    ASSERT_TRUE(LoadSettingsFile(state, ReadSettingsFile(settings), names).ThemeLoaded);
    EXPECT_EQ(names[1], "An na ") << ShownUnits(names[1]);
    EXPECT_EQ(names[2], Full + Emoji) << "the box, not the settings, knows its length";

    TMainForm form(QSize(1024, 768));
    form.State.DataDir = dataDir;
    form.ReportError = [](const QString&) {};   // the values left out are reported missing
    form.SettingsPath = settings;
    form.FormActivate();
    EXPECT_EQ(form.PlayerName[1]->text(), "An na ") << ShownUnits(form.PlayerName[1]->text());
    EXPECT_EQ(form.PlayerName[2]->text(), Full) << ShownUnits(form.PlayerName[2]->text());
    EXPECT_EQ(form.PlayerName[3]->text(), "Anna" + Emoji);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
