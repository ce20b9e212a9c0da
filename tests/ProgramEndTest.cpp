#include "app/MainForm.h"
#include "app/Settings.h"
#include "app/SettingsKeeper.h"
#include "app/SettingsStore.h"
#include "support/FixtureData.h"
#include "support/QtPrinters.h"
#include "support/ScratchEnvironment.h"
#include "support/TestState.h"
#include "view3d/AzimuthWrap.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <csignal>
#include <functional>
#include <numbers>
#include <thread>
#include <vector>

namespace {

// Generous: these bound a wait for something that must happen, so that a
// fault fails the test instead of hanging it; they are no measure of speed.
constexpr int StartWaitMs = 30000;
constexpr int EndWaitMs = 15000;
constexpr int SaveWaitMs = 10000;

bool WaitUntil(const std::function<bool()>& Condition, int TimeoutMs)
{
    QDeadlineTimer deadline(TimeoutMs);
    while (!Condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

QByteArray DoubleBytes(double Value)
{
    QByteArray bytes(8, Qt::Uninitialized);
    qToLittleEndian<quint64>(std::bit_cast<quint64>(Value), bytes.data());
    return bytes;
}

// A copy a killed writer left beside the settings at Path: the game clears
// it while it starts, which tells a test that the settings have been read.
void PlaceLeftover(const QString& Path)
{
    QFile file(Path + ".Ab12Cd");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Starts the real program in Home and waits until it has read its settings
// at Path.
void StartGame(QProcess& Game, const QString& Home, const QString& Path)
{
    Game.setProcessEnvironment(ScratchEnvironment(Home));
    Game.start(QCoreApplication::applicationDirPath() + "/quintor", {});
    ASSERT_TRUE(Game.waitForStarted(StartWaitMs));
    const QString leftover = Path + ".Ab12Cd";
    const bool started = WaitUntil([&] { return !QFile::exists(leftover) || Game.state() != QProcess::Running; },
                                   StartWaitMs);
    ASSERT_TRUE(started && Game.state() == QProcess::Running) << Game.readAllStandardError().toStdString();
}

// The real program in a home of its own, ended by a signal as the system,
// a terminal or the desktop session ends it.
struct TSignalCase {
    const char* Description;
    int Signal;
    bool StoredBefore;   // false: the first run, with nothing stored yet
};

TEST(ProgramEnd, ASignalEndsTheGameWithStatusZeroAndItsSettingsSaved)
{
    const TSignalCase cases[] = {
        {"SIGTERM on a first run", SIGTERM, false},
        {"SIGINT while another copy changes a value", SIGINT, true},
        {"SIGHUP while another copy changes a value", SIGHUP, true},
    };
    // An azimuth past a full turn, which the game reads as the same angle
    // wrapped and writes back wrapped: a change of its own.
    const double storedAzimuth = 2 * std::numbers::pi + 0.5;
    for (const TSignalCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString folder = home.path() + "/config/Ivel";
        const QString path = folder + "/Quintor.ini";
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.StoredBefore) {
            TGameState stored;
            InitTestState(stored);
            stored.View.Azimuth = storedAzimuth;
            QString problem;
            const TSettingValues values = SettingValues(stored.Theme.ClassicTheme, stored.Options, stored.View, {});
            ASSERT_TRUE(WriteSettingsMerged(values, path, nullptr, &problem)) << problem.toStdString();
        }
        PlaceLeftover(path);
        QProcess game;
        StartGame(game, home.path(), path);

        if (c.StoredBefore) {
            QSettings other(path, QSettings::IniFormat);
            other.setValue("Sound", 0);
            other.sync();
            ASSERT_EQ(other.status(), QSettings::NoError);
        }
        ASSERT_EQ(::kill(pid_t(game.processId()), c.Signal), 0);
        ASSERT_TRUE(game.waitForFinished(EndWaitMs)) << "the game did not end";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();

        const TStoredValues written = ReadStoredValues(path);
        for (const char* name : SettingNames)
            EXPECT_TRUE(written.contains(name)) << name;
        if (c.StoredBefore) {
            EXPECT_EQ(written.value("Sound"), QVariant(QString("0"))) << "the other copy's change is kept";
            EXPECT_EQ(written.value("Azimuth"), QVariant(DoubleBytes(WrapAzimuth(storedAzimuth))));
            EXPECT_EQ(written.value("Player1"), QVariant(QString()));
        } else {
            EXPECT_EQ(written.value("Sound"), QVariant(QString("1")));
            EXPECT_EQ(written.value("Player1"), QVariant(QString("Player 1")));
        }
    }
}

// Signals that come in a burst: a shutdown that sends its signal again, a
// player who presses Ctrl+C twice, a terminal closing on a program already
// told to end. The first starts the close; the rest, 0 to 1 ms behind it,
// arrive while it saves, and must neither end the program by the signal nor
// leave a lock behind.
struct TBurstCase {
    const char* Description;
    std::vector<int> Signals;
    std::chrono::microseconds Apart;
};

QStringList LockFilesUnder(const QString& Folder)
{
    QStringList locks;
    QDirIterator files(Folder, {"*.lock"}, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext())
        locks << files.next();
    return locks;
}

TEST(ProgramEnd, MoreQuitSignalsDuringTheCloseLetItFinish)
{
    using std::chrono::microseconds;
    const TBurstCase cases[] = {
        {"SIGTERM twice at once", {SIGTERM, SIGTERM}, microseconds(0)},
        {"SIGTERM twice, 1 ms apart", {SIGTERM, SIGTERM}, microseconds(1000)},
        {"SIGINT three times, 0.3 ms apart", {SIGINT, SIGINT, SIGINT}, microseconds(300)},
        {"SIGHUP, SIGTERM, SIGHUP, 1 ms apart", {SIGHUP, SIGTERM, SIGHUP}, microseconds(1000)},
    };
    // Each burst meets the close at another point of its saving.
    constexpr int Repeats = 10;
    for (const TBurstCase& c : cases) {
        for (int run = 1; run <= Repeats; ++run) {
            SCOPED_TRACE(testing::Message() << c.Description << ", run " << run);
            QTemporaryDir home;
            ASSERT_TRUE(home.isValid());
            const QString path = home.path() + "/config/Ivel/Quintor.ini";
            ASSERT_TRUE(QDir().mkpath(home.path() + "/config/Ivel"));
            PlaceLeftover(path);
            QProcess game;
            StartGame(game, home.path(), path);

            const pid_t pid = pid_t(game.processId());
            for (std::size_t i = 0; i < c.Signals.size(); ++i) {
                if (i > 0)
                    std::this_thread::sleep_for(c.Apart);
                ASSERT_EQ(::kill(pid, c.Signals[i]), 0);
            }
            ASSERT_TRUE(game.waitForFinished(EndWaitMs)) << "the game did not end";
            EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << "ended by a signal";
            EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();
            const TStoredValues written = ReadStoredValues(path);
            for (const char* name : SettingNames)
                EXPECT_TRUE(written.contains(name)) << name;
            EXPECT_EQ(LockFilesUnder(home.path()), QStringList());
        }
    }
}

class SettingsKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        Form = std::make_unique<TMainForm>(QSize(1024, 768));
        Form->State.DataDir = WriteFixtureData(Data.path());
        Form->ReportError = [this](const QString& Message) { Errors << Message; };
        Form->ReportNotice = [this](const QString& Message) { Notices << Message; };
        Form->ShowNotice = [this](const QString& Message) { Shown << Message; };
        Form->SettingsPath = Path;
        Form->FormActivate();
        ASSERT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    }
    void TearDown() override { Form.reset(); }

    QString StoredName(int Player) const
    {
        return ReadStoredValues(Path).value(QStringLiteral("Player%1").arg(Player)).toString();
    }

    QTemporaryDir Config, Data;
    const QString Path = Config.path() + "/Ivel/Quintor.ini";
    std::unique_ptr<TMainForm> Form;
    QStringList Errors, Notices, Shown;
};

TEST_F(SettingsKeeperTest, AChangeIsWrittenSoonWithTheWindowStillOpen)
{
    EXPECT_FALSE(QFile::exists(Path)) << "nothing changed, nothing written yet";
    Form->PlayerName[3]->setText("Quinn");
    EXPECT_TRUE(WaitUntil([&] { return StoredName(3) == "Quinn"; }, SaveWaitMs));
    EXPECT_EQ(ReadStoredValues(Path).size(), SettingCount) << "all fourteen values, the usual window size not stored";
    EXPECT_TRUE(Form->SettingsKeeper().Watching()) << "the window is still open";
}

// A save that fails is said in the window once, naming the file; a second
// failure says nothing more, and once saving works again the change that
// could not be saved reaches the file.
TEST_F(SettingsKeeperTest, ASaveThatFailsIsToldInTheWindowOnce)
{
    ASSERT_TRUE(QDir().mkpath(Config.path() + "/Ivel"));
    {
        QFile lock(Path + ".lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("4242\nquintor\nanother-host.example\n");
    }
    TSettingsKeeper& keeper = Form->SettingsKeeper();
    const auto changeAndWaitForTheSave = [&](int Player, const QString& Name) {
        Form->PlayerName[Player]->setText(Name);
        EXPECT_TRUE(WaitUntil([&] { return keeper.SavePending(); }, SaveWaitMs));
        EXPECT_TRUE(WaitUntil([&] { return !keeper.SavePending(); }, SaveWaitMs));
    };
    changeAndWaitForTheSave(2, "Ivy");
    changeAndWaitForTheSave(4, "Jo");
    ASSERT_EQ(Shown.size(), 1) << Shown.join('\n').toStdString();
    EXPECT_TRUE(Shown.first().contains(QDir::toNativeSeparators(Path))) << Shown.first().toStdString();
    EXPECT_EQ(Notices, Shown) << "the same words on standard error";
    EXPECT_FALSE(QFile::exists(Path));

    ASSERT_TRUE(QFile::remove(Path + ".lock"));
    changeAndWaitForTheSave(5, "Kim");
    EXPECT_EQ(StoredName(2), "Ivy");
    EXPECT_EQ(StoredName(5), "Kim");
    EXPECT_EQ(Shown.size(), 1);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
