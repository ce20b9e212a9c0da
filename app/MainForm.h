#pragma once

#include "app/DataFolders.h"
#include "rules/GameState.h"
#include "rules/SavedGame.h"
#include "scene/FramePace.h"
#include "scene/KeyInput.h"
#include "scene/SceneFit.h"

#include <QDateTime>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QAccessibleEvent;
class QLineEdit;
class QMessageBox;
class TImageButton;
class TPushButton;
class TDropSound;
class TMusicPlayer;
class TSoundAndMusic;
class TSettingsKeeper;
class TGameSaveFile;
class TAccessibleWatch;

// The one window of the game. Everything the player sees is composed in the
// back buffer by the logic and copied here; the only real child controls are
// the menu check boxes, the name boxes and the three push buttons of the game.
class TMainForm : public QWidget, public IGameHost {
    Q_OBJECT
public:
    // ScreenSize stands in for the real screen's size (tests try every case).
    explicit TMainForm(std::optional<QSize> ScreenSize = std::nullopt, QWidget* Parent = nullptr);
    ~TMainForm() override;

    TGameState State;

    // Where failures the player must know of go. By default an error box and
    // standard error; tests catch them instead.
    std::function<void(const QString&)> ReportError;
    // Where notices go that need no answer (the settings will not be saved,
    // and why). By default standard error; tests catch them instead.
    std::function<void(const QString&)> ReportNotice;
    // Where the player is told, in the window, that the settings could not be
    // saved: by default a message box that waits for no answer, shown on a
    // menu screen (never in the middle of play); tests catch it instead.
    std::function<void(const QString&)> ShowNotice;
    // Whether a screen reader listens, so that the window tells it what
    // changes: by default whether the desktop's accessibility is on; tests
    // listen themselves.
    std::function<bool()> ScreenReaderListens;
    // Where that news goes: by default to Qt's accessibility, which hands it
    // to the desktop's; tests catch it instead.
    std::function<void(QAccessibleEvent*)> TellScreenReader;
    // Where the settings live; empty means the current user's settings file.
    QString SettingsPath;
    // Where the records are kept; empty means the current user's records file.
    QString RecordsPath;
    // The time a game ends at, for the records.
    std::function<QDateTime()> RecordsClock = [] { return QDateTime::currentDateTimeUtc(); };
    // Where the pictures and music were looked for (State.DataDir is the
    // folder chosen), and the help page the Help item opens.
    TFolderSearch DataSearch;
    QString HelpPage;
    // Reads the pictures and music from Folder alone; before the start-up.
    void UseDataFolder(const QString& Folder);
    // Whether closing the window writes the settings; a run that only takes
    // a picture leaves them as they were.
    bool WritesSettings = true;
    // The first screen after the start-up: the main menu or the options.
    TMenuScreen FirstScreen = msMain;
    // Where the game in play is saved, to go on with at the next start
    // ("Continue"); set before the start-up. Empty: no game is kept (the
    // program entry gives the user's own file, UserSavedGamePath).
    QString GameSavePath;

    bool Borderless() const { return FBorderless; }
    bool StartUpFailed() const { return FStartUpFailed; }
    int ShutDownCount() const { return FShutDownCount; }

    // Child controls, by the names the game gives them ([1..5] for the rows).
    // The set-up's boxes show State.Menu.Setup; a click on one changes it.
    std::array<TImageButton*, MaxPlayers + 1> Player{};
    std::array<TImageButton*, MaxPlayers + 1> PlayerAuto{};
    std::array<TImageButton*, MaxPlayers + 1> PlayerExpert{};
    std::array<QLineEdit*, MaxPlayers + 1> PlayerName{};
    TImageButton* Theme1Btn = nullptr;
    TImageButton* Theme2Btn = nullptr;
    TImageButton* MusicBtn = nullptr;
    TImageButton* SoundBtn = nullptr;
    TImageButton* ShadowBtn = nullptr;
    std::array<TImageButton*, WindowSizeCount> WindowSizeBtn{};
    TPushButton* RollAgain = nullptr;
    TPushButton* EndGame = nullptr;
    TPushButton* Advice = nullptr;   // asks the computer what it would do with the dice
    // GameTimer and ScrTimer tick only while something moves or is due, and
    // sleep otherwise (State.Timers.GameSleep, MenuSleep); whether the game
    // or the menus are in force is State.Timers.GameTimer.Enabled and
    // ScrTimer.Enabled.
    QTimer GameTimer, ScrTimer, DelayTimer;

