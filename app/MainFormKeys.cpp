#include "app/MainForm.h"
#include "controls/ImageButton.h"
#include "scene/KeyInput.h"
#include "scene/MenuLayout.h"
#include "scene/MenuScreens.h"
#include "scene/MouseInput.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

bool IsTabKey(const QKeyEvent& Event) { return Event.key() == Qt::Key_Tab || Event.key() == Qt::Key_Backtab; }

// What the player does to the window or its controls, and what the window
// system does to the window: each may change what is shown, so a sleeping
// drawing timer wakes. Painting is not among them: it shows the frame there
// is.
bool WakesTheTicks(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::WindowStateChange:
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal:
        return true;
    default:
        return false;
    }
}

// A one-pixel ring around the button's edge on the transparent colour, to be
// laid over the check box that has the focus.
QImage FocusRingPicture(QSize Size, TColor Transparent)
{
    QImage ring(Size, QImage::Format_RGB32);
    ring.fill(ToQColor(Transparent));
    QPainter painter(&ring);
    // The maroon of the menu captions.
    painter.setPen(MenuCaptionColour);
    painter.drawRect(QRect(QPoint(0, 0), Size - QSize(1, 1)));
    return ring;
}

} // namespace

void TMainForm::keyPressEvent(QKeyEvent* Event)
{
    if (!ForwardKey(GameKeyOf(Event->key(), Event->modifiers()), Event->isAutoRepeat()))
        QWidget::keyPressEvent(Event);
}

// Keys that reach a child control first: in play every key is the game's
// (the push buttons would otherwise take Space and the arrows); on a menu
// screen the window takes the menu keys and leaves the boxes their own.
bool TMainForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Before the event is handled: the tick at once follows its handling.
    if (WakesTheTicks(Event->type()))
        WakeUp();
    // Out of the window, or into one of its controls (the window then sees
    // no more moves, and keeps the mouse), the item or row it lit is no
    // longer under it; a frame shows it gone.
    if ((Watched == this && Event->type() == QEvent::Leave) || (Watched != this && Event->type() == QEvent::Enter)) {
        MouseLeftWindow(State.Input);
        WakeUp();
    }
    if (Event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Watched, Event);
    const auto& key = *static_cast<QKeyEvent*>(Event);
    if (Watched == this) {
        // Tab from the window itself moves the focus before any handler of
        // ours sees the key.
        if (IsTabKey(key)) {
            State.Input.KeysInUse = true;
            ShowFocusMarks();
        }
        return false;
    }
    const TGameKey gameKey = GameKeyOf(key.key(), key.modifiers());
    if (!State.Timers.ScrTimer.Enabled || MenuTakesKey(MenuLayoutOf(State), State.Input, gameKey)) {
        ForwardKey(gameKey, key.isAutoRepeat());
        return true;
    }
    // Tab moves the focus to a box: Enter is the box's again, not the lit item's.
    if (IsTabKey(key))
        State.Input.KeyMenuItem = 0;
    State.Input.KeysInUse = true;
    ShowFocusMarks();
    return false;
}

bool TMainForm::ForwardKey(TGameKey Key, bool AutoRepeat)
{
    // Ctrl+E is End Game's key: it asks first, as the button does.
    if (Key == TGameKey::EndGame && !AutoRepeat && AskToEndGame()) {
        State.Input.KeysInUse = true;
        ShowFocusMarks();
        return true;
    }
    const TKeyPress press = KeyPress(State, Key, AutoRepeat);
    ShowFocusMarks();
    FocusLitWindowSize();
    if (press.EndsComputerPause)
        EndComputerPause();
    if (!CarryOutMenuClick(press.Menu))
        return true;
    SyncWithState();
    return press.Used;
}

// A window size lit by the keys is a check box: the focus goes to it, and its
// focus ring is the light. When the light moves on, the focus leaves it.
void TMainForm::FocusLitWindowSize()
{
    if (State.Input.KeysInUse && IsWindowSizeItem(State.Input.KeyMenuItem)) {
        WindowSizeBtn[State.Input.KeyMenuItem - miWindowSize100]->setFocus(Qt::TabFocusReason);
        return;
    }
    for (TImageButton* button : WindowSizeBtn)
        if (focusWidget() == button)
            setFocus(Qt::OtherFocusReason);
}

void TMainForm::ShowFocusMarks()
{
    if (FFocusMarksShown == State.Input.KeysInUse)
        return;
    FFocusMarksShown = State.Input.KeysInUse;
    for (TImageButton* button : findChildren<TImageButton*>()) {
        if (FFocusMarksShown && FFocusRing.size() != button->size())
            FFocusRing = FocusRingPicture(button->size(), button->TransparentColor());
        button->SetFocusedBitmap(FFocusMarksShown ? FFocusRing : QImage());
    }
}
