#pragma once

#include "app/AccessibleElement.h"

struct TGameState;

// The results' line that turns from the table to each person's costliest
// decisions and back, as a screen reader sees it: a button named by the
// line, whose press does what the C key or a click on the line does.
class TAccessibleReviewSwitch : public TAccessibleElement, public QAccessibleActionInterface {
public:
    explicit TAccessibleReviewSwitch(TAccessibleWindow& Window) : TAccessibleElement(Window) {}

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString& Name) const override;
};

// What the review says on the results page shown: every person's loss
// over the table, or one person's costliest decisions in its place.
QString ReviewPageText(const TGameState& State);
