#include "app/Languages.h"
#include "app/MainForm.h"
#include "app/Settings.h"
#include "app/SettingsPath.h"
#include "app/WindowSizing.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "rules/MessageText.h"
#include "support/FixtureData.h"
#include "support/OpenQuestion.h"
#include "support/TestState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

TEST(WindowSizing, FollowsTheScreen)
{
    struct Case {
        int ScreenW, ScreenH;
        int ClientW, ClientH;
        double ForcedScale;
        bool Borderless;
    };
    const Case cases[] = {
        {1024, 768, 800, 600, 0.0, false},
        {800, 600, 800, 600, 0.0, true},
        {640, 480, 640, 480, 0.8, true},
        {1024, 600, 800, 600, 0.0, false},   // tall enough and wide enough: framed, taller than the screen
        {600, 800, 600, 800, 0.75, true},
    };
    for (const Case& c : cases) {
        const TWindowSizing sizing = ComputeWindowSizing(c.ScreenW, c.ScreenH);
        EXPECT_EQ(sizing.ClientW, c.ClientW) << c.ScreenW << "x" << c.ScreenH;
        EXPECT_EQ(sizing.ClientH, c.ClientH) << c.ScreenW << "x" << c.ScreenH;
        EXPECT_DOUBLE_EQ(sizing.ForcedScale, c.ForcedScale) << c.ScreenW << "x" << c.ScreenH;
        EXPECT_EQ(sizing.Borderless, c.Borderless) << c.ScreenW << "x" << c.ScreenH;
    }
}

// Each test gets its own settings folder and a data folder of small plain
// pictures, so nothing depends on the generated art or on earlier runs.
class MainFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Config.isValid() && Data.isValid());
        DataDir = WriteFixtureData(Data.path());
    }
    std::unique_ptr<TMainForm> NewForm(QSize Screen = QSize(1024, 768))
    {
        auto form = std::make_unique<TMainForm>(Screen);
        form->State.DataDir = DataDir;
        form->ReportError = [this](const QString& Message) { Errors << Message; };
        form->SettingsPath = SettingsFile();
        return form;
    }
    QString SettingsFile() const { return Config.path() + "/Ivel/Quintor.ini"; }
    // A click on the top left of Item, where the menu screen shows it.
    static void ClickItem(TMainForm& Form, int Item)
    {
        const TRect r = MenuLayoutOf(Form.State).Rect(Item);
        Form.State.Input.MouseX = r.Left;
        Form.State.Input.MouseY = r.Top;
        Form.FormClick();
    }

    QTemporaryDir Config, Data;
    QString DataDir;
    QStringList Errors;
};

TEST_F(MainFormTest, WindowTakesTheSizeOfItsScreenCase)
{
    auto framed = NewForm(QSize(1024, 768));
    EXPECT_EQ(framed->size(), QSize(800, 600));
    EXPECT_FALSE(framed->Borderless());
    EXPECT_EQ(framed->windowTitle(), "Quintor");
    EXPECT_TRUE(framed->windowFlags() & Qt::WindowMaximizeButtonHint) << "it can be maximised";
    EXPECT_LE(framed->minimumSize().width(), 800) << "and resized";
    EXPECT_GT(framed->maximumSize().width(), 800);

    auto small = NewForm(QSize(640, 480));
    EXPECT_EQ(small->size(), QSize(640, 480));
    EXPECT_TRUE(small->Borderless());
    EXPECT_EQ(small->minimumSize(), small->maximumSize()) << "a window that fills the screen keeps its size";
    EXPECT_DOUBLE_EQ(small->State.Frame.ForcedScale, 0.8);
    small->FormActivate();
    EXPECT_DOUBLE_EQ(small->State.View.Scale, 0.8) << "the forced zoom replaces the stored one";
}

