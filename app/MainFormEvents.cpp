#include "app/MainForm.h"
#include "app/AccessibleWatch.h"
#include "app/EndGameQuestion.h"
#include "app/Languages.h"
#include "app/SettingsKeeper.h"
#include "app/SoundAndMusic.h"
#include "app/Themes.h"
#include "controls/ImageButton.h"
#include "game/AboutTexts.h"
#include "rules/ComputerPace.h"
#include "rules/GameFlow.h"
#include "rules/PlayerSetup.h"
#include "rules/Records.h"
#include "rules/StartUpValues.h"
#include "rules/TickSleep.h"
#include "scene/MenuClick.h"
#include "scene/MenuLayout.h"
#include "scene/MenuScreens.h"
#include "scene/ResultsReview.h"
#include "scene/MouseInput.h"
#include "scene/RecordsScreen.h"

#include <QFileInfo>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUrl>

// The mouse reaches the game in scene pixels, through the scene's place and
// ratio in the window: a band beside the scene gives points outside it.
void TMainForm::mousePressEvent(QMouseEvent* Event)
{
    const QPoint at = FFit.ToScene(Event->position());
    FLeftPressedHere = Event->button() == Qt::LeftButton;
    FormMouseDown(State.Input, State.Timers, Event->button() == Qt::LeftButton, at.x(), at.y());
}

void TMainForm::mouseMoveEvent(QMouseEvent* Event)
{
    const QPoint at = FFit.ToScene(Event->position());
    if (State.Input.KeysInUse && (at.x() != State.Input.MouseX || at.y() != State.Input.MouseY)) {
        MouseTakesOver(State.Input);
        ShowFocusMarks();
    }
    const bool hand = FormMouseMove(State, Event->modifiers() & Qt::ControlModifier, at.x(), at.y());
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TMainForm::mouseReleaseEvent(QMouseEvent* Event)
{
    // A left press and release on the window is a click, delivered after the
    // moves and before the release, so that it still sees a drag that the
    // release is about to end.
    if (Event->button() == Qt::LeftButton && FLeftPressedHere && rect().contains(Event->position().toPoint()))
        FormClick();
    FLeftPressedHere = false;
    FormMouseUp(State.Input);
    SyncWithState();
}

void TMainForm::FormClick()
{
    if (State.Input.Dragged)
        return;   // the click that ends a drag
    if (!CarryOutMenuClick(MenuClick(MenuLayoutOf(State), State.Input.MouseX, State.Input.MouseY)))
        return;
    if (State.Timers.ScrTimer.Enabled) {
        // Another screen, or another text, lies under the mouse at rest now.
        LightItemUnderMouse(State);
        return;
    }
    if (ComputerPauseRunning(State.Play, State.Timers.DelayTimer)) {
        EndComputerPause();
        return;
    }
    // The review's line over the results turns their view; a click
    // anywhere else leaves them.
    if (!ResultsReviewClick(State))
        GameClick(State);
    SyncWithState();
}

bool TMainForm::AskToEndGame()
{
    const bool inPlay = State.Timers.GameTimer.Enabled && !State.Timers.ScrTimer.Enabled;
    if (!inPlay || !State.Play.EndGameVisible || FShutDownCount > 0)
        return false;
    if (FEndGameQuestion)
        return true;   // asked already
    // A full card is recorded however the game ends: there is nothing to
    // lose, and it ends as it would a moment later.
    if (FinishedGameOf(State.Play)) {
        EndGameClick(State);
        SyncWithState();
        return true;
    }
    // While the question is up the computer takes no step: its delay timer
    // fires into nothing, and its pause starts over once the question is
    // answered, so that the player sees the step coming. Dice in flight
    // land meanwhile, the game timer running on. The answer is tied to the
    // delay timer, a member: once the window's members are gone, none comes.
    DelayTimer.blockSignals(true);
    FEndGameQuestion = OpenEndGameQuestion(this, &DelayTimer, [this](bool EndGame) {
        FEndGameQuestion = nullptr;
        DelayTimer.blockSignals(false);
        if (FShutDownCount > 0)
            return;
        if (DelayTimer.isActive())
            DelayTimer.start();
        if (EndGame && State.Play.EndGameVisible)
            EndGameClick(State);
        SyncWithState();
    });
    return true;
}

void TMainForm::EndComputerPause()
{
    // A delay timer held quiet (a question is open) is not hurried either.
    if (DelayTimer.signalsBlocked())
        return;
    // Stopped first, the timer is started afresh once the step is taken
    // (SyncWithState), so the pause after it is a whole one.
    DelayTimer.stop();
    DelayTimerTimer();
}

bool TMainForm::CarryOutMenuClick(const TMenuClick& Click)
{
    switch (Click.Command) {
    case TMenuCommand::None:
        break;
    case TMenuCommand::ShowScreen:
        State.Menu.MenuScreen = Click.Screen;
        State.Menu.ViewResetSaid = false;
        // A set-up screen chooses the kind of game that "Start Game" starts.
        State.Menu.Setup = SetupForScreen(State.Menu.Setup, Click.Screen);
        ShowSetup();
        if (Click.Screen == msRecords)
            ShowRecordsScreen();
        break;
    case TMenuCommand::StartGame:
        StartGameFromSetup();
        return false;
    case TMenuCommand::OpenHelp:
        QDesktopServices::openUrl(QUrl::fromLocalFile(HelpPageFor(QFileInfo(HelpPage).path(), TranslationInForce())));
        break;
    case TMenuCommand::Exit:
        close();
        return false;
    case TMenuCommand::OpenWeb:
        QDesktopServices::openUrl(QUrl(QString::fromUtf8(AboutWebAddress)));
        break;
    case TMenuCommand::OpenEmail:
        QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(AboutEmailAddress)));
        break;
    case TMenuCommand::ChooseWindowSize:
        // As a click on the box: it goes down, and its handler takes the size.
        WindowSizeBtn[Click.WindowSize]->Click();
        break;
    case TMenuCommand::ContinueGame:
        ContinueGame();
        return State.Timers.ScrTimer.Enabled;
    case TMenuCommand::ChooseLanguage:
        State.Options.Language = LanguageAfter(State.Options);
        ApplyLanguage();
        break;
    case TMenuCommand::TurnRecordsPage:
        ShowRecordsPage(State, PageAfter(State.Records, Click.PageStep));
        break;
    case TMenuCommand::ChooseComputerSpeed:
        State.Options.ComputerSpeed = ComputerSpeedAfter(State.Options.ComputerSpeed);
        FSettingsKeeper->Look();
        break;
    case TMenuCommand::ResetView:
        ResetView(State.View, State.Light, State.Frame);
        State.Menu.ViewResetSaid = true;
        FSettingsKeeper->Look();
        break;
    }
    return true;
}