    // The handlers, public so that tests drive the window as the player does.
    void FormActivate();
    bool StartUp();
    void ShutDown();
    void GameTimerTimer();
    void ScrTimerTimer();
    void DelayTimerTimer();
    void FormClick();
    // A click on the player's box of Row (1..5) or on its computer box.
    void PlayerClick(int Row);
    void PlayerAutoClick(int Row);
    void PlayerExpertClick(int Row);
    void Theme1BtnClick();
    void ShadowBtnClick();
    void SoundBtnClick();
    void MusicBtnClick();
    void WindowSizeBtnClick();

    // The program is about to end (the window closes, a signal asks it to,
    // the desktop session ends): saves what must outlive it. May run more
    // than once; after the shut-down it does nothing.
    void SaveBeforeEnd();
    // Writes the settings a moment after they change, as well as at the end.
    TSettingsKeeper& SettingsKeeper() { return *FSettingsKeeper; }

    // One frame of the menu screen now, as the menu timer draws it.
    void RunMenuTick();
    // "Continue": goes on with the saved game, when it can be read.
    void ContinueGame();

    // Copies what the logic decided about timers and push buttons onto the
    // real ones; runs after every event the window handles.
    void SyncWithState();
    // Input came, or the logic took a step between ticks: a sleeping drawing
    // timer ticks again, its first tick at once.
    void WakeUp();
    // What a screen reader asks of the window (app/AccessibleGame.h), each
    // by the path a click or a key takes, and each waking the drawing:
    // a click in the middle of menu Item; die Number (1..5 from the left,
    // as the keys number them) held or taken back; the throw key; free row
    // Row recorded, as the keys would choose and record it.
    void PressMenuItem(int Item);
    void ToggleDie(int Number);
    void ThrowInTray();
    void RecordRow(int Row);
    void TurnReviewPage();
    // The frames' pace: the refresh rate of the screen the window is on.
    const TFramePace& FramePace() const { return FFramePace; }

    // The window moved to a screen of another density (Qt sends the window
    // and its controls QEvent::ScreenChangeInternal), or its resizing has
    // paused at a new size: the frame, the backgrounds, the wall layers and
    // the pictures are made again at the ratio of the scene's new fit and
    // the whole window is repainted.
    void ScreenChanged();
    void RecomposeAtRatio(double Ratio);

