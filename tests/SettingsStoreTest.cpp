#include "app/Settings.h"
#include "app/SettingsPath.h"
#include "app/SettingsStore.h"
#include "support/FileFaults.h"
#include "support/TestState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// What the settings store of a game's state and the texts of its name boxes.
TSettingValues ValuesOf(const TGameState& State, const TNameTexts& Names)
{
    return SettingValues(State.Theme.ClassicTheme, State.Options, State.View, Names);
}

class SettingsStore : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.path() + "/Ivel";
        ASSERT_TRUE(QDir().mkpath(Folder));
        Path = Folder + "/Quintor.ini";
        InitTestState(State);
    }

    TSettingValues Values() const { return ValuesOf(State, Names); }

    // The file a game wrote with State as it is now.
    void StoreAll()
    {
        QString problem;
        ASSERT_TRUE(WriteSettingsMerged(Values(), Path, nullptr, &problem)) << problem.toStdString();
    }

    QStringList CopiesLeftBeside() const
    {
        return QDir(Folder).entryList({"Quintor.ini.*"}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir Dir;
    QString Folder, Path;
    TGameState State;
    TNameTexts Names{QString(), "Ann", "Bob", "Cy", "Di", "Ed"};
};

// Every fault of the disk keeps the file the player had, byte for byte,
// says in one line which file could not be written and why, and leaves no
// copy beside it.
TEST_F(SettingsStore, AFailedWriteLeavesThePreviousFileByteForByte)
{
    TKeptFileUnderTest settings;
    settings.Folder = Folder;
    settings.Path = Path;
    settings.LockWaitMs = SettingsLockWaitMs;
    // The settings look at their folder and lock before they take the lock,
    // and compose the new file through QSettings beside the old one: a write
    // of that copy cut short by the file-size limit is told as a copy not
    // written in full, and a full disk there in the system's words.
    settings.Write = [this](bool First, QString* Problem) {
        if (First) {
            InitTestState(State);
            return WriteSettingsMerged(Values(), Path, nullptr, Problem);
        }
        State.Options.SoundOn = !State.Options.SoundOn;
        State.View.ScoreX += 10;
        TNameTexts longer = Names;
        longer[1] = QString(PlayerNameMaxLength, QChar('W'));
        return WriteSettingsMerged(ValuesOf(State, longer), Path, nullptr, Problem);
    };
    EXPECT_GE(ExpectEveryFaultKeepsTheOldFile(settings), 3) << "the file-size and the two lock cases run everywhere";
}

// Two copies of the game load the same file and change different values;
// whichever writes first, the file ends with both copies' changes, and a
// later write of a copy that changed nothing more takes nothing back.
TEST_F(SettingsStore, TwoCopiesKeepEachOthersChanges)
{
    for (const bool firstWritesFirst : {true, false}) {
        SCOPED_TRACE(firstWritesFirst ? "the first copy writes first" : "the second copy writes first");
        QFile::remove(Path);
        InitTestState(State);
        StoreAll();

        TGameState first, second;
        InitTestState(first);
        InitTestState(second);
        TNameTexts firstNames = Names, secondNames = Names;
        TSettingsBaseline firstBaseline = SettingsBaselineAt(Path, ValuesOf(first, firstNames));
        TSettingsBaseline secondBaseline = SettingsBaselineAt(Path, ValuesOf(second, secondNames));

        first.Options.SoundOn = false;
        firstNames[2] = "Zoe";
        second.View.ScoreX = 40;
        second.View.Azimuth = 1.25;
        second.Options.WindowSizePercent = 150;

        const auto writeFirst = [&] {
            QString problem;
            EXPECT_TRUE(WriteSettingsMerged(ValuesOf(first, firstNames), Path, &firstBaseline, &problem))
                << problem.toStdString();
        };
        const auto writeSecond = [&] {
            QString problem;
            EXPECT_TRUE(WriteSettingsMerged(ValuesOf(second, secondNames), Path, &secondBaseline, &problem))
                << problem.toStdString();
        };
        if (firstWritesFirst) {
            writeFirst();
            writeSecond();
            writeFirst();
        } else {
            writeSecond();
            writeFirst();
            writeSecond();
        }

        // What a third copy starting now reads: both sets of changes, and
        // the rest as stored.
        TGameState expected;
        InitTestState(expected);
        expected.Options.SoundOn = false;
        expected.View.ScoreX = 40;
        expected.View.Azimuth = 1.25;
        expected.Options.WindowSizePercent = 150;
        TNameTexts expectedNames = Names;
        expectedNames[2] = "Zoe";
        TSettingsBaseline reference;
        ASSERT_TRUE(WriteSettingsMerged(ValuesOf(expected, expectedNames), Dir.path() + "/reference.ini",
                                        &reference, nullptr));
        EXPECT_EQ(ReadStoredValues(Path), ReadStoredValues(Dir.path() + "/reference.ini"));
        EXPECT_EQ(ReadStoredValues(Path).size(), SettingCount + 1) << "fourteen values and the window size";
    }
}

// Two copies of the game load the same file; copy A changes Player 3's name
// and copy B Player 4's, each writing after its changes (as the window does
// a moment after each change) and when it closes. Steps: a lower-case letter
// is that copy changing its name again, an upper-case one that copy writing.
// However the writes interleave, the file ends with both copies' last names.
TEST_F(SettingsStore, TwoCopiesKeepEachOthersChangesOverAnyNumberOfWrites)
{
    const struct {
        const char* Description;
        const char* Steps;
    } cases[] = {
        {"each writes once, A closes first", "abAB"},
        {"each writes once, B closes first", "abBA"},
        {"each writes after its change, A closes first", "aAbBAB"},
        {"each writes after its change, B closes first", "aAbBBA"},
        {"B writes twice before A closes", "aAbBBBA"},
        {"A writes twice after B's change, then B closes", "bBaAAAB"},
        {"both change again between writes", "aAbBaABbBAAB"},
        {"one copy changes while the other writes many times", "aAbBBaBABAB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        QFile::remove(Path);
        InitTestState(State);
        StoreAll();

        struct TCopy {
            TGameState State;
            TNameTexts Names;
            TSettingsBaseline Baseline;
            int Player = 0;
            int Changes = 0;
        };
        TCopy copies[2];
        for (int i = 0; i < 2; ++i) {
            InitTestState(copies[i].State);
            copies[i].Names = Names;
            copies[i].Player = 3 + i;
            copies[i].Baseline = SettingsBaselineAt(Path, ValuesOf(copies[i].State, copies[i].Names));
        }
        const auto nameOf = [](int Copy, int Change) { return QStringLiteral("Copy %1, name %2").arg(QChar('A' + Copy)).arg(Change); };
        for (const char* step = c.Steps; *step; ++step) {
            const bool writes = *step >= 'A' && *step <= 'Z';
            const int index = writes ? *step - 'A' : *step - 'a';
            ASSERT_TRUE(index == 0 || index == 1) << *step;
            TCopy& copy = copies[index];
            if (writes) {
                QString problem;
                ASSERT_TRUE(WriteSettingsMerged(ValuesOf(copy.State, copy.Names), Path, &copy.Baseline, &problem))
                    << problem.toStdString();
            } else {
                copy.Names[copy.Player] = nameOf(index, ++copy.Changes);
            }
        }

        const TStoredValues stored = ReadStoredValues(Path);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(stored.value(QStringLiteral("Player%1").arg(copies[i].Player)).toString(), nameOf(i, copies[i].Changes))
                << "copy " << char('A' + i);
        for (const int player : {1, 2, 5})
            EXPECT_EQ(stored.value(QStringLiteral("Player%1").arg(player)).toString(), Names[player]);
    }
}

// A value both copies read as out of range is put right by a copy that
// writes when nobody else changed it, and never over another copy's change
// to it, not even at that copy's later writes.
TEST_F(SettingsStore, ADamagedValueIsPutRightOnlyWhenNoOtherCopyChangedIt)
{
    for (const bool otherChangesIt : {false, true}) {
        SCOPED_TRACE(otherChangesIt ? "the other copy moves the sheet" : "nobody moves the sheet");
        QFile::remove(Path);
        InitTestState(State);
        StoreAll();
        {
            QSettings damage(Path, QSettings::IniFormat);
            damage.setValue("ScoreX", "far away");
        }
        // Both copies read the default for the damaged value.
        TGameState mending, other;
        InitTestState(mending);
        InitTestState(other);
        TSettingsBaseline mendingBaseline = SettingsBaselineAt(Path, ValuesOf(mending, Names));
        TSettingsBaseline otherBaseline = SettingsBaselineAt(Path, ValuesOf(other, Names));
        if (otherChangesIt) {
            other.View.ScoreX = 40;
            ASSERT_TRUE(WriteSettingsMerged(ValuesOf(other, Names), Path, &otherBaseline, nullptr));
        }
        for (int write = 0; write < 3; ++write)
            ASSERT_TRUE(WriteSettingsMerged(ValuesOf(mending, Names), Path, &mendingBaseline, nullptr));
        EXPECT_EQ(ReadStoredValues(Path).value("ScoreX"),
                  QVariant(QString::number(otherChangesIt ? 40 : mending.View.ScoreX)));
    }
}

// A lock that cannot be made says why: here the disk has no room left for
// it, and the file stays as it was.
TEST_F(SettingsStore, ALockThatCannotBeMadeNamesItsCause)
{
    StoreAll();
    const QByteArray before = ReadBytes(Path);
    // Every page taken: not even the lock's few bytes fit.
    if (!MountFullDisk(Folder, 16, 0))
        GTEST_SKIP() << "mounting a small disk needs root";
    const auto unmount = qScopeGuard([this] { Unmount(Folder); });
    ASSERT_EQ(ReadBytes(Path), before);

    State.View.ScoreX += 10;
    QString problem;
    EXPECT_FALSE(WriteSettingsMerged(Values(), Path, nullptr, &problem));
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(Path) + ".lock")) << problem.toStdString();
    EXPECT_TRUE(problem.contains("the disk is full")) << problem.toStdString();
    EXPECT_EQ(ReadBytes(Path), before);
}

