#include "app/AccessibleLine.h"

TAccessibleLine::TAccessibleLine(TAccessibleWindow& Window, QAccessible::Role Role, std::function<QString()> Text)
    : TAccessibleElement(Window), FRole(Role), FText(std::move(Text))
{
}

QString TAccessibleLine::text(QAccessible::Text Kind) const
{
    return Kind == QAccessible::Name && isValid() ? FText() : QString();
}

QAccessible::State TAccessibleLine::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = text(QAccessible::Name).isEmpty();
    return state;
}
