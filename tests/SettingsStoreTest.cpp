#include "app/Settings.h"
#include "app/SettingsStore.h"
#include "support/TestState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the settings store of a game's state and the texts of its name boxes.
TSettingValues ValuesOf(const TGameState& State, const TNameTexts& Names)
{
    return SettingValues(State.Theme.ClassicTheme, State.Options, State.View, Names);
}

QByteArray ReadBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool RunsAsRoot() { return ::geteuid() == 0; }

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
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

// A case makes the next write fail and undoes that afterwards; false from
// Prepare when this machine cannot make that failure (no root to mount).
struct TFailureCase {
    const char* Description;
    std::function<bool(SettingsStore&)> Prepare;
    std::function<void(SettingsStore&)> Undo;
};

// Every step that can fail keeps the file the player had, byte for byte,
// says which file could not be written, and leaves no copy beside it.
TEST_F(SettingsStore, AFailedWriteLeavesThePreviousFileByteForByte)
{
    const TFailureCase cases[] = {
        {"a folder that cannot be written",
         [](SettingsStore& t) {
             // Root writes anywhere a mode allows nothing; an immutable
             // folder stops it too.
             if (RunsAsRoot())
                 return RunTool("chattr", {"+i", t.Folder});
             return ::chmod(QFile::encodeName(t.Folder).constData(), 0555) == 0;
         },
         [](SettingsStore& t) {
             if (RunsAsRoot())
                 RunTool("chattr", {"-i", t.Folder});
             ::chmod(QFile::encodeName(t.Folder).constData(), 0755);
         }},
        {"a write cut short by the largest file allowed",
         [](SettingsStore& t) {
             // The old file fits under the limit; the longer new one does not.
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{rlim_t(ReadBytes(t.Path).size() + 16), RLIM_INFINITY};
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](SettingsStore&) {
             const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"a disk with no room left",
         [](SettingsStore& t) {
             const QByteArray previous = ReadBytes(t.Path);
             if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", t.Folder}))
                 return false;
             QFile file(t.Path);
             if (!file.open(QIODevice::WriteOnly) || file.write(previous) != previous.size())
                 return false;
             file.close();
             // Four pages: the file, this filler, and room for the lock and
             // the new copy's first page, not for the whole new file.
             QFile filler(t.Folder + "/filler");
             return filler.open(QIODevice::WriteOnly) && filler.write(QByteArray(4096, 'x')) == 4096 && filler.flush();
         },
         [](SettingsStore& t) { RunTool("umount", {t.Folder}); }},
        {"a file that cannot be replaced",
         [](SettingsStore& t) {
             // A file mounted over the settings file cannot be renamed over.
             const QString cover = t.Dir.path() + "/cover.ini";
             return RunsAsRoot() && QFile::copy(t.Path, cover) && RunTool("mount", {"--bind", cover, t.Path});
         },
         [](SettingsStore& t) { RunTool("umount", {t.Path}); }},
    };

    int ran = 0;
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Description);
        InitTestState(State);
        StoreAll();
        const QByteArray before = ReadBytes(Path);
        if (!c.Prepare(*this)) {
            c.Undo(*this);
            std::cout << "[   NOTE   ] not possible on this machine: " << c.Description << "\n";
            continue;
        }
        ++ran;
        State.Options.SoundOn = !State.Options.SoundOn;
        State.View.ScoreX += 10;
        TNameTexts longer = Names;
        longer[1] = QString(40, QChar('W'));
        QString problem;
        const bool written = WriteSettingsMerged(ValuesOf(State, longer), Path, nullptr, &problem);
        const QByteArray after = ReadBytes(Path);
        const QStringList left = CopiesLeftBeside();
        c.Undo(*this);

        EXPECT_FALSE(written);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(Folder))) << problem.toStdString();
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
    EXPECT_GE(ran, 1) << "the file-size case runs everywhere";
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
    if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", "size=16k", "tmpfs", Folder}))
        GTEST_SKIP() << "mounting a small disk needs root";
    const auto unmount = qScopeGuard([this] { RunTool("umount", {Folder}); });
    {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(before), before.size());
    }
    // Every page taken: not even the lock's few bytes fit.
    QFile filler(Folder + "/filler");
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    while (filler.write(QByteArray(512, 'x')) == 512 && filler.flush()) {
    }
    filler.close();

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
