#include "app/GameSaveFile.h"
#include "app/MainForm.h"
#include "controls/PushButton.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/SavedGameFormat.h"
#include "support/FixtureData.h"
#include "support/NameCases.h"
#include "support/TestState.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size();
}

bool RunsAsRoot() { return ::geteuid() == 0; }

bool RunTool(const QString& Program, const QStringList& Arguments)
{
    QProcess process;
    process.start(Program, Arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A game a few throws in, as the window would save it.
TSavedGame SomeGame(int Turns, const QString& Name = "Ann")
{
    TGameState game;
    InitTestState(game);
    TGameSetup setup;
    setup.HighestPlayerDown = 2;
    setup.Names = {QString(), Name, "Bob", "Cy", "Di", "Ed"};
    game.Menu.MenuScreen = msClassicSetup;
    StartGame(game, setup);
    for (int turn = 0; turn < Turns; ++turn) {
        GameClick(game);
        for (int tick = 0; tick < 100000 && (tick == 0 || !game.Play.DiceAtRest); ++tick)
            HeadlessTick(game.Play, game.Timers.DelayTimer);
        game.Input.HoverCategory = std::uint8_t(turn / 2 + 1);
        GameClick(game);
    }
    return SavedGameOf(game.Play, game.View, game.Timers.DelayTimer);
}

class GameSaveFileTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Folder = Dir.path() + "/Ivel/Quintor";
        ASSERT_TRUE(QDir().mkpath(Folder));
        Path = Folder + "/game.json";
        InitTestState(State);
        State.Theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
    }

    QStringList Beside() const
    {
        QStringList names = QDir(Folder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll("game.json");
        return names;
    }

    QTemporaryDir Dir;
    QString Folder, Path;
    TGameState State;
};

// A case makes the next write fail and undoes that afterwards; false from
// Prepare when this machine cannot make that failure (no root to mount).
struct TFailureCase {
    const char* Description;
    std::function<bool(GameSaveFileTest&)> Prepare;
    std::function<void(GameSaveFileTest&)> Undo;
};

// Every step that can fail keeps the save the player had, byte for byte,
// says which file could not be written, and leaves nothing beside it.
TEST_F(GameSaveFileTest, AFailedWriteLeavesThePreviousSaveByteForByte)
{
    const TFailureCase cases[] = {
        {"a folder that cannot be written",
         [](GameSaveFileTest& t) {
             if (RunsAsRoot())
                 return RunTool("chattr", {"+i", t.Folder});
             return ::chmod(QFile::encodeName(t.Folder).constData(), 0555) == 0;
         },
         [](GameSaveFileTest& t) {
             if (RunsAsRoot())
                 RunTool("chattr", {"-i", t.Folder});
             ::chmod(QFile::encodeName(t.Folder).constData(), 0755);
         }},
        {"a write cut short by the largest file allowed",
         [](GameSaveFileTest& t) {
             // The old save fits under the limit; the longer new one does not.
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{rlim_t(ReadBytes(t.Path).size() + 16), RLIM_INFINITY};
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](GameSaveFileTest&) {
             const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &unlimited);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"a disk with no room left",
         [](GameSaveFileTest& t) {
             const QByteArray previous = ReadBytes(t.Path);
             if (!RunsAsRoot() || !RunTool("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", t.Folder}))
                 return false;
             if (!WriteBytes(t.Path, previous))
                 return false;
             // Room for the lock, not for the new save.
             const qint64 free = 64 * 1024 - ((previous.size() + 4095) / 4096) * 4096 - 4096;
             return WriteBytes(t.Folder + "/filler", QByteArray(int(free), 'x'));
         },
         [](GameSaveFileTest& t) { RunTool("umount", {t.Folder}); }},
        {"a save that cannot be replaced",
         [](GameSaveFileTest& t) {
             // A file mounted over the save cannot be renamed over.
             const QString cover = t.Dir.path() + "/cover.json";
             return RunsAsRoot() && QFile::copy(t.Path, cover) && RunTool("mount", {"--bind", cover, t.Path});
         },
         [](GameSaveFileTest& t) { RunTool("umount", {t.Path}); }},
    };

    int ran = 0;
    for (const TFailureCase& c : cases) {
        SCOPED_TRACE(c.Description);
        TGameSaveFile file(Path);
        QString problem;
        ASSERT_TRUE(file.Save(SomeGame(0), &problem)) << problem.toStdString();
        const QByteArray before = ReadBytes(Path);
        if (!c.Prepare(*this)) {
            c.Undo(*this);
            std::cout << "[   NOTE   ] not possible on this machine: " << c.Description << "\n";
            continue;
        }
        ++ran;
        const bool written = file.Save(SomeGame(3, QString(PlayerNameMaxLength, 'W')), &problem);
        const QByteArray after = ReadBytes(Path);
        QStringList left = Beside();
        left.removeAll("filler");
        left.removeAll("game.json.lock");
        c.Undo(*this);

        EXPECT_FALSE(written);
        EXPECT_EQ(after, before);
        EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(Path)) || problem.contains(QDir::toNativeSeparators(Folder)))
            << problem.toStdString();
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    }
    EXPECT_GE(ran, 1) << "the file-size case runs everywhere";
}