// A file that stopped being a settings file while the game ran (another
// program wrote over it) is not written over: the write fails, saying so,
// and the next start-up sets the file aside.
TEST_F(SettingsStore, AFileDamagedWhileTheGameRunsIsNotWrittenOver)
{
    StoreAll();
    TSettingsBaseline baseline = SettingsBaselineAt(Path, Values());
    const QByteArray garbage("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0", 24);
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(garbage);
    }
    State.View.ScoreX += 10;
    QString problem;
    EXPECT_FALSE(WriteSettingsMerged(Values(), Path, &baseline, &problem));
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(Path))) << problem.toStdString();
    EXPECT_TRUE(problem.contains("not in the settings format")) << problem.toStdString();
    EXPECT_EQ(ReadBytes(Path), garbage);
    EXPECT_TRUE(CopiesLeftBeside().isEmpty()) << CopiesLeftBeside().join(' ').toStdString();
}

// What others keep in the file (a value of a newer version, a group of
// their own) stays, and a value this copy read as damaged is put right.
TEST_F(SettingsStore, AWriteKeepsForeignValuesAndMendsDamagedOnes)
{
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nSound=loud\nFutureValue=7\n\n[Other]\nKey=kept\n");
    }
    TSettingsBaseline baseline = SettingsBaselineAt(Path, Values());
    QString problem;
    ASSERT_TRUE(WriteSettingsMerged(Values(), Path, &baseline, &problem)) << problem.toStdString();
    const TStoredValues stored = ReadStoredValues(Path);
    EXPECT_EQ(stored.value("FutureValue"), QVariant(QString("7")));
    EXPECT_EQ(stored.value("Other/Key"), QVariant(QString("kept")));
    EXPECT_EQ(stored.value("Sound"), QVariant(QString(State.Options.SoundOn ? "1" : "0")));
    EXPECT_EQ(stored.size(), SettingCount + 2) << "ours (the usual window size is not stored) and the two foreign ones";
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
