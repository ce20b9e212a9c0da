#include "app/MainForm.h"

#include "app/AccessibleGame.h"
#include "app/AccessibleWatch.h"
#include "app/GameSaveFile.h"
#include "app/Languages.h"
#include "app/NameBox.h"
#include "app/SettingsFile.h"
#include "app/SettingsKeeper.h"
#include "app/SettingsPath.h"
#include "app/SoundAndMusic.h"
#include "app/Themes.h"
#include "app/WindowSize.h"
#include "app/WindowSizing.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "dice/Dice.h"
#include "rules/Advice.h"
#include "rules/ComputerPlayer.h"
#include "rules/GameFlow.h"
#include "rules/PlayStep.h"
#include "rules/StartUpValues.h"
#include "rules/ThrowStage.h"
#include "rules/TickSleep.h"
#include "scene/BackBuffer.h"
#include "scene/ScenePresent.h"
#include "scene/ShownFrame.h"
#include "scene/ControlLayout.h"
#include "scene/FrameTick.h"
#include "view3d/Camera.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <cstdio>

TMainForm::TMainForm(std::optional<QSize> ScreenSize, QWidget* Parent) : QWidget(Parent)
{
    State.Host = this;
    ReportError = [this](const QString& Message) {
        std::fprintf(stderr, "Quintor: %s\n", qPrintable(Message));
        QMessageBox::critical(this, QStringLiteral("Quintor"), Message);
    };
    ReportNotice = [](const QString& Message) { std::fprintf(stderr, "Quintor: %s\n", qPrintable(Message)); };

    setWindowTitle(QStringLiteral("Quintor"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    for (QTimer* timer : {&GameTimer, &ScrTimer, &DelayTimer})
        timer->setTimerType(Qt::PreciseTimer);
    State.Timers.GameTimer.Interval = State.Timers.ScrTimer.Interval = FrameIntervalMs;
    GameTimer.setInterval(FrameIntervalMs);
    ScrTimer.setInterval(FrameIntervalMs);
    DelayTimer.setInterval(ComputerDecisionDelayMs);
    connect(&GameTimer, &QTimer::timeout, this, &TMainForm::GameTimerTimer);
    connect(&ScrTimer, &QTimer::timeout, this, &TMainForm::ScrTimerTimer);
    connect(&DelayTimer, &QTimer::timeout, this, &TMainForm::DelayTimerTimer);

    MusicPlayer = std::make_unique<TMusicPlayer>();
    DropSound = std::make_unique<TDropSound>();
    Sounds = std::make_unique<TSoundAndMusic>(State.Options, State.Random, State.DataDir, *MusicPlayer, *DropSound,
                                              [this](const QString& Error) { ReportOnce(Error); });
    State.Options.LanguagesOffered = OfferedTranslations();
    // Before the first control is made: a screen reader may ask for any of
    // them as soon as it is there.
    InstallGameAccessibility();
    ScreenReaderListens = [] { return QAccessible::isActive(); };
    TellScreenReader = [](QAccessibleEvent* Event) { QAccessible::updateAccessibility(Event); };
    FAccessibleWatch = std::make_unique<TAccessibleWatch>(
        *this, [this] { return ScreenReaderListens && ScreenReaderListens(); },
        [this](QAccessibleEvent* Event) {
            if (TellScreenReader)
                TellScreenReader(Event);
        });
    CreateControls();
    CreateSettingsKeeper();

    const QScreen* screen = QGuiApplication::primaryScreen();
    // The room a window has on the screen: its free area, or all of the
    // screen that stands in for it.
    FScreenRoom = ScreenSize.value_or(screen ? screen->availableGeometry().size() : QSize(1024, 768));
    FormCreate(ScreenSize.value_or(screen ? screen->size() : QSize(1024, 768)));
}

TMainForm::~TMainForm() { ShutDown(); }

void TMainForm::FormCreate(QSize ScreenSize)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QStringList xdgFolders = XdgDataFolders();
    DataSearch = FindFolderHolding(DataFolderCandidates(programDir, xdgFolders), QLatin1String(DataMarkerFile));
    State.DataDir = DataSearch.Folder;
    HelpPage = FindFolderHolding(HelpFolderCandidates(programDir, xdgFolders), QLatin1String(HelpPageFile)).Folder
               + QLatin1String(HelpPageFile);
    const TWindowSizing sizing = ComputeWindowSizing(ScreenSize.width(), ScreenSize.height());
    State.Frame.ClientW = sizing.ClientW;
    State.Frame.ClientH = sizing.ClientH;
    State.Frame.ForcedScale = sizing.ForcedScale;
    FBorderless = sizing.Borderless;

    // A window the player can resize and maximise, the scene filling it; or
    // no frame at all, and a fixed size, where the window fills the screen.
    if (FBorderless) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(State.Frame.ClientW, State.Frame.ClientH);
    } else {
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
        setMinimumSize(LeastClientSize);
        resize(State.Frame.ClientW, State.Frame.ClientH);
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    State.Frame.FirstActivation = true;

    const QString icon = State.DataDir + QStringLiteral("quintor.png");
    // A regular file only: reading a pipe put in its place would never end.
    if (QFileInfo(icon).isFile())
        setWindowIcon(QIcon(icon));
}

void TMainForm::UseDataFolder(const QString& Folder)
{
    DataSearch = FindFolderHolding({Folder}, QLatin1String(DataMarkerFile));
    State.DataDir = DataSearch.Folder;
}

TImageButton* TMainForm::NewImageButton(const QRect& Geometry, int GroupIndex, bool AllowAllUp)
{
    auto* button = new TImageButton(this);
    SetSceneGeometry(button, Geometry);
    button->SetGroupIndex(GroupIndex);
    button->SetAllowAllUp(AllowAllUp);
    button->SetTransparentColor(RGB(255, 0, 255));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

void TMainForm::CreateControls()
{
    for (int p = 1; p <= MaxPlayers; ++p) {
        Player[p] = NewImageButton(Layout::PlayerBox(p), Layout::PlayerGroup(p), p != 1);
        //: The name a player has until it is typed in; %1 is the player's number. Up to 20 letters.
        FStartingNames[p] = QCoreApplication::translate("Players", "Player %1").arg(p);
        PlayerName[p] = NewNameBox(FStartingNames[p], Layout::PlayerName(p), this);
        SetSceneGeometry(PlayerName[p], Layout::PlayerName(p));
        PlayerAuto[p] = NewImageButton(Layout::PlayerAuto(p), Layout::AutoGroup(p), true);
        connect(Player[p], &TImageButton::clicked, this, [this, p] { PlayerClick(p); });
        connect(PlayerAuto[p], &TImageButton::clicked, this, [this, p] { PlayerAutoClick(p); });
        // Made after the computer box, so that Tab comes to it next.
        PlayerExpert[p] = NewImageButton(Layout::PlayerExpert(p), Layout::ExpertGroup(p), true);
        connect(PlayerExpert[p], &TImageButton::clicked, this, [this, p] { PlayerExpertClick(p); });
        // Whatever puts a name in the box (typing, the settings, another
        // language) puts it in the set-up.
        State.Menu.Setup.Names[p] = PlayerName[p]->text();
        connect(PlayerName[p], &QLineEdit::textChanged, this,
                [this, p](const QString& Name) { State.Menu.Setup.Names[p] = Name; });
    }
    ShowSetup();

    Theme1Btn = NewImageButton(Layout::Theme1Btn, Layout::ThemeGroup, false);
    Theme1Btn->SetDown(true);
    Theme2Btn = NewImageButton(Layout::Theme2Btn, Layout::ThemeGroup, false);
    MusicBtn = NewImageButton(Layout::MusicBtn, Layout::MusicGroup, true);
    SoundBtn = NewImageButton(Layout::SoundBtn, Layout::SoundGroup, true);
    ShadowBtn = NewImageButton(Layout::ShadowBtn, Layout::ShadowGroup, true);
    connect(Theme1Btn, &TImageButton::clicked, this, &TMainForm::Theme1BtnClick);
    connect(Theme2Btn, &TImageButton::clicked, this, &TMainForm::Theme1BtnClick);
    connect(ShadowBtn, &TImageButton::clicked, this, &TMainForm::ShadowBtnClick);
    connect(MusicBtn, &TImageButton::clicked, this, &TMainForm::MusicBtnClick);
    connect(SoundBtn, &TImageButton::clicked, this, &TMainForm::SoundBtnClick);
    for (int choice = 0; choice < WindowSizeCount; ++choice) {
        WindowSizeBtn[choice] = NewImageButton(Layout::WindowSizeBtn(choice), Layout::WindowSizeGroup, false);
        connect(WindowSizeBtn[choice], &TImageButton::clicked, this, &TMainForm::WindowSizeBtnClick);
    }

    //: Push button of the game screen, 16-pixel font on a button 120 pixels wide.
    RollAgain = new TPushButton(QCoreApplication::translate("MainForm", "Roll Again"), this);
    SetSceneGeometry(RollAgain, Layout::RollAgain);
    RollAgain->hide();
    //: Push button of the game screen: ends the game, once the player says so, and shows the results. Same room as "Roll Again".
    EndGame = new TPushButton(QCoreApplication::translate("MainForm", "End Game"), this);
    SetSceneGeometry(EndGame, QRect(Layout::EndGameLeft, 376, Layout::RollAgain.width(), Layout::RollAgain.height()));
    EndGame->hide();
    Advice = new TPushButton(QCoreApplication::translate("MainForm", "Advice"), this);
    SetSceneGeometry(Advice, Layout::Advice);
    Advice->hide();
    connect(Advice, &QPushButton::clicked, this, [this] {
        AskForAdvice(State);
        SyncWithState();
    });
    connect(RollAgain, &QPushButton::clicked, this, [this] {
        RollAgainClick(State);
        SyncWithState();
    });
    connect(EndGame, &QPushButton::clicked, this, &TMainForm::AskToEndGame);
    NameControls();

    // A press that came as no input to the window (a screen reader's, or a
    // call of click()) changes what is shown all the same: the drawing
    // wakes, as the event filter wakes it for the mouse and the keys.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        connect(button, &QAbstractButton::clicked, this, &TMainForm::WakeUp);
    for (TImageButton* button : findChildren<TImageButton*>())
        connect(button, &TImageButton::clicked, this, &TMainForm::WakeUp);

    // Keys pressed on a control pass the window's key map first.
    installEventFilter(this);
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool TMainForm::event(QEvent* Event)
{
    // Without a window manager (or with one that does not hand focus to new
    // windows) activation may never come; being shown is enough to start.
    if (Event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (Event->type() == QEvent::Show && State.Frame.FirstActivation)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
    else if (Event->type() == QEvent::ScreenChangeInternal)
        ScreenChanged();
    return QWidget::event(Event);
}

void TMainForm::FormActivate()
{
    if (!State.Frame.FirstActivation)
        return;
    // Tried once only: an error box would otherwise re-activate the window
    // and start another failing attempt, forever.
    State.Frame.FirstActivation = false;
    if (!StartUp()) {
        FStartUpFailed = true;
        QCoreApplication::exit(1);
    }
}

QString TMainForm::SettingsFilePath() const { return SettingsPath.isEmpty() ? UserSettingsPath() : SettingsPath; }

void TMainForm::SettingsNotSaved(const QString& Reason)
{
    // Said once: at start-up when it is known then, else when a save fails;
    // again only after a save has succeeded in between.
    FSettingsKeeper->NotSaved(Reason);
}

void TMainForm::ReportOnce(const QString& Message)
{
    if (ReportError)
        ReportError(WithFoldersTried(Message, DataSearch));
}

bool TMainForm::LoadButtonPictures()
{
    QString error;
    const QImage up = LoadPicture(State.DataDir, State.Frame.PixelRatio, QStringLiteral("uncheck.bmp"), &error);
    const QImage down = up.isNull() ? QImage() : LoadPicture(State.DataDir, State.Frame.PixelRatio, QStringLiteral("check.bmp"), &error);
    if (up.isNull() || down.isNull()) {
        ReportOnce(error);
        return false;
    }
    FUpPicture = up;
    FDownPicture = down;
    ScaleButtonPictures();
    return true;
}

bool TMainForm::StartUp()
{
    // The frame is composed at the window's own device pixels, so that the
    // window shows it pixel for pixel instead of stretched.
    FitSceneToWindow();
    StartBackBuffer(State, FFit.Ratio);
    InitStartUpValues(State);
    // A game killed while it wrote the settings may have left its copy.
    if (WritesSettings)
        RemoveSettingsLeftovers(SettingsFilePath());
    // The file is read once; everything the settings hold is taken from
    // that reading, so that it all comes from the file as it was then.
    const TStoredSettings stored = ReadSettingsFile(SettingsFilePath());
    FSettingsKeeper->FileRead(SettingsFilePath(), stored.Values);
    SettingsNotSaved(stored.NotSaved);
    // The language first: the name boxes start with "Player N" in it, and a
    // name read from the settings then replaces that.
    const TLanguageLoad language = ReadLanguage(stored.Values, State.Options.LanguagesOffered);
    State.Options.Language = language.Language;
    ApplyLanguage();

    TNameTexts names;
    for (int p = 1; p <= MaxPlayers; ++p)
        names[p] = PlayerName[p]->text();
    const TSettingsFileLoad loaded = LoadSettingsFile(State, stored, names);
    if (!loaded.ThemeLoaded) {
        ReportOnce(loaded.ThemeError);
        return false;
    }
    QStringList problems = loaded.Problems;
    if (!language.Problem.isEmpty())
        problems << language.Problem;
    const TExpertSeatsLoad experts = ReadExpertSeats(stored.Values);
    State.Menu.Setup.ExpertDown = experts.Seats;
    problems << experts.Problems;
    const TWindowSizeLoad windowSize = ReadWindowSize(stored.Values);
    State.Options.WindowSizePercent = windowSize.Percent;
    if (!windowSize.Problem.isEmpty())
        problems << windowSize.Problem;
    const TWindowPlaceLoad windowPlace = ReadWindowPlace(stored.Values);
    problems << windowPlace.Problems;
    if (!problems.isEmpty())
        ReportOnce(problems.join('\n'));
    for (int p = 1; p <= MaxPlayers; ++p)
        PlayerName[p]->setText(names[p]);
    // The expert boxes show the seats the settings chose.
    ShowSetup();

    State.Light.CameraLight = MakeVector(0, -1, -1);
    UpdateLight(State.Light, CameraView(State));

    QString error;
    State.Theme.MenuBackground = LoadPicture(State.DataDir, State.Frame.PixelRatio, QStringLiteral("start.bmp"), &error);
    if (State.Theme.MenuBackground.isNull()) {
        ReportOnce(error);
        return false;
    }
    TileBitmap(State.Frame, State.Theme.MenuBackground);
    State.Play.Hint = {};
    State.Play.Prompt = {};

    State.Random.SeedFromClock();
    Sounds->StartMusic();

    if (!LoadButtonPictures())
        return false;
    Theme2Btn->SetDown(!State.Theme.ClassicTheme);
    if (State.Theme.ClassicTheme)
        Theme1Btn->SetDown(true);
    SoundBtn->SetDown(State.Options.SoundOn);
    MusicBtn->SetDown(State.Options.MusicOn);
    ShadowBtn->SetDown(State.Options.DrawShadows);
    OfferWindowSizes();
    SetSceneGeometry(EndGame, QRect(QPoint(Layout::EndGameLeft, State.Frame.ClientH - Layout::EndGameAboveBottom),
                                    Layout::RollAgain.size()));
    // Opened at the size it was left at, which may ask for another ratio
    // than the one the pictures were just read at.
    OpenAtKeptSize(windowPlace);

    State.Menu.MenuScreen = FirstScreen;
    State.Timers.ScrTimer.Enabled = true;
    FStartUpDone = true;
    if (WritesSettings)
        FSettingsKeeper->Start();
    OfferSavedGame();
    // Qt also tells the window through QEvent::ScreenChangeInternal (see
    // event()); whichever comes first does the work.
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &TMainForm::ScreenChanged, Qt::UniqueConnection);
    FollowScreenRefresh();
    SyncWithState();
    return true;
}

// The sizes that fit the screen are offered, the chosen one is down. A
// stored size too large for this screen (another monitor) gives way to the
// largest below it that fits, else to the usual one, which is offered
// whatever the frame turned out to be.
void TMainForm::OfferWindowSizes()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize();
    // The frame the window system puts around the client, as far as it is
    // known yet.
    const QRect outer = frameGeometry(), inner = geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    State.Options.WindowSizeOffered = State.Frame.ForcedScale != 0.0 ? std::array<bool, WindowSizeCount>{}
                                                       : WindowSizesThatFit(available, frame, 100);
    if (State.Frame.ForcedScale == 0.0)
        State.Options.WindowSizeOffered[0] = true;
    int chosen = 0;
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        if (WindowSizePercents[choice] <= State.Options.WindowSizePercent && State.Options.WindowSizeOffered[choice])
            chosen = choice;
    State.Options.WindowSizePercent = WindowSizePercents[chosen];
    WindowSizeBtn[chosen]->SetDown(true);
}

void TMainForm::ApplyLanguage()
{
    const QString before = TranslationInForce();
    UseTranslation(TranslationFor(State.Options.Language, State.Options.LanguagesOffered));
    if (TranslationInForce() == before)
        return;
    // Texts already on screen were made in the language before: the menu
    // screen is drawn afresh, and a name box that still holds the name it
    // started with takes that name in the new language.
    State.Caches.MenuFrameCache.reset();
    State.Caches.ShownFrame.reset();
    RetranslateControls();
    if (QString problem; !LetterScoreSheet(State.Theme, State.DataDir, State.Frame.PixelRatio, &problem))
        ReportOnce(problem);
}

void TMainForm::RetranslateControls()
{
    RollAgain->setText(QCoreApplication::translate("MainForm", "Roll Again"));
    EndGame->setText(QCoreApplication::translate("MainForm", "End Game"));
    Advice->setText(QCoreApplication::translate("MainForm", "Advice"));
    for (int p = 1; p <= MaxPlayers; ++p) {
        const QString fresh = QCoreApplication::translate("Players", "Player %1").arg(p);
        if (PlayerName[p]->text() == FStartingNames[p])
            PlayerName[p]->setText(fresh);
        FStartingNames[p] = fresh;
    }
    NameControls();
}

bool TMainForm::SaveAllSettings(QString* Problem) { return FSettingsKeeper->SaveNow(Problem); }

void TMainForm::ShutDown()
{
    if (FShutDownCount++ > 0)
        return;
    // No frame may be drawn once the pictures start to go.
    State.Timers.GameTimer.Enabled = State.Timers.ScrTimer.Enabled = State.Timers.DelayTimer.Enabled = false;
    GameTimer.stop();
    ScrTimer.stop();
    DelayTimer.stop();
    Sounds->CloseMusic();
    FSettingsKeeper->Stop();
    SaveBeforeEnd();
    FSavedAtShutDown = true;
    for (auto& die : State.Play.Dice)
        die.reset();
    State.Frame.ResultBitmap.reset();
    State.Frame.BackBuffer = QImage();
    State.Caches.ShownFrame.reset();
}

void TMainForm::closeEvent(QCloseEvent* Event)
{
    ShutDown();
    QWidget::closeEvent(Event);
}

void TMainForm::paintEvent(QPaintEvent* Event)
{
    if (State.Frame.BackBuffer.isNull())
        return;   // before start-up the window shows its black colour
    // Only what changed is sent on: a tick that moves a die repaints the
    // die's old and new places, not the whole window.
    QPainter painter(this);
    const QColor band = BandColor();
    for (const QRect& area : Event->region())
        PresentSceneArea(painter, State.Frame.BackBuffer, FFit, area, band);
}

void TMainForm::SyncTimer(QTimer& Timer, const TTimerSlot& Slot)
{
    if (!Slot.Enabled) {
        Timer.stop();
        return;
    }
    if (Slot.Interval > 0 && Timer.interval() != Slot.Interval) {
        Timer.setInterval(Slot.Interval);
        Timer.start();
    } else if (!Timer.isActive()) {
        Timer.start();
    }
}

void TMainForm::SyncTickTimers()
{
    const std::uint32_t now = State.Host->TickCount();
    const auto sync = [now](QTimer& Timer, const TTimerSlot& Slot, const TTickSleep& Sleep) {
        const std::optional<int> wait = TickTimerWait(Slot, Sleep, now);
        if (!wait)
            Timer.stop();
        else if (!Timer.isActive() || Timer.interval() != *wait)
            Timer.start(*wait);   // a running timer keeps its beat
    };
    sync(GameTimer, State.Timers.GameTimer, State.Timers.GameSleep);
    sync(ScrTimer, State.Timers.ScrTimer, State.Timers.MenuSleep);
}

void TMainForm::WakeUp()
{
    WakeTicks(State.Timers, State.Host->TickCount());
    SyncTickTimers();
}

void TMainForm::FollowScreenRefresh()
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    FFramePace.SetRefreshRate(shownOn ? shownOn->refreshRate() : 0.0);
}

void TMainForm::SyncWithState()
{
    if (State.Records.FinishedGame)
        StoreFinishedGame();
    // Play starts, or the menus come back: the timer of the mode now in
    // force starts awake, whatever it was when that mode was left.
    if (State.Timers.GameTimer.Enabled != FInPlay) {
        FInPlay = State.Timers.GameTimer.Enabled;
        WakeTicks(State.Timers, State.Host->TickCount());
        // The bands take the colour of the other mode's background.
        update();
    }
    SyncTickTimers();
    SyncTimer(DelayTimer, PacedDelayTimer(State.Timers.DelayTimer, State.Options.ComputerSpeed));
    RollAgain->setVisible(State.Play.RollAgainVisible);
    EndGame->setVisible(State.Play.EndGameVisible);
    RollAgain->SetScheme(ThemeButtonScheme(State.Theme));
    // With no throw left Roll Again looks disabled, yet a press still
    // says why it throws nothing.
    RollAgain->SetUnavailable(!RethrowLeft(State.Play));
    EndGame->SetScheme(ThemeButtonScheme(State.Theme));
    // Advice can be asked for whenever Roll Again can be pressed: all
    // through the game, refused where it has nothing to say.
    Advice->setVisible(State.Play.RollAgainVisible);
    Advice->SetScheme(ThemeButtonScheme(State.Theme));
    KeepGameSaved();
    FSettingsKeeper->Look();
    FAccessibleWatch->Look();
}

void TMainForm::GameTimerTimer()
{
    // Asleep till now: the moment it was due has come.
    if (State.Timers.GameSleep.Asleep)
        WakeTicks(State.Timers, State.Host->TickCount());
    TPlayStep step;
    const QRegion changed = ::GameTimerTimer(State, &step, &FFramePace);
    // Every floor contact asks; the player knows whether sound is on and
    // never cuts off a drop that is still playing.
    for (int i = 1; i <= DiceCount; ++i)
        if (step.TouchedFloor[i])
            Sounds->PlayDropSound();
    if (step.StoppedAtDeadline && ReportNotice)
        ReportNotice(StoppedDiceNotice(State.Play));
    // A throw that has come to rest is a moment worth saving.
    for (int i = 1; i <= DiceCount; ++i)
        FThrowCameToRest = FThrowCameToRest || (step.CameToRest[i] && !step.AnyMoving);
    for (const QRect& area : changed)
        update(FFit.ToWindow(area));
    PlanGameSleep(State.Timers, State.Input, State.Play.GameOver ? nullptr : &step, FFramePace.FrameWaits, !changed.isEmpty());
    SyncWithState();
}

void TMainForm::DelayTimerTimer()
{
    // The computer's step changes what is shown, and may throw.
    WakeUp();
    ::DelayTimerTimer(State);
    SyncWithState();
}