    // Where the scene stands in the window as it is now (scene/SceneFit.h):
    // every input maps through it, every frame is composed at its ratio.
    const TSceneFit& SceneFit() const { return FFit; }
    // The point of the window at the middle of a scene pixel, where a click
    // reaches that pixel of the game.
    QPointF WindowPointOf(QPoint ScenePoint) const;
    // Where a child control stands in the scene, whatever the window's size.
    QRect SceneGeometryOf(const QWidget* Control) const;

protected:
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // The name each box started with, in the language in force.
    std::array<QString, MaxPlayers + 1> FStartingNames;
    void FormCreate(QSize ScreenSize);
    // Puts the language State.Options.Language names in force, and the
    // window's own texts with it.
    void ApplyLanguage();
    void RetranslateControls();
    // The names a screen reader gives the controls, in the language in force.
    void NameControls();
    void CreateControls();
    TImageButton* NewImageButton(const QRect& Geometry, int GroupIndex, bool AllowAllUp);
    bool LoadButtonPictures();
    void OfferWindowSizes();
    void StartGameFromSetup();
    // Does what a click on a menu item asks; false when the window has left
    // the menu (a game started, or the window closed) and the click is over.
    bool CarryOutMenuClick(const TMenuClick& Click);
    // Hands a key to the game and carries out what it asks; true when used.
    bool ForwardKey(TGameKey Key, bool AutoRepeat);
    // A click or a key hurries the computer: the step its pause waits for
    // comes now, and the next pause is counted whole from here.
    void EndComputerPause();
    // End Game, pressed or its key: asks whether to end the game, which the
    // records will not keep, and ends it on Yes (app/EndGameQuestion.h).
    // False when there is no game to end.
    bool AskToEndGame();
    // The focus ring on the check boxes follows whether keys are in use.
    void ShowFocusMarks();
    void FocusLitWindowSize();
    void ShowMenuControls();
    // The set-up's boxes as State.Menu.Setup has them.
    void ShowSetup();
    void SyncTimer(QTimer& Timer, const TTimerSlot& Slot);
    // GameTimer and ScrTimer as the logic wants them, asleep or awake.
    void SyncTickTimers();
    void FollowScreenRefresh();
    void ReportOnce(const QString& Message);
    // Stores the game that just ended in the records and says on the
    // results what it made of it (app/MainFormRecords.cpp).
    void StoreFinishedGame();
    // Reads the records for the Records screen.
    void ShowRecordsScreen();
    QString RecordsFilePath() const;
    // Writes every setting and the window size; false with the reason.
    bool SaveAllSettings(QString* Problem);
    // The window's size and place in the scene (app/MainFormSize.cpp).
    // The child controls stand and are drawn at the scene's scale; a new
    // ratio composes the frame and its pictures again.
    void SetSceneGeometry(QWidget* Control, const QRect& SceneRect);
    void FitSceneToWindow();
    void PlaceControls();
    void ScaleButtonPictures();
    void OpenAtKeptSize(const struct TWindowPlaceLoad& Kept);
    void KeepWindowSize();
    QColor BandColor() const;
    QString SettingsFilePath() const;
    void SettingsNotSaved(const QString& Reason);
    void CreateSettingsKeeper();
    // The saved game: offered at the start-up, kept in step with play after
    // every event, written at the end (MainFormSave.cpp).
    void OfferSavedGame();
    void KeepGameSaved();
    void SaveGameNow();
    void GameNotSaved(const QString& Reason);
    void TellAboutSavedGame(const QString& Problem);

    bool FBorderless = false;
    bool FStartUpDone = false;
    bool FStartUpFailed = false;
    bool FLeftPressedHere = false;
    int FShutDownCount = 0;
    bool FFocusMarksShown = false;
    QImage FFocusRing;
    TSceneFit FFit;
    QSize FScreenRoom;
    std::vector<std::pair<QWidget*, QRect>> FSceneGeometry;
    // The check box pictures as read (at 1x or 2x), scaled from for each size.
    QImage FUpPicture, FDownPicture;
    // A size that asks for a new ratio composes once the resizing pauses.
    QTimer FRecomposeTimer;
    // The bands' colour, worked out once for each background.
    mutable qint64 FBandOf = 0;
    mutable QColor FBand;
    bool FSavedAtShutDown = false;
    std::unique_ptr<TSettingsKeeper> FSettingsKeeper;
    std::unique_ptr<TGameSaveFile> FGameSave;
    TSaveMark FSaveMark;
    bool FThrowCameToRest = false;
    TFramePace FFramePace;
    // Whether play was in force at the last look, so that the other mode's
    // timer starts awake.
    bool FInPlay = false;
    bool FGameNotSavedSaid = false;
    // The End Game question while it is open.
    QPointer<QMessageBox> FEndGameQuestion;
    std::unique_ptr<TMusicPlayer> MusicPlayer;
    std::unique_ptr<TDropSound> DropSound;
    std::unique_ptr<TSoundAndMusic> Sounds;
    // Tells a screen reader what changed since the last look.
    std::unique_ptr<TAccessibleWatch> FAccessibleWatch;
};