// The language stored in the settings is in force from the first frame:
// the sheet is lettered in it, and a name the settings hold stays as it was
// typed.
TEST_F(MainFormTest, TheStoredLanguageSpeaksFromTheStart)
{
    QDir().mkpath(Config.path() + "/Ivel");
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nLanguage=de\nPlayer2=Anna\n");
    file.close();
    auto form = NewForm();
    form->FormActivate();
    // The values left out are reported missing, the language is not.
    EXPECT_FALSE(Errors.join('\n').contains("Language")) << Errors.join('\n').toStdString();
    EXPECT_EQ(TranslationInForce(), "de");
    EXPECT_EQ(form->PlayerName[2]->text(), "Anna");
    EXPECT_EQ(form->RollAgain->text(), "Neu würfeln");
    EXPECT_NE(form->State.Theme.ScoreSheetBitmap, form->State.Theme.ScoreSheetEnglish);
    UseTranslation(QString());
}

// A file that is no settings file is set aside, and the game starts with the
// default settings, as it says: the language and the window size too, though
// QSettings finds them in what it could read of the file before its fault.
TEST_F(MainFormTest, ASettingsFileSetAsideGivesNoLanguageOrSizeOfItsOwn)
{
    QDir().mkpath(Config.path() + "/Ivel");
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nLanguage=de\nWindowSize=150\nPlayer2=Anna\n[never closed\n");
    file.close();
    auto form = NewForm();
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    EXPECT_TRUE(Errors.join('\n').contains("moved aside")) << Errors.join('\n').toStdString();
    EXPECT_EQ(TranslationInForce(), "");
    EXPECT_EQ(form->State.Options.Language, "");
    EXPECT_EQ(form->State.Options.WindowSizePercent, 100);
    EXPECT_EQ(form->PlayerName[2]->text(), "Player 2");
    UseTranslation(QString());
}

TEST_F(MainFormTest, StartUpRunsOnceOverSeveralActivations)
{
    auto form = NewForm();
    EXPECT_TRUE(form->State.Frame.BackBuffer.isNull()) << "nothing before the first activation";
    form->FormActivate();
    ASSERT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    EXPECT_TRUE(form->ScrTimer.isActive());
    EXPECT_FALSE(form->GameTimer.isActive());
    EXPECT_EQ(form->State.Frame.BackBuffer.size(), QSize(800, 600));

    form->State.Menu.MenuScreen = 3;
    form->FormActivate();
    EXPECT_EQ(form->State.Menu.MenuScreen, 3) << "a second activation must not start up again";
    EXPECT_TRUE(form->Player[1]->Down());
    EXPECT_TRUE(form->Theme1Btn->Down());
    EXPECT_FALSE(form->Theme2Btn->Down());
    EXPECT_EQ(form->EndGame->y(), 600 - 110);
}

TEST_F(MainFormTest, ClosingFromTheMenuStopsTimersAndWritesTheSettings)
{
    auto form = NewForm();
    form->FormActivate();
    form->PlayerName[2]->setText("Zoe");
    form->show();
    form->close();
    EXPECT_FALSE(form->ScrTimer.isActive());
    EXPECT_FALSE(form->GameTimer.isActive());
    EXPECT_TRUE(form->State.Frame.BackBuffer.isNull());
    EXPECT_EQ(form->ShutDownCount(), 1);
    form.reset();   // destroying after the close shuts down only once

    QSettings stored(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("Player2").toString(), "Zoe") << "names are kept though no game was played";
    EXPECT_EQ(stored.allKeys().size(), SettingCount);
}

TEST_F(MainFormTest, ARunThatOnlyTakesAPictureWritesNoSettings)
{
    auto form = NewForm();
    form->WritesSettings = false;
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    form->PlayerName[2]->setText("Zoe");
    form->show();
    form->close();
    form.reset();
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

// QSettings writes a copy beside the file and renames it over the file; a
// game killed in between leaves the copy behind.
TEST_F(MainFormTest, StartUpClearsTheCopyAKilledWriterLeftAndNothingElse)
{
    ASSERT_TRUE(QDir().mkpath(Config.path() + "/Ivel"));
    const QString folder = Config.path() + "/Ivel/";
    const QStringList leftovers{"Quintor.ini.aB3xYz", "Quintor.ini.000000"};
    const QStringList others{"Quintor.ini.bak", "Quintor.ini.backup1", "Other.ini.aB3xYz", "Quintor.ini.lock2"};
    for (const QString& name : leftovers + others) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    auto form = NewForm();
    form->FormActivate();
    ASSERT_FALSE(form->StartUpFailed());
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(folder + name)) << name.toStdString();
    for (const QString& name : others)
        EXPECT_TRUE(QFile::exists(folder + name)) << name.toStdString();
}

TEST_F(MainFormTest, ACopyIsLeftAloneWhileAnotherGameHoldsTheSettingsLock)
{
    ASSERT_TRUE(QDir().mkpath(Config.path() + "/Ivel"));
    const QString copy = SettingsFile() + ".aB3xYz";
    QFile file(copy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QLockFile writing(SettingsFile() + ".lock");
    ASSERT_TRUE(writing.tryLock(0));

    EXPECT_TRUE(RemoveSettingsLeftovers(SettingsFile()).isEmpty());
    EXPECT_TRUE(QFile::exists(copy));
    writing.unlock();
    EXPECT_EQ(RemoveSettingsLeftovers(SettingsFile()), QStringList{"Quintor.ini.aB3xYz"});
}

// Fails the whole test run, rather than letting it hang, when the guarded
// step has not ended within the limit.
class TWatchdog {
public:
    TWatchdog(std::chrono::milliseconds Limit, const char* What)
        : Thread([this, Limit, What] {
              std::unique_lock lock(Mutex);
              if (!Ended.wait_for(lock, Limit, [this] { return Done; })) {
                  std::fprintf(stderr, "%s did not end within %lld ms\n", What, (long long)Limit.count());
                  std::_Exit(1);
              }
          })
    {
    }
    ~TWatchdog()
    {
        {
            std::lock_guard lock(Mutex);
            Done = true;
        }
        Ended.notify_all();
        Thread.join();
    }

private:
    std::mutex Mutex;
    std::condition_variable Ended;
    bool Done = false;
    std::thread Thread;
};

// A music piece that cannot be played is refused before the player
// decodes it: a WAVE piece cut short used to keep the sound effect loading
// for ever, and destroying it at exit then never returned. A stored piece
// is decoded on a thread of its own, which exit must stop, whole or damaged.
TEST_F(MainFormTest, ExitEndsWithinTwoSecondsWhateverTheMusicPiecesHold)
{
    QFile whole(DataDir + "1.wav");
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray piece = whole.readAll();
    whole.close();
    QFile stored(QCoreApplication::applicationDirPath() + "/Data/1.ogg");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray ogg = stored.readAll();
    QByteArray scratched = ogg;
    for (qsizetype at = ogg.size() / 2; at < ogg.size() / 2 + 64; ++at)
        scratched[at] = char(scratched[at] ^ 0x5A);
    const struct {
        const char* Description;
        const char* Kind;          // the pieces' file type
        QByteArray Bytes;
        const char* Report;        // the start of the one report; none when empty
    } cases[] = {
        {"half of a piece", "wav", piece.left(piece.size() / 2), "Cannot open music file"},
        {"its first 20 bytes", "wav", piece.left(20), "Cannot open music file"},
        {"its header without sound", "wav", piece.left(44), "Cannot open music file"},
        {"one byte short", "wav", piece.left(piece.size() - 1), "Cannot open music file"},
        {"half of a stored piece", "ogg", ogg.left(ogg.size() / 2), "Cannot open music file"},
        {"a stored piece one byte short", "ogg", ogg.left(ogg.size() - 1), "Cannot open music file"},
        {"a stored piece scratched in the middle", "ogg", scratched, "Cannot play music file"},
        {"a whole stored piece, still being decoded", "ogg", ogg, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        Errors.clear();
        for (const char* name : {"1", "2", "3"}) {
            QFile::remove(DataDir + name + ".wav");
            QFile file(DataDir + name + "." + c.Kind);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.Bytes);
        }
        auto form = NewForm();
        form->FormActivate();
        EXPECT_FALSE(form->StartUpFailed());
        if (*c.Report) {
            QElapsedTimer clock;
            clock.start();
            while (Errors.isEmpty() && clock.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            EXPECT_EQ(Errors.size(), 1) << Errors.join('\n').toStdString();
            EXPECT_TRUE(Errors.value(0).startsWith(c.Report)) << Errors.value(0).toStdString();
        }
        QCoreApplication::processEvents();

        TWatchdog watchdog(std::chrono::seconds(2), "Exit with a damaged music piece");
        form->show();
        form->close();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        if (!*c.Report)
            EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    }
}

// The settings file cannot be written: start-up goes on with what it could
// read, and the player is told once why the settings will not be saved.
TEST_F(MainFormTest, SettingsThatCannotBeSavedAreSaidOnceWithTheReason)
{
    struct TCase {
        const char* Description;
        std::function<void(const QString& Path)> Prepare;
        const char* Reason;
    };
    const TCase cases[] = {
        {"a pipe in place of the file",
         [](const QString& Path) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
             ASSERT_EQ(::mkfifo(QFile::encodeName(Path).constData(), 0600), 0);
         },
         "is not a regular file"},
        {"a fresh lock of another host, known only at exit",
         [](const QString& Path) {
             ASSERT_TRUE(QDir().mkpath(QFileInfo(Path).absolutePath()));
             QFile lock(Path + ".lock");
             ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
             lock.write("4242\nquintor\nanother-host.example\n");
         },
         "(process 4242 on \"another-host.example\") holds its lock"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Description);
        QTemporaryDir config;
        ASSERT_TRUE(config.isValid());
        const QString path = config.path() + "/Ivel/Quintor.ini";
        c.Prepare(path);
        if (HasFatalFailure())
            return;
        QStringList notices;
        auto form = NewForm();
        form->SettingsPath = path;
        form->ReportNotice = [&](const QString& Message) { notices << Message; };
        form->FormActivate();
        EXPECT_FALSE(form->StartUpFailed());
        EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
        form->show();
        form->close();
        form.reset();
        ASSERT_EQ(notices.size(), 1) << notices.join('\n').toStdString();
        EXPECT_TRUE(notices.first().startsWith("Settings will not be saved: ")) << notices.first().toStdString();
        EXPECT_TRUE(notices.first().contains(c.Reason)) << notices.first().toStdString();
        EXPECT_TRUE(notices.first().contains(path)) << notices.first().toStdString();
    }
}

// A picture cut short or far too large ends start-up like a missing one.
TEST_F(MainFormTest, ADamagedPictureStopsStartUpLikeAMissingOne)
{
    const struct {
        const char* File;
        std::function<QByteArray(const QByteArray&)> Damage;
        const char* Reason;
    } cases[] = {
        {"start.bmp", [](const QByteArray& Bytes) { return Bytes.left(Bytes.size() / 2); }, "cut short"},
        {"check.bmp", [](const QByteArray& Bytes) { return Bytes.left(Bytes.size() - 1); }, "cut short"},
        {"13.bmp",
         [](const QByteArray& Bytes) {
             // The same picture claiming a height of 2000 rows.
             QByteArray tall = Bytes;
             tall.replace(22, 4, QByteArray("\xd0\x07\0\0", 4));
             return tall;
         },
         "larger than the 1024 x 1024 allowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File);
        Errors.clear();
        DataDir = WriteFixtureData(Data.path());
        QFile file(DataDir + c.File);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray damaged = c.Damage(file.readAll());
        ASSERT_TRUE(file.resize(0));
        ASSERT_TRUE(file.seek(0));
        file.write(damaged);
        file.close();

        auto form = NewForm();
        form->FormActivate();
        EXPECT_TRUE(form->StartUpFailed());
        ASSERT_EQ(Errors.size(), 1);
        EXPECT_TRUE(Errors.first().startsWith(QStringLiteral("Cannot read picture \"%1\"").arg(DataDir + c.File)))
            << Errors.first().toStdString();
        EXPECT_TRUE(Errors.first().contains(c.Reason)) << Errors.first().toStdString();
        form.reset();
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }
}

TEST_F(MainFormTest, AMissingPictureStopsStartUpWithOneReportAndNoSettingsWritten)
{
    QFile::remove(DataDir + "score1.bmp");
    auto form = NewForm();
    form->FormActivate();
    form->FormActivate();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(DataDir + "score1.bmp")) << Errors.first().toStdString();
    EXPECT_TRUE(form->StartUpFailed());
    EXPECT_FALSE(form->ScrTimer.isActive());
    form.reset();
    EXPECT_FALSE(QFile::exists(SettingsFile()));
}

TEST_F(MainFormTest, InTheBuildFolderTheDataAndTheHelpPageLieBesideTheProgram)
{
    const TMainForm form(QSize(1024, 768));
    const QString program = QCoreApplication::applicationDirPath();
    EXPECT_TRUE(form.DataSearch.Found);
    EXPECT_EQ(form.State.DataDir, program + "/Data/");
    EXPECT_EQ(form.HelpPage, program + "/quintorhelp.html");
}

TEST_F(MainFormTest, AFolderWithoutTheDataIsNamedInTheReport)
{
    auto form = NewForm();
    form->UseDataFolder(Data.path() + "/elsewhere");
    form->FormActivate();
    EXPECT_TRUE(form->StartUpFailed());
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().startsWith("Cannot read picture")) << Errors.first().toStdString();
    EXPECT_TRUE(Errors.first().contains("looked for in:\n  " + Data.path() + "/elsewhere/"))
        << Errors.first().toStdString();
}

TEST_F(MainFormTest, EveryTickPresentsTheBackBuffer)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->ScrTimerTimer();
    const QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), form->State.Frame.BackBuffer.size());
    EXPECT_EQ(shown, form->State.Frame.BackBuffer);
}

