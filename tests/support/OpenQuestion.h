#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>

// The message box Window has open and waiting for its answer, modal to it;
// none when the window asks nothing. A notice that waits for no answer is
// not modal and not counted.
inline QMessageBox* OpenQuestion(const QWidget& Window)
{
    for (QMessageBox* box : Window.findChildren<QMessageBox*>())
        if (box->isVisible() && box->isModal())
            return box;
    return nullptr;
}

// Key pressed in the open question as the window system delivers it: to the
// button that has the focus, which hands on what it has no use for. False
// when no question is open.
inline bool PressInQuestion(const QWidget& Window, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
{
    QMessageBox* box = OpenQuestion(Window);
    if (!box)
        return false;
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, Key, Modifiers);
    QApplication::sendEvent(target, &press);
    return true;
}

// A left click in the middle of the open question's button of Which.
inline bool ClickInQuestion(const QWidget& Window, QMessageBox::StandardButton Which)
{
    QMessageBox* box = OpenQuestion(Window);
    QAbstractButton* button = box ? box->button(Which) : nullptr;
    if (!button)
        return false;
    const QPointF at = QRectF(button->rect()).center();
    const QPointF global = button->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
    return true;
}