void TMainForm::StartGameFromSetup()
{
    // The new game replaces the saved one.
    State.Menu.ContinueOffered = false;
    StartGame(State, State.Menu.Setup);
    // The set-up controls go with the set-up screen; the keys of play come
    // to the window, whichever name box or check box had the focus.
    ShowMenuControls();
    setFocus(Qt::OtherFocusReason);
    SyncWithState();
}

void TMainForm::RunMenuTick() { ScrTimerTimer(); }

void TMainForm::ShowMenuControls()
{
    const int screen = State.Menu.MenuScreen;
    for (int p = 1; p <= MaxPlayers; ++p) {
        const bool shown = p <= 2 ? (screen == msClassicSetup || screen == msProfessionalSetup) : screen == msClassicSetup;
        Player[p]->setVisible(shown);
        PlayerName[p]->setVisible(shown);
        PlayerAuto[p]->setVisible(shown);
        PlayerExpert[p]->setVisible(shown && ExpertBoxShown(State.Menu.Setup, p));
    }
    const bool options = screen == msOptions;
    for (TImageButton* button : {Theme1Btn, Theme2Btn, SoundBtn, MusicBtn, ShadowBtn})
        button->setVisible(options);
    const bool sizes = options && WindowSizeRowShown(State.Options);
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        WindowSizeBtn[choice]->setVisible(sizes && State.Options.WindowSizeOffered[choice]);
    ShowSetup();
}

void TMainForm::ShowSetup()
{
    // A box is set only when it differs: setting one anew would take away
    // the look the mouse gave it.
    auto show = [](TImageButton* Box, bool Down) {
        if (Box->Down() != Down)
            Box->SetDown(Down);
    };
    for (int p = 1; p <= MaxPlayers; ++p) {
        show(Player[p], PlayerBoxDown(State.Menu.Setup, p));
        show(PlayerAuto[p], State.Menu.Setup.AutoDown[p]);
        show(PlayerExpert[p], State.Menu.Setup.ExpertDown[p]);
        if (PlayerName[p]->text() != State.Menu.Setup.Names[p])
            PlayerName[p]->setText(State.Menu.Setup.Names[p]);
    }
}

void TMainForm::ScrTimerTimer()
{
    ShowMenuControls();
    const bool drawn = ComposeMenuFrame(State);
    if (drawn)
        update();
    PlanMenuSleep(State.Timers, drawn);
    SyncTickTimers();
    FSettingsKeeper->Look();
    FAccessibleWatch->Look();
}

// The box has turned itself over already; the set-up decides what it and
// the others show.
void TMainForm::PlayerClick(int Row)
{
    State.Menu.Setup = SetupAfterClick(State.Menu.Setup, TSetupBox::Player, Row);
    ShowSetup();
}

void TMainForm::PlayerAutoClick(int Row)
{
    State.Menu.Setup = SetupAfterClick(State.Menu.Setup, TSetupBox::Computer, Row);
    // The expert box beside it comes and goes with it.
    ShowMenuControls();
}

void TMainForm::PlayerExpertClick(int Row)
{
    State.Menu.Setup = SetupAfterClick(State.Menu.Setup, TSetupBox::Expert, Row);
    ShowSetup();
    FSettingsKeeper->Look();
}

void TMainForm::Theme1BtnClick()
{
    QString error;
    const auto loadTheme = Theme1Btn->Down() ? LoadClassicTheme : LoadStoneTheme;
    const bool loaded = loadTheme(State.Theme, State.DataDir, State.Frame, &error);
    if (!loaded) {
        // The previous theme is still whole; put the radio group back to it.
        ReportOnce(error);
        (State.Theme.ClassicTheme ? Theme1Btn : Theme2Btn)->SetDown(true);
    }
    SyncWithState();
}

void TMainForm::ShadowBtnClick()
{
    State.Options.DrawShadows = ShadowBtn->Down();
    FSettingsKeeper->Look();
}

void TMainForm::SoundBtnClick() { Sounds->SoundBtnClick(SoundBtn->Down()); }

void TMainForm::MusicBtnClick() { Sounds->MusicBtnClick(MusicBtn->Down()); }
