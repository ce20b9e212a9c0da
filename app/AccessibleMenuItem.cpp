#include "app/AccessibleMenuItem.h"

#include "app/MainForm.h"
#include "scene/MenuLayout.h"

QString TAccessibleMenuItem::text(QAccessible::Text Kind) const
{
    if (Kind != QAccessible::Name || !isValid())
        return {};
    const TMenuLayout menu = MenuLayoutOf(Form().State);
    return menu.Shown(FItem) ? menu.Items[FItem].Text : QString();
}

QAccessible::State TAccessibleMenuItem::state() const
{
    QAccessible::State state;
    state.focusable = true;
    if (!isValid())
        return state;
    const TGameState& game = Form().State;
    state.invisible = !MenuLayoutOf(game).Shown(FItem);
    state.focused = game.Input.KeysInUse && game.Input.KeyMenuItem == FItem;
    return state;
}

void* TAccessibleMenuItem::interface_cast(QAccessible::InterfaceType Type)
{
    return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

void TAccessibleMenuItem::doAction(const QString& Name)
{
    if (Name == pressAction() && isValid())
        Form().PressMenuItem(FItem);
}

QRect TAccessibleMenuItem::Place() const
{
    const TRect r = MenuLayoutOf(Form().State).Rect(FItem);
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}
