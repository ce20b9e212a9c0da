#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/SettingsFile.h"
#include "app/SettingsPath.h"
#include "app/WindowSize.h"
#include "support/FixtureData.h"
#include "support/TestState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QProcess>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <unistd.h>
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
         true, "is in the way of its lock", "is in the way of its lock"},
        {"a fresh lock of another host",
         [](SettingsFileAccess& t) {
             t.StoreGoodFile(Stored);
             WriteLock(PathIn(t.Config) + ".lock", 4242, "another-host.example", 0);
         },
         true, "", "(process 4242 on \"another-host.example\") holds its lock"},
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
        const TStoredSettings stored = ReadSettingsFile(PathIn(Config));
        const TSettingsFileLoad loaded = LoadSettingsFile(state, stored, names);
        ASSERT_TRUE(loaded.ThemeLoaded) << loaded.ThemeError.toStdString();
        EXPECT_TRUE(loaded.Problems.isEmpty()) << loaded.Problems.join('\n').toStdString();
        EXPECT_EQ(state.View.ScoreX, c.StoredValuesRead ? Stored : Defaults::ScoreX);
        if (c.NotSavedAtStart.isEmpty())
            EXPECT_TRUE(stored.NotSaved.isEmpty()) << stored.NotSaved.toStdString();
        else
            EXPECT_TRUE(stored.NotSaved.contains(c.NotSavedAtStart)) << stored.NotSaved.toStdString();

        state.View.ScoreX = Changed;
        QString problem;
        const bool saved = SaveSettingsFile(ValuesOf(state, names), PathIn(Config), &problem);
        EXPECT_EQ(saved, c.NotSavedAtExit.isEmpty()) << problem.toStdString();
        EXPECT_TRUE(problem.contains(c.NotSavedAtExit)) << problem.toStdString();

        // What the next start-up finds.
        TGameState next;
        Fresh(next);
        LoadSettingsFile(next, ReadSettingsFile(PathIn(Config)), names);
        const int expected = saved ? Changed : c.StoredValuesRead ? Stored : Defaults::ScoreX;
        EXPECT_EQ(next.View.ScoreX, expected);
    }
}

struct TDamagedCase {
    const char* Description;
    std::function<void(SettingsFileAccess&, const QString& Path)> Make;
    const char* Reason;   // what the notice says of the file; null: the file is no damaged one
};

