#include "app/GameSaveFile.h"
#include "app/Languages.h"
#include "app/KeptFile.h"
#include "app/MainForm.h"
#include "controls/PushButton.h"
#include "rules/GameFlow.h"
#include "rules/HeadlessTick.h"
#include "rules/MessageText.h"
#include "rules/SavedGameFormat.h"
#include "scene/MenuLayout.h"
#include "scene/ShownFrame.h"
#include "support/FixtureData.h"
#include "support/FileFaults.h"
#include "support/NameCases.h"
#include "support/OpenQuestion.h"
#include "support/QtPrinters.h"
#include "support/TestState.h"

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <memory>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A save as the next version of the game would write it.
QByteArray OfANewerVersion(QByteArray Bytes)
{
    const QByteArray version = "\"version\": " + QByteArray::number(SavedGameVersion);
    EXPECT_TRUE(Bytes.contains(version));
    return Bytes.replace(version, "\"version\": " + QByteArray::number(SavedGameVersion + 1));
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

// Every step that can fail, the lock's included, keeps the save the player
// had, byte for byte, says which file could not be written and the real
// cause, and leaves nothing beside it; only another copy's lock is waited
// for, and it names that copy.
TEST_F(GameSaveFileTest, AFailedWriteLeavesThePreviousSaveByteForByte)
{
    std::unique_ptr<TGameSaveFile> file;
    TKeptFileUnderTest save;
    save.Folder = Folder;
    save.Path = Path;
    // The claim of the game in play here, which the first save took.
    save.MayStayBeside = {"game.json.lock", "game.json.inplay.lock"};
    save.LockWaitMs = SaveLockWaitMs;
    save.Write = [this, &file](bool First, QString* Problem) {
        if (First) {
            file = std::make_unique<TGameSaveFile>(Path);
            return file->Save(SomeGame(0), Problem);
        }
        return file->Save(SomeGame(3, QString(PlayerNameMaxLength, 'W')), Problem);
    };
    EXPECT_GE(ExpectEveryFaultKeepsTheOldFile(save), 3) << "the file-size case and the two lock cases without root run everywhere";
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

// The end of a game removes the save this copy wrote, and not one written
// since by a copy that took no claim on it (an older version of the game).
TEST_F(GameSaveFileTest, TheEndOfAGameRemovesOnlyItsOwnSave)
{
    TGameSaveFile ours(Path), theirs(Path);
    QString problem;
    ASSERT_TRUE(ours.Save(SomeGame(1), &problem)) << problem.toStdString();
    ours.Remove();
    EXPECT_FALSE(QFile::exists(Path));

    ASSERT_TRUE(ours.Save(SomeGame(1), &problem)) << problem.toStdString();
    const QByteArray theirBytes = EncodeSavedGame(SomeGame(2, "Zoe"));
    ASSERT_TRUE(WriteKeptFile(Path, theirBytes, &problem)) << problem.toStdString();
    ours.Remove();
    EXPECT_EQ(ReadBytes(Path), theirBytes);
    const TSavedGameLoad load = theirs.Continue(State.Frame);
    ASSERT_TRUE(load.Game) << load.Problem.toStdString();
    theirs.Remove();
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_TRUE(Beside().isEmpty() || Beside() == QStringList{"game.json.lock"}) << Beside().join(' ').toStdString();
}

// The user nobody, whose permissions root takes on to find a file unreadable.
constexpr uid_t NobodyId = 65534;

void SetMode(const QString& Path, mode_t Mode) { ::chmod(QFile::encodeName(Path).constData(), Mode); }

// Makes the save unreadable to this thread as it is to a player whose file it
// is not: mode 000, and for root, whom no mode stops, the file-system user id
// of nobody, by which the kernel then checks every permission, with the
// folders open to nobody. False when the file can still be opened.
bool MakeUnreadable(GameSaveFileTest& t)
{
    SetMode(t.Path, 0);
    if (RunsAsRoot()) {
        SetMode(t.Dir.path(), 0755);
        SetMode(t.Dir.path() + "/Ivel", 0755);
        // The locks beside the save are made as nobody.
        SetMode(t.Folder, 0777);
        ::setfsuid(NobodyId);
    }
    QFile probe(t.Path);
    return !probe.open(QIODevice::ReadOnly);
}

void UndoUnreadable(GameSaveFileTest& t)
{
    if (RunsAsRoot())
        ::setfsuid(0);
    SetMode(t.Path, 0644);
    SetMode(t.Folder, 0755);
    SetMode(t.Dir.path(), 0700);
}

struct TLeftAloneCase {
    const char* Description;
    QByteArray Bytes;
    std::function<bool(GameSaveFileTest&)> Prepare;   // false: not possible on this machine
    std::function<void(GameSaveFileTest&)> Undo;
    const char* Cause;   // what the notice and each refusal say
};

// A save this copy cannot use but is not damaged, one of a newer version or
// one it cannot read, is told of in one line naming it and left as it is: no
// game is offered, it is not moved, and neither this copy nor one that never
// looked at it writes over it. Once it is gone, the game is saved again.
TEST_F(GameSaveFileTest, ASaveThisCopyCannotUseIsLeftAsItIsAndNeverWrittenOver)
{
    const QByteArray good = EncodeSavedGame(SomeGame(2));
    const auto asItIs = [](GameSaveFileTest&) { return true; };
    const auto nothing = [](GameSaveFileTest&) {};
    const TLeftAloneCase cases[] = {
        {"a newer version's game", OfANewerVersion(good), asItIs, nothing,
         "newer version of Quintor"},
        {"a game that cannot be read", good, MakeUnreadable, UndoUnreadable, "cannot be read"},
    };
    int ran = 0;
    for (const TLeftAloneCase& c : cases) {
        SCOPED_TRACE(c.Description);
        ASSERT_TRUE(WriteBytes(Path, c.Bytes));
        if (!FaultMade([&] { return c.Prepare(*this); }, [&] { c.Undo(*this); }, c.Description))
            continue;
        ++ran;
        TGameSaveFile file(Path), unlooked(Path);
        const TSavedGameLoad load = file.Load(State.Frame);
        QString refusal, unlookedRefusal;
        const bool saved = file.Save(SomeGame(3), &refusal);
        const bool unlookedSaved = unlooked.Save(SomeGame(3), &unlookedRefusal);
        c.Undo(*this);

        EXPECT_FALSE(load.Game);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(unlookedSaved);
        for (const QString& said : {load.Problem, refusal, unlookedRefusal}) {
            EXPECT_TRUE(said.contains(QDir::toNativeSeparators(Path))) << said.toStdString();
            EXPECT_TRUE(said.contains(c.Cause)) << said.toStdString();
            EXPECT_TRUE(said.contains("left as it is")) << said.toStdString();
            EXPECT_FALSE(said.contains('\n'));
        }
        EXPECT_EQ(ReadBytes(Path), c.Bytes);
        EXPECT_TRUE(Beside().filter("damaged").isEmpty()) << Beside().join(' ').toStdString();
        EXPECT_FALSE(Beside().contains("game.json.inplay.lock")) << "a copy that does not save holds no claim";

        ASSERT_TRUE(QFile::remove(Path));
        EXPECT_TRUE(file.Save(SomeGame(3), &refusal)) << refusal.toStdString();
    }
    EXPECT_GE(ran, 1) << "the newer version's case runs everywhere";
}

// A file larger than any save, here a sparse one of 200 MB, is set aside for
// its size without being read whole, and so is a whole game padded out with
// spaces past the bound.
TEST_F(GameSaveFileTest, ASaveLargerThanAnyGameIsSetAsideUnread)
{
    constexpr qint64 Huge = 200LL * 1024 * 1024;
    // Far less than the file, far more than the bound and what reading it takes.
    constexpr long MostGrowthKiB = 64 * 1024;
    QByteArray padded = EncodeSavedGame(SomeGame(2));
    padded.append(QByteArray(SavedGameMaxBytes + 1 - padded.size(), ' '));
    const struct {
        const char* Description;
        std::function<bool(const QString&)> Write;
        qint64 Size;
    } cases[] = {
        {"a sparse file of 200 MB",
         [](const QString& P) {
             QFile file(P);
             return file.open(QIODevice::WriteOnly) && file.resize(Huge);
         },
         Huge},
        {"a whole game padded past the bound", [&padded](const QString& P) { return WriteBytes(P, padded); }, padded.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        ASSERT_TRUE(c.Write(Path));
        rusage before = {}, after = {};
        ::getrusage(RUSAGE_SELF, &before);
        TGameSaveFile file(Path);
        const TSavedGameLoad load = file.Load(State.Frame);
        ::getrusage(RUSAGE_SELF, &after);

        EXPECT_FALSE(load.Game);
        EXPECT_TRUE(load.Problem.contains(QDir::toNativeSeparators(Path))) << load.Problem.toStdString();
        EXPECT_TRUE(load.Problem.contains("larger than a saved game can be")) << load.Problem.toStdString();
        EXPECT_FALSE(QFile::exists(Path));
        const QStringList aside = QDir(Folder).entryList({"game.damaged-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1) << aside.join(' ').toStdString();
        EXPECT_EQ(QFileInfo(Folder + "/" + aside.first()).size(), c.Size);
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, MostGrowthKiB) << "the file is not read whole";
        ASSERT_TRUE(QFile::remove(Folder + "/" + aside.first()));
    }
}

// Two copies of the game share one save. While one has its game in play the
// other neither offers nor continues it, and never saves its own game over
// it, not even once the first copy has closed with its game unfinished; of
// two copies offered the same game, the first to continue it has it.
TEST_F(GameSaveFileTest, AGameInPlayInAnotherCopyIsNeverReplaced)
{
    const QString otherCopy = QStringLiteral("another copy of Quintor (process %1)").arg(QCoreApplication::applicationPid());
    auto first = std::make_unique<TGameSaveFile>(Path);
    TGameSaveFile second(Path), third(Path);
    ASSERT_FALSE(first->Load(State.Frame).Game);
    ASSERT_FALSE(second.Load(State.Frame).Game);
    QString problem;
    ASSERT_TRUE(first->Save(SomeGame(1), &problem)) << problem.toStdString();

    const TSavedGameLoad offered = second.Load(State.Frame);
    EXPECT_FALSE(offered.Game);
    EXPECT_TRUE(offered.Problem.contains(QDir::toNativeSeparators(Path))) << offered.Problem.toStdString();
    EXPECT_TRUE(offered.Problem.contains("in play in " + otherCopy)) << offered.Problem.toStdString();
    EXPECT_FALSE(second.HasGameToContinue(State.Frame));
    EXPECT_FALSE(second.Save(SomeGame(3, "Bob"), &problem));
    EXPECT_TRUE(problem.contains(otherCopy + " has its unfinished game in play")) << problem.toStdString();
    ASSERT_TRUE(first->Save(SomeGame(2), &problem)) << "the first copy goes on saving: " << problem.toStdString();
    const QByteArray firstGame = EncodeSavedGame(SomeGame(2));
    EXPECT_EQ(ReadBytes(Path), firstGame);

    first.reset();   // closed with its game unfinished
    EXPECT_FALSE(second.Save(SomeGame(3, "Bob"), &problem));
    EXPECT_TRUE(problem.contains("not the one this copy read or wrote")) << problem.toStdString();
    EXPECT_EQ(ReadBytes(Path), firstGame);
    EXPECT_FALSE(Beside().contains("game.json.inplay.lock")) << "a copy that does not save holds no claim";

    ASSERT_TRUE(second.HasGameToContinue(State.Frame)) << "a game no copy plays is there to go on with";
    ASSERT_TRUE(third.Load(State.Frame).Game);
    ASSERT_TRUE(second.Continue(State.Frame).Game);
    const TSavedGameLoad late = third.Continue(State.Frame);
    EXPECT_FALSE(late.Game);
    EXPECT_TRUE(late.Problem.contains("in play in " + otherCopy)) << late.Problem.toStdString();
    EXPECT_FALSE(third.Save(SomeGame(1, "Cy"), &problem));
    EXPECT_EQ(ReadBytes(Path), firstGame);

    second.Remove();   // the game went on in the second copy and ended there
    EXPECT_FALSE(QFile::exists(Path));
    EXPECT_TRUE(third.Save(SomeGame(1, "Cy"), &problem)) << problem.toStdString();
}

// A copy that died with its game in play leaves its claim behind, naming its
// process or, had it died while making it, nothing: the next copy finds the
// process gone, or the claim empty long after, and offers and continues the
// game.
TEST_F(GameSaveFileTest, TheClaimOfACopyThatDiedIsTakenOver)
{
    const qint64 endedPid = [] {
        QProcess process;
        process.start("true");
        const qint64 pid = process.waitForStarted(10000) ? process.processId() : 0;
        process.waitForFinished(10000);
        return pid > 0 ? pid : qint64(0x7ffffff0);
    }();
    const struct {
        const char* Description;
        QByteArray Claim;
        int AgeSeconds;
    } cases[] = {
        // As QLockFile writes it: process id, program, host.
        {"a claim of a process that has ended",
         QByteArray::number(endedPid) + "\nquintor\n" + QSysInfo::machineHostName().toUtf8() + "\n", 0},
        {"a claim left empty an hour ago", QByteArray(), 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        QString problem;
        ASSERT_TRUE(WriteKeptFile(Path, EncodeSavedGame(SomeGame(2)), &problem)) << problem.toStdString();
        ASSERT_TRUE(WriteBytes(Path + ".inplay.lock", c.Claim));
        {
            QFile claim(Path + ".inplay.lock");
            ASSERT_TRUE(claim.open(QIODevice::ReadWrite));
            ASSERT_TRUE(claim.setFileTime(QDateTime::currentDateTime().addSecs(-c.AgeSeconds), QFileDevice::FileModificationTime));
        }

        TGameSaveFile next(Path);
        const TSavedGameLoad offered = next.Load(State.Frame);
        EXPECT_TRUE(offered.Game) << offered.Problem.toStdString();
        const TSavedGameLoad continued = next.Continue(State.Frame);
        ASSERT_TRUE(continued.Game) << continued.Problem.toStdString();
        EXPECT_TRUE(next.Save(SomeGame(3), &problem)) << problem.toStdString();
        EXPECT_EQ(ReadBytes(Path), EncodeSavedGame(SomeGame(3)));
    }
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

// A window started with the save at SavePath and, if given, the settings
// file Settings, keeping what it reports.
struct TWindowOnSave {
    explicit TWindowOnSave(const QString& SavePath, const QByteArray& Settings = {})
    {
        if (!Settings.isEmpty())
            EXPECT_TRUE(WriteBytes(Config.path() + "/Quintor.ini", Settings));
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
    ASSERT_TRUE(MenuLayoutOf(form.State).Shown(miContinue));

    form.ContinueGame();
    EXPECT_EQ(form.State.Play, saved.Play);
    EXPECT_EQ(form.State.View, saved.View);
    EXPECT_TRUE(form.GameTimer.isActive());
    EXPECT_FALSE(form.ScrTimer.isActive());
    EXPECT_FALSE(MenuLayoutOf(form.State).Shown(miContinue)) << "no menu item can be hit in play";

    form.EndGame->click();
    ASSERT_TRUE(PressInQuestion(form, Qt::Key_Y)) << "End Game asks first";
    EXPECT_FALSE(QFile::exists(Path)) << "the results remove the save";
    form.FormClick();   // leaves the results
    form.RunMenuTick();
    EXPECT_FALSE(MenuLayoutOf(form.State).Shown(miContinue));
}

// A click on the top left of Item, where the menu screen shows it.
void ClickItem(TMainForm& Form, int Item)
{
    ASSERT_TRUE(MenuLayoutOf(Form.State).Shown(Item)) << "item " << Item;
    const TRect r = MenuLayoutOf(Form.State).Rect(Item);
    Form.State.Input.MouseX = r.Left;
    Form.State.Input.MouseY = r.Top;
    Form.FormClick();
}

// A game saved by a window that spoke German, in this format or in the
// first, which kept the status lines' German texts, is continued after the
// player chose English on the options screen: its lines are English.
TEST_F(GameSaveFileTest, AGameSavedInGermanIsContinuedInTheLanguageChosenSince)
{
    ASSERT_TRUE(UseTranslation("de"));
    const TSavedGame saved = SomeGame(2);
    ASSERT_TRUE(UseTranslation(QString()));
    ASSERT_TRUE(saved.Play.Hint.Says());
    QJsonObject first = QJsonDocument::fromJson(EncodeSavedGame(saved)).object();
    first["version"] = 1;
    first["hint"] = QString::fromUtf8("Klicke auf das Brett, um zu würfeln.");
    first["prompt"] = QString();
    const QByteArray files[] = {EncodeSavedGame(saved), QJsonDocument(first).toJson()};
    for (const QByteArray& file : files) {
        ASSERT_TRUE(WriteBytes(Path, file));
        TWindowOnSave window(Path, "[General]\nLanguage=de\n");
        TMainForm& form = window.Form;
        const auto english = qScopeGuard([] { UseTranslation(QString()); });
        ASSERT_EQ(TranslationInForce(), "de");
        ClickItem(form, miOptions);
        for (int click = 0; click < 10 && form.State.Options.Language != "en"; ++click)
            ClickItem(form, miLanguage);
        ASSERT_EQ(TranslationInForce(), QString());
        ClickItem(form, miBack);
        ClickItem(form, miContinue);
        ASSERT_TRUE(form.GameTimer.isActive());
        form.GameTimerTimer();
        EXPECT_EQ(TextLookOf(form.State).Hint, QString("Click on the screen to throw."));
        EXPECT_EQ(TextLookOf(form.State).Prompt, QString());
    }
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
        ASSERT_TRUE(MenuLayoutOf(window.Form.State).Shown(miContinue));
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
        EXPECT_FALSE(MenuLayoutOf(window.Form.State).Shown(miContinue));
        EXPECT_TRUE(window.Notices.join('\n').contains("name of player 1")) << window.Notices.join('\n').toStdString();
        EXPECT_FALSE(QFile::exists(Path));
        for (const QString& aside : QDir(Folder).entryList({"game.damaged-*"}, QDir::Files))
            QFile::remove(Folder + "/" + aside);
    }
}

// The lines said, each once, whether to the window and to standard error or
// to standard error alone.
QStringList Distinct(QStringList Lines)
{
    Lines.removeDuplicates();
    return Lines;
}

// The window beside a save it cannot continue, a newer version's or one in
// play in another copy: it says so in one line, offers no Continue, plays a
// new game that the tray says is not saved, and closes leaving the file as
// it was.
TEST_F(GameSaveFileTest, TheWindowPlaysOnUnsavedBesideASaveItCannotContinue)
{
    std::unique_ptr<TGameSaveFile> otherCopy;
    const struct {
        const char* Description;
        std::function<void()> Prepare;
        const char* Cause;
    } cases[] = {
        {"a newer version's game",
         [&] {
             ASSERT_TRUE(WriteBytes(Path, OfANewerVersion(EncodeSavedGame(SomeGame(2)))));
         },
         "newer version of Quintor"},
        {"a game in play in another copy",
         [&] {
             otherCopy = std::make_unique<TGameSaveFile>(Path);
             QString problem;
             ASSERT_TRUE(otherCopy->Save(SomeGame(2), &problem)) << problem.toStdString();
         },
         "in play in another copy of Quintor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        c.Prepare();
        if (HasFatalFailure())
            return;
        const QByteArray before = ReadBytes(Path);
        {
            TWindowOnSave window(Path);
            TMainForm& form = window.Form;
            EXPECT_TRUE(window.Errors.isEmpty()) << window.Errors.join('\n').toStdString();
            EXPECT_FALSE(MenuLayoutOf(form.State).Shown(miContinue));
            const QStringList told = Distinct(window.Notices);
            ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
            EXPECT_TRUE(told.first().contains(QDir::toNativeSeparators(Path))) << told.first().toStdString();
            EXPECT_TRUE(told.first().contains(c.Cause)) << told.first().toStdString();
            EXPECT_TRUE(told.first().contains("left as it is")) << told.first().toStdString();

            for (const int item : {int(miClassicGame), int(miStartGame)}) {
                form.State.Input.MouseX = MenuLayoutOf(form.State).Rect(item).Left;
                form.State.Input.MouseY = MenuLayoutOf(form.State).Rect(item).Top;
                form.FormClick();
                form.RunMenuTick();
            }
            ASSERT_TRUE(GameInPlay(form.State.Play)) << "a new game is played";
            EXPECT_EQ(MessageText(form.State.Input.Refusal), QString("This game cannot be saved."));
            form.ShutDown();   // which saves a game in play, or would
            EXPECT_EQ(Distinct(window.Notices).size(), 2) << "the refusal is said once: "
                                                          << window.Notices.join('\n').toStdString();
        }
        EXPECT_EQ(ReadBytes(Path), before);
        EXPECT_TRUE(Beside().filter("damaged").isEmpty()) << Beside().join(' ').toStdString();
        otherCopy.reset();
        ASSERT_TRUE(QFile::remove(Path));
    }
}

// The real program, started while this process has a game in play on the
// same save, says once on standard error that the game is in play in another
// copy, and leaves it as it is when a signal ends it.
TEST_F(GameSaveFileTest, TheProgramLeavesAGameInPlayInAnotherProcess)
{
    TGameSaveFile ours(Path);
    QString problem;
    ASSERT_TRUE(ours.Save(SomeGame(2), &problem)) << problem.toStdString();
    const QByteArray before = ReadBytes(Path);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", Dir.path());
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
        if (qEnvironmentVariableIsSet(name))
            environment.insert(name, qEnvironmentVariable(name));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QCoreApplication::applicationDirPath() + "/quintor", {});
    ASSERT_TRUE(game.waitForStarted(30000));
    const QByteArray inPlay = "in play in another copy of Quintor (process " + QByteArray::number(QCoreApplication::applicationPid());
    QByteArray errors;
    const bool told = WaitUntil(
        [&] {
            errors += game.readAllStandardError();
            return errors.contains(inPlay) || game.state() != QProcess::Running;
        },
        30000);
    const bool running = game.state() == QProcess::Running;
    if (running)
        ::kill(pid_t(game.processId()), SIGTERM);
    ASSERT_TRUE(game.waitForFinished(15000)) << "the game did not end";
    errors += game.readAllStandardError();
    ASSERT_TRUE(told && running) << errors.toStdString();
    EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();
    EXPECT_EQ(errors.count(inPlay), 1) << errors.toStdString();
    EXPECT_EQ(ReadBytes(Path), before);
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
