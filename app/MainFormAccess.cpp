/*
 * Carries out what a screen reader asks of the window by the same routes as clicks and keys, and
 * gives the child controls their spoken names. Each action first checks that its mode is in force,
 * menu or play, and otherwise does nothing. It then changes State through the shared rules and
 * ends in SyncWithState, which brings the real timers and buttons into line.
 */
#include "app/MainForm.h"

#include "app/AccessibleTexts.h"
#include "controls/ImageButton.h"
#include "rules/ComputerPace.h"
#include "rules/GameFlow.h"
#include "scene/DieNumbers.h"
#include "scene/KeyInput.h"
#include "scene/MenuClick.h"
#include "scene/MenuLayout.h"
#include "scene/ResultsReview.h"

#include <QCoreApplication>
#include <QLineEdit>

// A screen reader's press comes with no mouse or key event, which would
// have woken the drawing: each of these wakes it, as input does, before
// the step it takes.

void TMainForm::PressMenuItem(int Item)
{
    const TMenuLayout menu = MenuLayoutOf(State);
    if (!State.Timers.ScrTimer.Enabled || !menu.Shown(Item))
        return;
    WakeUp();
    // Kept from before the click, because CarryOutMenuClick may overwrite MenuScreen.
    const int screen = State.Menu.MenuScreen;
    // False means the menu has been left or the window is closing; a started game has already
    // synced in StartGameFromSetup.
    if (!CarryOutMenuClick(MenuItemClick(menu, Item)))
        return;
    // Another screen starts with nothing lit, as it does for the keys.
    if (State.Menu.MenuScreen != screen)
        State.Input.KeyMenuItem = 0;
    SyncWithState();
}

void TMainForm::ToggleDie(int Number)
{
    if (Number < 1 || Number > DiceCount || State.Timers.ScrTimer.Enabled || !State.Timers.GameTimer.Enabled)
        return;
    // The left-to-right order needs every die present, so one unset die makes the request void.
    for (int i = 1; i <= DiceCount; ++i)
        if (!State.Play.Dice[i])
            return;
    WakeUp();
    // Number is a place in the current camera view, not a die's index: 1 picks whichever die now
    // lies leftmost.
    DieClick(State, DiceLeftToRight(State.Play.Dice, CameraView(State))[Number]);
    SyncWithState();
}

void TMainForm::ThrowInTray()
{
    if (State.Timers.ScrTimer.Enabled || !State.Timers.GameTimer.Enabled || State.Play.GameOver)
        return;
    WakeUp();
    // In the computer's turn the throw key hurries it, as Space does.
    if (ComputerPauseRunning(State.Play, State.Timers.DelayTimer))
        EndComputerPause();
    else
        ThrowKey(State);
    SyncWithState();
}

void TMainForm::RecordRow(int Row)
{
    if (State.Timers.ScrTimer.Enabled || !State.Timers.GameTimer.Enabled)
        return;
    WakeUp();
    RecordRowKey(State, Row);
    SyncWithState();
}

void TMainForm::TurnReviewPage()
{
    // Unlike the throw, this needs the game to be over.
    if (State.Timers.ScrTimer.Enabled || !State.Play.GameOver)
        return;
    WakeUp();
    TurnCostliest(State);
    SyncWithState();
}

void TMainForm::NameControls()
{
    // Rows count from 1, so slot 0 of these arrays stays null and must not be touched.
    for (int p = 1; p <= MaxPlayers; ++p) {
        Player[p]->setAccessibleName(QCoreApplication::translate("SetUp", "Player %1").arg(p));
        PlayerName[p]->setAccessibleName(NameBoxName(p));
        PlayerAuto[p]->setAccessibleName(ComputerSwitchName(p));
        PlayerExpert[p]->setAccessibleName(ExpertSwitchName(p));
    }
    Theme1Btn->setAccessibleName(QCoreApplication::translate("Options", "Classic"));
    Theme2Btn->setAccessibleName(QCoreApplication::translate("Options", "Stone"));
    SoundBtn->setAccessibleName(QCoreApplication::translate("Options", "Play Sounds"));
    MusicBtn->setAccessibleName(QCoreApplication::translate("Options", "Play Musics"));
    ShadowBtn->setAccessibleName(QCoreApplication::translate("Options", "Draw Shadows"));
    // Only %1 is replaced and the bare percent sign stays, so 100 would read "100 %".
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        WindowSizeBtn[choice]->setAccessibleName(QCoreApplication::translate("Options", "%1 %").arg(WindowSizePercents[choice]));
}