// Counts the window's paint events and the pixels they cover.
class TPaintCounter : public QObject {
public:
    int Paints = 0;
    long long Pixels = 0;
    QRegion Last;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        if (Event->type() == QEvent::Paint) {
            ++Paints;
            Last = static_cast<QPaintEvent*>(Event)->region();
            for (const QRect& r : Last)
                Pixels += qint64(r.width()) * r.height();
        }
        return false;
    }
};

TEST_F(MainFormTest, AStillScreenRepaintsNothingAndMovingDiceOnlyTheirPlaces)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    // The game ticks 10 ms apart, as its timer has them; frames come at the
    // display's pace on this clock.
    TRecordingHost clock;
    form->State.Host = &clock;
    auto settle = [&clock] {
        QCoreApplication::processEvents();
        clock.Now += FrameIntervalMs;
    };
    form->ScrTimerTimer();
    settle();
    TPaintCounter counter;
    form->installEventFilter(&counter);

    for (int tick = 0; tick < 50; ++tick) {
        form->ScrTimerTimer();
        settle();
    }
    EXPECT_EQ(counter.Paints, 0) << "an idle menu";

    form->State.Input.MouseX = MenuLayoutOf(form->State).Rect(miClassicGame).Left;
    form->State.Input.MouseY = MenuLayoutOf(form->State).Rect(miClassicGame).Top;
    form->FormClick();
    form->ScrTimerTimer();
    settle();
    EXPECT_GT(counter.Paints, 0) << "a new screen is shown";
    form->State.Input.MouseX = MenuLayoutOf(form->State).Rect(miStartGame).Left;
    form->State.Input.MouseY = MenuLayoutOf(form->State).Rect(miStartGame).Top;
    form->FormClick();
    form->GameTimerTimer();
    settle();

    counter.Paints = 0;
    for (int tick = 0; tick < 50; ++tick) {
        form->GameTimerTimer();
        settle();
    }
    EXPECT_EQ(counter.Paints, 0) << "dice waiting for the throw";

    form->State.Input.MouseX = 400;
    form->State.Input.MouseY = 300;
    form->FormClick();   // the throw
    counter.Pixels = 0;
    int ticks = 0;
    for (; ticks < 20; ++ticks) {
        form->GameTimerTimer();
        settle();
    }
    EXPECT_GE(counter.Paints, 10) << "flying dice are shown";
    EXPECT_LT(counter.Pixels, 20LL * 800 * 600 / 2) << "but not the whole window each tick";
}

