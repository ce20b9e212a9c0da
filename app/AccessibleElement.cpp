#include "app/AccessibleElement.h"

#include "app/AccessibleGame.h"
#include "app/MainForm.h"

bool TAccessibleElement::isValid() const { return FWindow.isValid(); }

QWindow* TAccessibleElement::window() const { return FWindow.window(); }

QAccessibleInterface* TAccessibleElement::parent() const { return &FWindow; }

QRect TAccessibleElement::rect() const
{
    const QRect place = Place();
    return QRect(Form().mapToGlobal(place.topLeft()), place.size());
}

QRect TAccessibleElement::Place() const { return Form().rect(); }

TMainForm& TAccessibleElement::Form() const { return FWindow.Form(); }
