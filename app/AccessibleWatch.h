#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QWidget;

// Tells a screen reader what changed in the window since it last looked:
// children that came or went, names (a die's face, a status line, a
// recorded score), descriptions (a cell's preview), states (a die held, a
// box checked) and the focus of the keys; the refusal line also as an
// alert. The window looks after every step it takes; nothing is sent
// while no assistive technology listens.
class TAccessibleWatch {
public:
    explicit TAccessibleWatch(QWidget& Window) : FWindow(Window) {}
    void Look();

private:
    struct TSeen {
        QAccessibleInterface* Object = nullptr;
        QString Name, Description;
        QAccessible::State State;
    };
    std::vector<TSeen> Survey() const;

    QWidget& FWindow;
    bool FLooked = false;
    std::vector<TSeen> FSeen;
    QAccessibleInterface* FFocus = nullptr;
};