// A file that cannot be used is refused in one line naming it, moved aside
// beside itself whole, and no game is offered from it; a second one damaged
// in the same second is moved aside under a name of its own.
TEST_F(GameSaveFileTest, ADamagedSaveIsMovedAsideAndNeverDeleted)
{
    const QByteArray good = EncodeSavedGame(SomeGame(2));
    struct TCase {
        const char* Description;
        QByteArray Bytes;
    };
    const TCase cases[] = {
        {"a file cut short", good.left(good.size() / 3)},
        {"a newer version", QByteArray(good).replace("\"version\": 1", "\"version\": 2")},
        {"nine players", QByteArray(good).replace("\"playerCount\": 2", "\"playerCount\": 9")},
    };
    QStringList asideNames;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        ASSERT_NE(c.Bytes, good);
        ASSERT_TRUE(WriteBytes(Path, c.Bytes));
        TGameSaveFile file(Path);
        const TSavedGameLoad load = file.Load(State.Frame);
        EXPECT_FALSE(load.Game);
        EXPECT_TRUE(load.Problem.contains(QDir::toNativeSeparators(Path))) << load.Problem.toStdString();
        EXPECT_FALSE(load.Problem.contains('\n'));
        EXPECT_FALSE(QFile::exists(Path));
        const QStringList beside = QDir(Folder).entryList({"game.damaged-*"}, QDir::Files);
        ASSERT_EQ(beside.size(), asideNames.size() + 1) << beside.join(' ').toStdString();
        for (const QString& name : beside) {
            if (asideNames.contains(name))
                continue;
            EXPECT_EQ(ReadBytes(Folder + "/" + name), c.Bytes);
            EXPECT_TRUE(load.Problem.contains(name)) << load.Problem.toStdString();
            asideNames << name;
        }
    }

    ASSERT_TRUE(WriteBytes(Path, good));
    TGameSaveFile file(Path);
    const TSavedGameLoad load = file.Load(State.Frame);
    EXPECT_TRUE(load.Game) << load.Problem.toStdString();
    EXPECT_TRUE(load.Problem.isEmpty());
    EXPECT_EQ(ReadBytes(Path), good) << "a save that is whole stays where it is";
}