ino_t InodeOf(const QString& Path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(Path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A file that is no settings file at all is moved aside whole, beside
// itself, and said so once, naming it and where it went; the game goes on
// with the first-run values and writes a fresh file at exit. A settings
// file with a bad value stays where it is, its other values read.
TEST_F(SettingsFileAccess, AFileThatIsNoSettingsFileIsSetAsideWholeAndTheDefaultsAreUsed)
{
    constexpr int Stored = 77;
    // A good file grown to Size bytes by a foreign value, still good INI.
    const auto padTo = [](const QString& Path, qint64 Size) {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        const QByteArray start = "Padding=", end = "\n";
        const qint64 fill = Size - file.size() - start.size() - end.size();
        ASSERT_GT(fill, 0);
        file.write(start + QByteArray(fill, 'x') + end);
        file.close();
        ASSERT_EQ(QFileInfo(Path).size(), Size);
    };
    const TDamagedCase cases[] = {
        {"random bytes after a picture's header",
         [](SettingsFileAccess&, const QString& Path) {
             std::mt19937 engine(7);
             QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
             while (bytes.size() < 4096)
                 bytes += char(engine() & 0xff);
             WriteFile(Path, bytes);
         },
         "not in the settings format"},
        {"200 MB of zeros",
         [](SettingsFileAccess&, const QString& Path) {
             // A hole: no time spent writing it, none reading it either.
             WriteFile(Path, "");
             ASSERT_EQ(::truncate(QFile::encodeName(Path).constData(), 200 * 1000 * 1000), 0);
         },
         "200000000 bytes"},
        {"a good file grown past the largest one read",
         [padTo](SettingsFileAccess& t, const QString& Path) {
             t.StoreGoodFile(Stored);
             padTo(Path, MaxSettingsFileBytes + 1);
         },
         "1048577 bytes"},
        {"a good file grown to the largest one read",
         [padTo](SettingsFileAccess& t, const QString& Path) {
             t.StoreGoodFile(Stored);
             padTo(Path, MaxSettingsFileBytes);
         },
         nullptr},
        {"a good file with one value of the wrong kind",
         [](SettingsFileAccess& t, const QString& Path) {
             t.StoreGoodFile(Stored);
             QSettings settings(Path, QSettings::IniFormat);
             settings.setValue("Sound", "loud");
         },
         nullptr},
    };

    int round = 0;
    for (const TDamagedCase& c : cases) {
        SCOPED_TRACE(c.Description);
        Config = Dir.path() + QStringLiteral("/damaged%1").arg(++round);
        const QString path = PathIn(Config);
        ASSERT_TRUE(QDir().mkpath(Config + "/Ivel"));
        c.Make(*this, path);
        if (HasFatalFailure())
            return;
        const qint64 size = QFileInfo(path).size();
        const ino_t inode = InodeOf(path);
        const QByteArray bytes = size <= MaxSettingsFileBytes + 1 ? [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }() : QByteArray();

        // The program entry reads the window size before start-up reads the
        // settings: QSettings has seen the file by then.
        ReadWindowSize(ReadStoredValues(path));
        TGameState state;
        Fresh(state);
        TNameTexts names = Names;
        const TStoredSettings stored = ReadSettingsFile(path);
        const TSettingsFileLoad loaded = LoadSettingsFile(state, stored, names);
        ASSERT_TRUE(loaded.ThemeLoaded) << loaded.ThemeError.toStdString();
        EXPECT_TRUE(stored.NotSaved.isEmpty()) << stored.NotSaved.toStdString();
        const QStringList aside = QDir(Config + "/Ivel").entryList({"Quintor.ini.damaged-*"}, QDir::Files | QDir::Hidden);

        if (!c.Reason) {
            EXPECT_TRUE(aside.isEmpty()) << aside.join(' ').toStdString();
            EXPECT_EQ(InodeOf(path), inode);
            EXPECT_EQ(state.View.ScoreX, Stored);
            for (const QString& problem : loaded.Problems)
                EXPECT_TRUE(problem.startsWith("Invalid data type for 'Sound'")) << problem.toStdString();
            continue;
        }
        ASSERT_EQ(aside.size(), 1) << aside.join(" ").toStdString();
        const QString asidePath = Config + "/Ivel/" + aside.first();
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_EQ(InodeOf(asidePath), inode) << "moved, not copied";
        EXPECT_EQ(QFileInfo(asidePath).size(), size);
        if (!bytes.isEmpty()) {
            QFile file(asidePath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), bytes);
        }
        ASSERT_FALSE(loaded.Problems.isEmpty());
        const QString notice = loaded.Problems.first();
        EXPECT_EQ(loaded.Problems.size(), 1) << loaded.Problems.join('\n').toStdString();
        EXPECT_FALSE(notice.contains('\n')) << notice.toStdString();
        EXPECT_TRUE(notice.contains('"' + path + '"')) << notice.toStdString();
        EXPECT_TRUE(notice.contains('"' + asidePath + '"')) << notice.toStdString();
        EXPECT_TRUE(notice.contains(c.Reason)) << notice.toStdString();
        EXPECT_EQ(state.View.ScoreX, Defaults::ScoreX);
        EXPECT_EQ(state.View.Scale, Defaults::Scale);
        EXPECT_TRUE(state.Options.SoundOn);
        EXPECT_EQ(names, Names) << "the name boxes keep their texts, as at a first run";

        // The exit writes a fresh file and leaves the damaged one alone.
        state.View.ScoreX = Stored + 1;
        QString problem;
        ASSERT_TRUE(SaveSettingsFile(ValuesOf(state, names), path, &problem)) << problem.toStdString();
        EXPECT_EQ(ReadStoredValues(path).value("ScoreX"), QVariant(QString::number(Stored + 1)));
        EXPECT_EQ(InodeOf(asidePath), inode);
        EXPECT_EQ(QFileInfo(asidePath).size(), size);
    }
}

// The whole start-up and exit of the window on a file of random bytes: the
// player is told once, with the other settings problems, the game starts,
// and closing it writes a fresh file beside the damaged one.
TEST_F(SettingsFileAccess, AWindowStartingOnADamagedFileSaysSoOnceAndWritesAFreshFileAtExit)
{
    const QString path = PathIn(Config);
    std::mt19937 engine(11);
    QByteArray garbage;
    while (garbage.size() < 2048)
        garbage += char(engine() & 0xff);
    WriteFile(path, garbage);
    if (HasFatalFailure())
        return;

    QStringList errors;
    auto form = std::make_unique<TMainForm>(QSize(1024, 768));
    form->State.DataDir = DataDir;
    form->SettingsPath = path;
    form->ReportError = [&](const QString& Message) { errors << Message; };
    form->FormActivate();
    EXPECT_FALSE(form->StartUpFailed());
    const QStringList aside = QDir(Config + "/Ivel").entryList({"Quintor.ini.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
    const QString asidePath = Config + "/Ivel/" + aside.first();
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors.first().contains('"' + path + '"')) << errors.first().toStdString();
    EXPECT_TRUE(errors.first().contains('"' + asidePath + '"')) << errors.first().toStdString();
    EXPECT_EQ(form->State.View.ScoreX, Defaults::ScoreX);
    form->show();
    form->close();
    form.reset();

    EXPECT_EQ(ReadStoredValues(path).value("ScoreX"), QVariant(QString::number(Defaults::ScoreX)));
    QFile kept(asidePath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
    EXPECT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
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
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
