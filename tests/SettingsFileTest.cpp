#include "app/SettingsFile.h"
#include "app/SettingsPath.h"
#include "support/FixtureData.h"
#include "support/TestState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

// What the settings store of a game's state and the texts of its name boxes.
TSettingValues ValuesOf(const TGameState& State, const TNameTexts& Names)
{
    return SettingValues(State.Theme.ClassicTheme, State.Options, State.View, Names);
}

// The settings file's path as QSettings builds it below a config folder.
QString PathIn(const QString& ConfigFolder) { return ConfigFolder + "/Ivel/Quintor.ini"; }

// Public: the cases of the table prepare their folders through it.
class SettingsFileAccess : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(QDir(Dir.path()).mkdir("Data"));
        DataDir = WriteFixtureData(Dir.path() + "/Data");
        Config = Dir.path() + "/config";
    }

    void Fresh(TGameState& State)
    {
        InitTestState(State);
        State.DataDir = DataDir;
    }

    // Stores a recognisable sheet position in the normal way.
    void StoreGoodFile(int ScoreX)
    {
        TGameState state;
        Fresh(state);
        state.View.ScoreX = ScoreX;
        QString problem;
        ASSERT_TRUE(SaveSettingsFile(ValuesOf(state, Names), PathIn(Config), &problem)) << problem.toStdString();
    }

    static void WriteFile(const QString& Path, const QByteArray& Bytes)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    }

    // A lock file as QLockFile writes it: process id, program, host.
    static void WriteLock(const QString& Path, qint64 Pid, const QString& Host, int AgeSeconds)
    {
        WriteFile(Path, QByteArray::number(Pid) + "\nquintor\n" + Host.toUtf8() + "\n");
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-AgeSeconds), QFileDevice::FileModificationTime));
    }

    QTemporaryDir Dir;
    QString DataDir, Config;
    TNameTexts Names{QString(), "Ann", "Bob", "Cy", "Di", "Ed"};
};

struct TAccessCase {
    const char* Description;
    std::function<void(SettingsFileAccess&)> Prepare;
    bool StoredValuesRead;        // the stored sheet position comes back
    QString NotSavedAtStart;      // part of the reason known at start-up; empty: none
    QString NotSavedAtExit;       // part of the reason the save fails; empty: it succeeds
};

// Each case starts from a config folder made by Prepare. None may block:
// start-up reads what it can and says why the settings will not be saved;
// exit waits at most a second for a lock and says why it did not save.
TEST_F(SettingsFileAccess, EveryKindOfSettingsPathStartsAndExitsWithoutBlocking)
{
    constexpr int Stored = 77, Changed = 88;
    const qint64 finishedPid = [] {
        QProcess process;
        process.start("true");
        process.waitForFinished();
        return process.processId() > 0 ? process.processId() : qint64(0x7ffffff0);
    }();
    const TAccessCase cases[] = {
        {"no file yet", [](SettingsFileAccess&) {}, false, "", ""},
        {"a stored file", [](SettingsFileAccess& t) { t.StoreGoodFile(Stored); }, true, "", ""},
        {"a pipe in place of the file",
         [](SettingsFileAccess& t) {
             ASSERT_TRUE(QDir().mkpath(t.Config + "/Ivel"));
             ASSERT_EQ(::mkfifo(QFile::encodeName(PathIn(t.Config)).constData(), 0600), 0);
         },
         false, "is not a regular file", "is not a regular file"},
        {"a folder in place of the file",
         [](SettingsFileAccess& t) { ASSERT_TRUE(QDir().mkpath(PathIn(t.Config))); }, false, "is not a regular file",
         "is not a regular file"},
        {"a file in place of the Ivel folder",
         [](SettingsFileAccess& t) { WriteFile(t.Config + "/Ivel", "not a folder"); }, false, "is not a folder",
         "is not a folder"},
        {"a file in place of the config folder",
         [](SettingsFileAccess& t) { WriteFile(t.Config, "not a folder"); }, false, "is not a folder", "is not a folder"},
        {"a link to nowhere in place of the file",
         [](SettingsFileAccess& t) {
             ASSERT_TRUE(QDir().mkpath(t.Config + "/Ivel"));
             ASSERT_TRUE(QFile::link(t.Config + "/missing.ini", PathIn(t.Config)));
         },
         false, "link to a file that does not exist", "link to a file that does not exist"},
        {"a folder in place of the lock",
         [](SettingsFileAccess& t) {
             t.StoreGoodFile(Stored);
             ASSERT_TRUE(QDir().mkpath(PathIn(t.Config) + ".lock"));
         },
         true, "in the way of the settings lock", "in the way of the settings lock"},
        {"a fresh lock of another host",
         [](SettingsFileAccess& t) {
             t.StoreGoodFile(Stored);
             WriteLock(PathIn(t.Config) + ".lock", 4242, "another-host.example", 0);
         },
         true, "", "held by process 4242"},
        {"an old lock of another host",
         [](SettingsFileAccess& t) {
             t.StoreGoodFile(Stored);
             WriteLock(PathIn(t.Config) + ".lock", 4242, "another-host.example", 3600);
         },
         true, "", ""},
        {"a lock of a finished process of this host",
         [finishedPid](SettingsFileAccess& t) {
             t.StoreGoodFile(Stored);
             WriteLock(PathIn(t.Config) + ".lock", finishedPid, QSysInfo::machineHostName(), 0);
         },
         true, "", ""},
    };

    int round = 0;
    for (const TAccessCase& c : cases) {
        SCOPED_TRACE(c.Description);
        Config = Dir.path() + QStringLiteral("/config%1").arg(++round);
        c.Prepare(*this);
        if (HasFatalFailure())
            return;

        TGameState state;
        Fresh(state);
        TNameTexts names;
        const TSettingsFileLoad loaded = LoadSettingsFile(state, PathIn(Config), names);
        ASSERT_TRUE(loaded.ThemeLoaded) << loaded.ThemeError.toStdString();
        EXPECT_TRUE(loaded.Problems.isEmpty()) << loaded.Problems.join('\n').toStdString();
        EXPECT_EQ(state.View.ScoreX, c.StoredValuesRead ? Stored : Defaults::ScoreX);
        if (c.NotSavedAtStart.isEmpty())
            EXPECT_TRUE(loaded.NotSaved.isEmpty()) << loaded.NotSaved.toStdString();
        else
            EXPECT_TRUE(loaded.NotSaved.contains(c.NotSavedAtStart)) << loaded.NotSaved.toStdString();

        state.View.ScoreX = Changed;
        QString problem;
        const bool saved = SaveSettingsFile(ValuesOf(state, names), PathIn(Config), &problem);
        EXPECT_EQ(saved, c.NotSavedAtExit.isEmpty()) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.NotSavedAtExit)) << problem.toStdString();

        // What the next start-up finds.
        TGameState next;
        Fresh(next);
        LoadSettingsFile(next, PathIn(Config), names);
        const int expected = saved ? Changed : c.StoredValuesRead ? Stored : Defaults::ScoreX;
        EXPECT_EQ(next.View.ScoreX, expected);
    }
}

TEST(SettingsPath, IsTheFileQSettingsKeepsForTheUser)
{
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString ours = UserSettingsPath();
    const QString theirs = QSettings(QSettings::IniFormat, QSettings::UserScope, "Ivel", "Quintor").fileName();
    qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(ours, theirs);
    EXPECT_TRUE(ours.startsWith(config.path())) << ours.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
