#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QRect>

class TAccessibleWindow;
class TMainForm;

// Something the game draws into its frame, not a control, as a screen
// reader sees it: a child of the window with no object of its own, which
// asks the window's state afresh at every question, so that it is never
// out of date.
class TAccessibleElement : public QAccessibleInterface {
public:
    explicit TAccessibleElement(TAccessibleWindow& Window) : FWindow(Window) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    // Place() on the screen.
    QRect rect() const override;

protected:
    // Where it stands in the scene, in its logical pixels; by default the
    // whole scene.
    virtual QRect Place() const;
    TMainForm& Form() const;
    TAccessibleWindow& Window() const { return FWindow; }

private:
    TAccessibleWindow& FWindow;
};