TEST_F(MainFormTest, MenuClicksWalkTheScreensAndStartAGame)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->ScrTimerTimer();
    auto clickOn = [&](int Item) {
        ClickItem(*form, Item);
        form->ScrTimerTimer();
    };
    clickOn(miClassicGame);
    EXPECT_EQ(form->State.Menu.MenuScreen, 1);
    EXPECT_TRUE(form->PlayerName[5]->isVisible());
    form->Player[2]->Click();
    form->Player[3]->Click();
    form->PlayerAuto[4]->Click();
    ASSERT_TRUE(form->Player[3]->Down());
    clickOn(miBack);
    EXPECT_EQ(form->State.Menu.MenuScreen, 0);
    EXPECT_FALSE(form->PlayerName[1]->isVisible());
    clickOn(miProfessionalGame);
    EXPECT_EQ(form->State.Menu.MenuScreen, 2);
    EXPECT_TRUE(form->Player[2]->Down()) << "the professional screen keeps player 2 in";
    EXPECT_FALSE(form->PlayerName[3]->isVisible());
    // "Back" sits bottom-left and "Start Game" bottom-right, 20 pixels in.
    EXPECT_EQ(MenuLayoutOf(form->State).Rect(miBack).Left, 20);
    EXPECT_EQ(MenuLayoutOf(form->State).Rect(miBack).Bottom, 600 - 20);
    EXPECT_EQ(MenuLayoutOf(form->State).Rect(miStartGame).Right, 800 - 20);
    EXPECT_EQ(MenuLayoutOf(form->State).Rect(miStartGame).Bottom, 600 - 20);

    form->State.Input.MouseX = MenuLayoutOf(form->State).Rect(miStartGame).Left;
    form->State.Input.MouseY = MenuLayoutOf(form->State).Rect(miStartGame).Top;
    form->FormClick();
    EXPECT_TRUE(form->GameTimer.isActive());
    EXPECT_FALSE(form->ScrTimer.isActive());
    EXPECT_TRUE(form->State.Play.ProfessionalGame);
    EXPECT_EQ(form->State.Play.PlayerCount, 2) << "whatever rows were down on the classic screen";
    EXPECT_TRUE(form->State.Play.IsComputer[4]) << "hidden computer boxes are read too";
    EXPECT_FALSE(form->PlayerName[1]->isVisible());
    EXPECT_TRUE(form->RollAgain->isVisible());
    EXPECT_FALSE(MenuLayoutOf(form->State).Shown(miClassicGame) || MenuLayoutOf(form->State).Shown(miExit));
}

