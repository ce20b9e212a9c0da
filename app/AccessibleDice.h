#pragma once

#include "app/AccessibleElement.h"

#include <QAccessibleActionInterface>

// The dice and the tray of the game screen, as a screen reader sees them.

// Die Number, 1..5 from the left as the keys 1..5 number them: a check box
// named with its number and face ("Die 2: five"), checked while it is set
// aside, whose action holds or releases it as its key does.
class TAccessibleDie : public TAccessibleElement, public QAccessibleActionInterface {
public:
    TAccessibleDie(TAccessibleWindow& Window, int Number) : TAccessibleElement(Window), FNumber(Number) {}

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString&) const override;

protected:
    QRect Place() const override;

private:
    // The index in the dice set of the die the player sees at Number.
    int Index() const;
    int FNumber;
};

// The tray, whose action "Throw" throws as the throw key does.
class TAccessibleTray : public TAccessibleElement, public QAccessibleActionInterface {
public:
    explicit TAccessibleTray(TAccessibleWindow& Window) : TAccessibleElement(Window) {}

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType Type) override;

    // The action's name, as assistive technology asks for it; the player
    // hears it translated (localizedActionName).
    static QString ThrowAction() { return QStringLiteral("Throw"); }
    QStringList actionNames() const override { return {ThrowAction()}; }
    QString localizedActionName(const QString& Name) const override;
    QString localizedActionDescription(const QString& Name) const override { return localizedActionName(Name); }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString& Name) const override;
};
