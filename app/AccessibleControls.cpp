/*
 * Tells a screen reader about the game's two kinds of button, building on Qt's own answers for
 * widgets. Each object reads its button at every question, adds the state that Qt's part does not
 * know, and turns the press action into the button's own click, so that both ways in run the same
 * code.
 */
#include "app/AccessibleControls.h"

#include "controls/ImageButton.h"
#include "controls/PushButton.h"

// The role given here is only a start: role() decides anew at each question.
TAccessibleImageButton::TAccessibleImageButton(TImageButton* Button) : QAccessibleWidget(Button, QAccessible::CheckBox) {}

TImageButton* TAccessibleImageButton::Button() const { return static_cast<TImageButton*>(widget()); }

// Group 0 means no group. Only buttons under the same parent count, and one alone in its group
// stays a check box, since there is nothing to choose between.
QAccessible::Role TAccessibleImageButton::role() const
{
    const TImageButton* button = Button();
    if (button->GroupIndex() == 0 || !button->parentWidget())
        return QAccessible::CheckBox;
    for (const TImageButton* other : button->parentWidget()->findChildren<TImageButton*>(Qt::FindDirectChildrenOnly))
        if (other != button && other->GroupIndex() == button->GroupIndex())
            return QAccessible::RadioButton;
    return QAccessible::CheckBox;
}

QAccessible::State TAccessibleImageButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->Down();
    return state;
}

QStringList TAccessibleImageButton::actionNames() const
{
    return QStringList{toggleAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TAccessibleImageButton::doAction(const QString& Name)
{
    // Stands before both branches, so a disabled button refuses Qt's inherited actions too.
    if (!widget()->isEnabled())
        return;
    if (Name == toggleAction() || Name == pressAction())
        Button()->Click();
    else
        QAccessibleWidget::doAction(Name);
}

TAccessiblePushButton::TAccessiblePushButton(TPushButton* Button) : QAccessibleWidget(Button, QAccessible::Button) {}

TPushButton* TAccessiblePushButton::Button() const { return static_cast<TPushButton*>(widget()); }

QString TAccessiblePushButton::text(QAccessible::Text Kind) const
{
    // An accessible name set on the widget wins; otherwise the caption loses its shortcut mark,
    // "&Roll" becoming "Roll".
    if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Button()->text().remove(QLatin1Char('&'));
    return QAccessibleWidget::text(Kind);
}

QAccessible::State TAccessiblePushButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = state.disabled || Button()->Unavailable();
    return state;
}

QStringList TAccessiblePushButton::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void TAccessiblePushButton::doAction(const QString& Name)
{
    // A button that only looks disabled takes the press, as it takes a click.
    if (Name == pressAction() && widget()->isEnabled())
        Button()->click();
    else
        QAccessibleWidget::doAction(Name);
}