TEST_F(MainFormTest, PlayerBoxesStayAPrefix)
{
    auto form = NewForm();
    form->FormActivate();
    form->State.Menu.MenuScreen = 1;
    form->ScrTimerTimer();
    TImageButton** player = form->Player.data();

    player[3]->Click();   // player 2 is up: player 3 cannot go down
    EXPECT_FALSE(player[3]->Down());
    player[2]->Click();
    player[3]->Click();
    player[4]->Click();
    EXPECT_TRUE(player[4]->Down());
    player[2]->Click();   // releasing player 2 releases everyone after it
    EXPECT_FALSE(player[3]->Down() || player[4]->Down());

    // Computer boxes of hidden rows keep their state and are read at the start.
    form->PlayerAuto[4]->Click();
    form->State.Menu.MenuScreen = 2;
    form->ScrTimerTimer();
    EXPECT_FALSE(form->PlayerAuto[4]->isVisible());
    EXPECT_TRUE(form->PlayerAuto[4]->Down());
}

// The boxes show the set-up and a click changes it; "Start Game" starts the
// game the set-up says, and draws no menu on the way.
TEST_F(MainFormTest, TheBoxesShowTheSetUpAndStartGameStartsIt)
{
    auto form = NewForm();
    form->FormActivate();
    auto clickOn = [&](int Item) { ClickItem(*form, Item); };
    clickOn(miClassicGame);
    form->RunMenuTick();
    TGameSetup& setup = form->State.Menu.Setup;
    EXPECT_FALSE(setup.Professional);
    form->Player[2]->Click();
    form->PlayerAuto[2]->Click();
    form->PlayerName[2]->setText("Bea");
    EXPECT_EQ(setup.HighestPlayerDown, 2);
    EXPECT_TRUE(setup.AutoDown[2]);
    EXPECT_EQ(setup.Names[2], "Bea");

    // A set-up changed elsewhere is what the boxes show at the next frame.
    setup.HighestPlayerDown = 4;
    setup.AutoDown[3] = true;
    setup.Names[4] = "Dee";
    form->RunMenuTick();
    for (int p = 1; p <= MaxPlayers; ++p) {
        EXPECT_EQ(form->Player[p]->Down(), p <= 4) << p;
        EXPECT_EQ(form->PlayerAuto[p]->Down(), p == 2 || p == 3) << p;
    }
    EXPECT_EQ(form->PlayerName[4]->text(), "Dee");

    const QImage setupScreen = form->State.Frame.BackBuffer.copy();
    clickOn(miStartGame);
    ASSERT_TRUE(form->State.Timers.GameTimer.Enabled);
    EXPECT_FALSE(form->State.Play.ProfessionalGame);
    EXPECT_EQ(form->State.Play.PlayerCount, 4);
    EXPECT_TRUE(form->State.Play.IsComputer[2] && form->State.Play.IsComputer[3]);
    EXPECT_FALSE(form->State.Play.IsComputer[1] || form->State.Play.IsComputer[4]);
    EXPECT_EQ(form->State.Play.PlayerNames[2], "Bea");
    EXPECT_EQ(form->State.Play.PlayerNames[4], "Dee");
    EXPECT_FALSE(form->PlayerName[1]->isVisible()) << "the set-up controls go with their screen";
    EXPECT_TRUE(form->State.Frame.BackBuffer == setupScreen) << "no menu frame is drawn between set-up and play";

    // The next game on the professional screen is two players on one card.
    form->EndGame->click();
    ASSERT_TRUE(PressInQuestion(*form, Qt::Key_Y)) << "End Game asks first";
    form->FormClick();   // leaves the results
    form->RunMenuTick();
    clickOn(miProfessionalGame);
    form->RunMenuTick();
    EXPECT_TRUE(setup.Professional);
    clickOn(miStartGame);
    EXPECT_TRUE(form->State.Play.ProfessionalGame);
    EXPECT_EQ(form->State.Play.PlayerCount, 2);
}