// The end of a game removes the save this copy wrote, and not one another
// copy of the game has written since.
TEST_F(GameSaveFileTest, TheEndOfAGameRemovesOnlyItsOwnSave)
{
    TGameSaveFile ours(Path), theirs(Path);
    QString problem;
    ASSERT_TRUE(ours.Save(SomeGame(1), &problem)) << problem.toStdString();
    ours.Remove();
    EXPECT_FALSE(QFile::exists(Path));

    ASSERT_TRUE(ours.Save(SomeGame(1), &problem)) << problem.toStdString();
    ASSERT_TRUE(theirs.Save(SomeGame(2, "Zoe"), &problem)) << problem.toStdString();
    const QByteArray theirBytes = ReadBytes(Path);
    ours.Remove();
    EXPECT_EQ(ReadBytes(Path), theirBytes);
    theirs.Remove();
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_TRUE(Beside().isEmpty() || Beside() == QStringList{"game.json.lock"}) << Beside().join(' ').toStdString();
}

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

// A window started with the save at SavePath, keeping what it reports.
struct TWindowOnSave {
    explicit TWindowOnSave(const QString& SavePath)
    {
        Form.State.DataDir = WriteFixtureData(Data.path());
        Form.ReportError = [this](const QString& Message) { Errors << Message; };
        Form.ReportNotice = [this](const QString& Message) { Notices << Message; };
        Form.ShowNotice = [this](const QString& Message) { Notices << Message; };
        Form.SettingsPath = Config.path() + "/Quintor.ini";
        Form.GameSavePath = SavePath;
        Form.FormActivate();
        Form.RunMenuTick();
    }

    QTemporaryDir Data, Config;
    QStringList Errors, Notices;
    TMainForm Form{QSize(1024, 768)};
};

// The window: Continue is offered only for a save there is, goes on with
// it, and the results of the game remove the save.
TEST_F(GameSaveFileTest, TheWindowOffersContinuesAndRemovesTheSave)
{
    const TSavedGame saved = SomeGame(3);
    {
        TGameSaveFile file(Path);
        QString problem;
        ASSERT_TRUE(file.Save(saved, &problem)) << problem.toStdString();
    }
    TWindowOnSave window(Path);
    TMainForm& form = window.Form;
    ASSERT_TRUE(window.Errors.isEmpty()) << window.Errors.join('\n').toStdString();
    EXPECT_TRUE(window.Notices.isEmpty()) << window.Notices.join('\n').toStdString();
    ASSERT_TRUE(form.State.Menu.ContinueShown);

    form.ContinueGame();
    EXPECT_EQ(form.State.Play, saved.Play);
    EXPECT_EQ(form.State.View, saved.View);
    EXPECT_TRUE(form.GameTimer.isActive());
    EXPECT_FALSE(form.ScrTimer.isActive());
    EXPECT_FALSE(form.State.Menu.ContinueShown) << "no menu item can be hit in play";

    form.EndGame->click();
    EXPECT_FALSE(QFile::exists(Path)) << "the results remove the save";
    form.FormClick();   // leaves the results
    form.RunMenuTick();
    EXPECT_FALSE(form.State.Menu.ContinueShown);
}

// A game whose players' names hold emoji, up to the last two code units a
// name may have, is offered again at the next start and goes on as it was;
// a name holding a tab or half an emoji is still set aside.
TEST_F(GameSaveFileTest, NamesWithEmojiAreContinuedAndOnlyUnfitOnesSetAside)
{
    for (const TNameCase& c : NamesBeyondTheFirstPlane()) {
        SCOPED_TRACE(c.Description);
        const TSavedGame saved = SomeGame(3, c.Name);
        ASSERT_EQ(saved.Play.PlayerNames[1], c.Name);
        QFile::remove(Path);   // the game the last window went on with
        {
            TGameSaveFile file(Path);
            QString problem;
            ASSERT_TRUE(file.Save(saved, &problem)) << problem.toStdString();
        }
        TWindowOnSave window(Path);
        EXPECT_TRUE(window.Errors.isEmpty()) << window.Errors.join('\n').toStdString();
        EXPECT_TRUE(window.Notices.isEmpty()) << window.Notices.join('\n').toStdString();
        EXPECT_TRUE(Beside().filter("damaged").isEmpty()) << Beside().join(' ').toStdString();
        ASSERT_TRUE(window.Form.State.Menu.ContinueShown);
        window.Form.ContinueGame();
        EXPECT_EQ(window.Form.State.Play, saved.Play);
        EXPECT_EQ(window.Form.State.Play.PlayerNames[1], c.Name);
    }

    // Written into the file's text: a JSON writer never puts out half a pair.
    const QByteArray good = EncodeSavedGame(SomeGame(3, "Ann"));
    const struct {
        const char* Description;
        QByteArray Name;
    } refused[] = {
        {"a tab", "\"An\\tn\""},
        {"the first half of an emoji alone", "\"Ann\\ud83d\""},
        {"the second half of an emoji alone", "\"\\ude00Ann\""},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Description);
        const QByteArray bytes = QByteArray(good).replace("\"Ann\"", c.Name);
        ASSERT_NE(bytes, good);
        ASSERT_TRUE(WriteBytes(Path, bytes));
        TWindowOnSave window(Path);
        EXPECT_FALSE(window.Form.State.Menu.ContinueShown);
        EXPECT_TRUE(window.Notices.join('\n').contains("name of player 1")) << window.Notices.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(Path));
        for (const QString& aside : QDir(Folder).entryList({"game.damaged-*"}, QDir::Files))
            QFile::remove(Folder + "/" + aside);
    }
}

