#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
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
    // Listening says whether a screen reader listens, Tell takes the news.
    TAccessibleWatch(QWidget& Window, std::function<bool()> Listening, std::function<void(QAccessibleEvent*)> Tell)
        : FWindow(Window), FListening(std::move(Listening)), FTell(std::move(Tell))
    {
    }
    void Look();

private:
    struct TSeen {
        QAccessibleInterface* Object = nullptr;
        QString Name, Description;
        QAccessible::State State;
    };
    std::vector<TSeen> Survey() const;
    void Send(QAccessibleInterface* Object, QAccessible::Event Type);

    QWidget& FWindow;
    std::function<bool()> FListening;
    std::function<void(QAccessibleEvent*)> FTell;
    bool FLooked = false;
    std::vector<TSeen> FSeen;
    QAccessibleInterface* FFocus = nullptr;
};