// In play the tray takes every click: where a menu item stood, a click
// throws and changes no screen, and the cursor stays the arrow.
TEST_F(MainFormTest, AClickInPlayWhereAMenuItemStoodIsTheGames)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->RunMenuTick();
    const TRect records = MenuLayoutOf(form->State).Rect(miRecords);
    ASSERT_TRUE(MenuLayoutOf(form->State).Shown(miRecords));
    form->State.Menu.MenuScreen = msClassicSetup;
    form->RunMenuTick();
    ClickItem(*form, miStartGame);
    ASSERT_TRUE(form->State.Timers.GameTimer.Enabled);

    const QPoint at((records.Left + records.Right) / 2, (records.Top + records.Bottom) / 2);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &move);
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    form->FormClick();
    EXPECT_EQ(form->State.Menu.MenuScreen, msMain);
    EXPECT_FALSE(form->State.Play.ThrowPending) << "the click threw";
}

// The window sees no move once the mouse has left it or gone into one of
// its buttons, which lie beside the sheet: the row the last move pointed at
// goes then, and so does its would-be score.
TEST_F(MainFormTest, TheRowUnderTheMouseGoesWithTheMouseIntoAButtonOrOutOfTheWindow)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->RunMenuTick();
    form->State.Menu.MenuScreen = msClassicSetup;
    form->RunMenuTick();
    ClickItem(*form, miStartGame);
    ASSERT_TRUE(form->State.Timers.GameTimer.Enabled);
    form->State.Play.ThrowPending = false;   // the dice are thrown and lie still

    const QPoint row(form->State.View.ScoreX + 100, form->State.View.ScoreY + 7 + 21 * 2 + 10);
    const QPointF global = form->mapToGlobal(QPointF(row));
    const std::pair<const char*, QWidget*> ways[] = {{"into Roll Again", form->RollAgain},
                                                     {"into End Game", form->EndGame},
                                                     {"out of the window", form.get()}};
    for (const auto& [way, widget] : ways) {
        QMouseEvent move(QEvent::MouseMove, QPointF(row), global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &move);
        ASSERT_EQ(form->State.Input.HoverCategory, 2) << way;
        if (widget == form.get()) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(widget, &leave);
        } else {
            QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), global);
            QApplication::sendEvent(widget, &enter);
        }
        EXPECT_EQ(form->State.Input.HoverCategory, 0) << way;
    }
}

