#include "app/AccessibleElement.h"

#include "app/AccessibleGame.h"
#include "app/MainForm.h"

bool TAccessibleElement::isValid() const { return FWindow.isValid(); }

QWindow* TAccessibleElement::window() const { return FWindow.window(); }

QAccessibleInterface* TAccessibleElement::parent() const { return &FWindow; }

QRect TAccessibleElement::rect() const
{
    // The scene stands in the window at its own place and scale, as the
    // controls over it do.
    const QRect place = Form().SceneFit().ControlRect(Place());
    return QRect(Form().mapToGlobal(place.topLeft()), place.size());
}

QRect TAccessibleElement::Place() const
{
    const TWindowFrame& frame = Form().State.Frame;
    return QRect(0, 0, frame.ClientW, frame.ClientH);
}

TMainForm& TAccessibleElement::Form() const { return FWindow.Form(); }