// The real program, ended by SIGTERM in the middle of a game, saves it: a
// game the menu then offers to continue. It needs a display to send keys to,
// so it runs where Xvfb and xdotool are installed.
TEST(ProgramEndSavesTheGame, SigtermInTheMiddleOfAGameLeavesItSaved)
{
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    const QString xdotool = QStandardPaths::findExecutable("xdotool");
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        std::cout << "[   NOTE   ] not possible on this machine: Xvfb and xdotool are needed\n";
        return;
    }
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A display of our own, numbered by this process so that parallel runs
    // do not meet.
    const QString display = QStringLiteral(":%1").arg(100 + ::getpid() % 800);
    QProcess server;
    server.start(xvfb, {display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    ASSERT_TRUE(server.waitForStarted(10000));
    const auto stopServer = qScopeGuard([&] {
        server.terminate();
        server.waitForFinished(5000);
    });
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // A sanitized run hands its settings (and suppressions) to the game too.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    const auto tool = [&](const QStringList& Arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(xdotool, Arguments);
        return process.waitForFinished(10000) && process.exitCode() == 0;
    };
    ASSERT_TRUE(WaitUntil([&] { return tool({"getmouselocation"}); }, 10000)) << "the display did not come up";

    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/quintor", {});
    ASSERT_TRUE(game.waitForStarted(30000));
    ASSERT_TRUE(WaitUntil([&] { return tool({"search", "--name", "^Quintor$"}); }, 30000));
    QThread::msleep(1500);   // the start-up draws its first menu
    tool({"search", "--name", "^Quintor$", "windowfocus", "--sync"});
    // Down lights "Classic Game"; Enter opens its set-up; Up from nothing lit
    // lights the last item, "Start Game"; Enter starts; Space throws.
    for (const char* key : {"Down", "Return", "Up", "Return", "space"}) {
        ASSERT_TRUE(tool({"key", key}));
        QThread::msleep(400);
    }
    const QString save = home.path() + "/data/Ivel/Quintor/game.json";
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(save); }, 10000)) << "the game start saves";
    ASSERT_EQ(::kill(pid_t(game.processId()), SIGTERM), 0);
    ASSERT_TRUE(game.waitForFinished(15000));
    EXPECT_EQ(game.exitCode(), 0) << game.readAllStandardError().toStdString();

    const TSavedGameRead read = DecodeSavedGame(ReadBytes(save));
    ASSERT_TRUE(read.Game) << read.Problem.toStdString();
    EXPECT_EQ(read.Game->Play.PlayerCount, 1);
    EXPECT_FALSE(read.Game->Play.ThrowPending) << "the throw was made before the end";
    for (int i = 1; i <= DiceCount; ++i)
        EXPECT_FALSE(read.Game->Play.Dice[i]->Moving);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