// A key pressed while Target has the focus, as the window system delivers it.
bool PressKey(QWidget* Target, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers);
    QApplication::sendEvent(Target, &press);
    return press.isAccepted();
}

TEST_F(MainFormTest, KeysReachTheGameWhateverControlHasTheFocus)
{
    auto form = NewForm();
    form->show();
    form->FormActivate();
    form->State.Menu.MenuScreen = msClassicSetup;
    form->ScrTimerTimer();

    // A name box keeps typing and Tab, and the check box the ring that Tab brings.
    PressKey(form->PlayerName[1], Qt::Key_Tab);
    EXPECT_EQ(form->State.Input.KeyMenuItem, 0);
    EXPECT_TRUE(form->State.Input.KeysInUse);
    EXPECT_FALSE(form->Player[2]->FocusedBitmap().isNull());

    // Up and Down light the drawn items even from a name box; Enter starts.
    PressKey(form->PlayerName[1], Qt::Key_Down);
    PressKey(form->PlayerName[1], Qt::Key_Down);
    ASSERT_EQ(form->State.Input.KeyMenuItem, miStartGame);
    PressKey(form->Player[2], Qt::Key_Return);
    ASSERT_TRUE(form->GameTimer.isActive());
    EXPECT_EQ(form->focusWidget(), form.get()) << "the name box must not keep the focus in play";

    // In play the push buttons hand every key to the game: Space throws.
    PressKey(form->RollAgain, Qt::Key_Space);
    EXPECT_FALSE(form->State.Play.ThrowPending);
    PressKey(form.get(), Qt::Key_1);
    EXPECT_EQ(MessageText(form->State.Input.Refusal), "Wait until the dice rest.");
    EXPECT_TRUE(form->Advice->isVisible());
    form->State.Input.Refusal = {};
    PressKey(form->Advice, Qt::Key_A);
    EXPECT_EQ(MessageText(form->State.Input.Refusal), "Wait until the dice rest.") << "A asks for advice, too soon";
    form->State.Input.Refusal = {};
    form->Advice->click();
    EXPECT_EQ(MessageText(form->State.Input.Refusal), "Wait until the dice rest.") << "and so does the button";
    PressKey(form->EndGame, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(form->State.Play.GameOver) << "Ctrl+E asks first";
    ASSERT_TRUE(PressInQuestion(*form, Qt::Key_Return));
    EXPECT_TRUE(form->State.Play.GameOver);
    EXPECT_FALSE(form->EndGame->isVisible());
    EXPECT_FALSE(form->Advice->isVisible());

    // The mouse takes over: the ring goes.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 300), QPointF(300, 300), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form.get(), &move);
    EXPECT_FALSE(form->State.Input.KeysInUse);
    EXPECT_TRUE(form->Player[2]->FocusedBitmap().isNull());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
