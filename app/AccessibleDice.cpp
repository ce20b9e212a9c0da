/*
 * Lets a screen reader read and hold the dice and throw them from the tray. A die object stands
 * for a position from the left, not for one die: Index finds which die of the set lies there now,
 * and the name, the held state and the place all go through it. Actions go to the form, which
 * changes the game; nothing is stored here.
 */
#include "app/AccessibleDice.h"

#include "app/AccessibleTexts.h"
#include "app/MainForm.h"
#include "scene/DieNumbers.h"
#include "scene/ShownFrame.h"

#include <QKeySequence>

namespace {

// A held die keeps its face through the throws of the others.
TDieShown ShownOf(const TGameInPlay& Play, const TDice& Die)
{
    // Tested first: a held die is not part of a pending or rolling throw, so the tests below would
    // misreport it.
    if (Die.Held)
        return TDieShown::Face;
    if (Play.ThrowPending || Play.NoDiceYet)
        return TDieShown::NotThrown;
    return Play.DiceAtRest ? TDieShown::Face : TDieShown::Rolling;
}

} // namespace

// Gives 0 unless all the dice are there, because ordering them needs every one. Dice count from 1,
// so 0 is never a real index, and callers must test for it before they read a die.
int TAccessibleDie::Index() const
{
    const TGameState& game = Form().State;
    for (int i = 1; i <= DiceCount; ++i)
        if (!game.Play.Dice[i])
            return 0;
    return DiceLeftToRight(game.Play.Dice, CameraView(game))[FNumber];
}

QString TAccessibleDie::text(QAccessible::Text Kind) const
{
    if (Kind != QAccessible::Name || !isValid())
        return {};
    const int index = Index();
    const TGameInPlay& play = Form().State.Play;
    return index == 0 ? QString() : DieName(FNumber, play.Dice[index]->Value(), ShownOf(play, *play.Dice[index]));
}

QAccessible::State TAccessibleDie::state() const
{
    QAccessible::State state;
    state.checkable = true;
    if (!isValid())
        return state;
    const int index = Index();
    state.checked = index != 0 && Form().State.Play.Dice[index]->Held;
    return state;
}

void* TAccessibleDie::interface_cast(QAccessible::InterfaceType Type)
{
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void TAccessibleDie::doAction(const QString& Name)
{
    // The form is given the position from the left, not the index in the set.
    if ((Name == toggleAction() || Name == pressAction()) && isValid())
        Form().ToggleDie(FNumber);
}

QStringList TAccessibleDie::keyBindingsForAction(const QString& Name) const
{
    if (Name != toggleAction() && Name != pressAction())
        return {};
    // Qt's digit keys follow one another, so Key_0 + 3 is Key_3.
    return {QKeySequence(Qt::Key_0 + FNumber).toString(QKeySequence::NativeText)};
}

// DieRects goes by the index in the set, not by the position. Empty until a tray frame has been
// shown.
QRect TAccessibleDie::Place() const
{
    const TGameState& game = Form().State;
    const TShownFrame::TTrayFrame* shown = game.Caches.ShownFrame ? game.Caches.ShownFrame->Tray() : nullptr;
    const int index = Index();
    return shown && index != 0 ? shown->DieRects[index] : QRect();
}

QString TAccessibleTray::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name ? TrayName() : QString();
}

void* TAccessibleTray::interface_cast(QAccessible::InterfaceType Type)
{
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QString TAccessibleTray::localizedActionName(const QString& Name) const
{
    return Name == ThrowAction() ? ThrowActionName() : QString();
}

void TAccessibleTray::doAction(const QString& Name)
{
    if (Name == ThrowAction() && isValid())
        Form().ThrowInTray();
}

QStringList TAccessibleTray::keyBindingsForAction(const QString& Name) const
{
    if (Name != ThrowAction())
        return {};
    return {QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
}
