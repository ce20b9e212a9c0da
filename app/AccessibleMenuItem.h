#pragma once

#include "app/AccessibleElement.h"

#include <QAccessibleActionInterface>

// A drawn item of a menu screen ("Classic Game", "Back", the language):
// a push button named by its text, focused while the keys light it, whose
// action does what a click on it does.
class TAccessibleMenuItem : public TAccessibleElement, public QAccessibleActionInterface {
public:
    TAccessibleMenuItem(TAccessibleWindow& Window, int Item) : TAccessibleElement(Window), FItem(Item) {}
    int Item() const { return FItem; }

    QString text(QAccessible::Text Kind) const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType Type) override;

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& Name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QRect Place() const override;

private:
    int FItem;
};
