#pragma once

#include "app/AccessibleElement.h"

#include <QString>
#include <functional>

// A line the game writes (a status line, whose turn it is, which throw,
// why a click was refused, the results' lines, a menu screen's text): its
// text is its name, so that a screen reader hears it again when it
// changes. A line with nothing to say is there but not showing.
class TAccessibleLine : public TAccessibleElement {
public:
    // Role: StaticText, or AlertMessage for the line that says why a click
    // did nothing, which is spoken as soon as it comes.
    TAccessibleLine(TAccessibleWindow& Window, QAccessible::Role Role, std::function<QString()> Text);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return FRole; }
    QAccessible::State state() const override;

private:
    QAccessible::Role FRole;
    std::function<QString()> FText;
};
