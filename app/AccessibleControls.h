#pragma once

#include <QAccessibleWidget>

class TImageButton;
class TPushButton;

// The window's picture check boxes as a screen reader sees them: a radio
// button where it shares a group with others (the themes, the window
// sizes), else a check box; named by the caption the screen writes beside
// it (the window gives it as the accessible name), checked while down,
// and its action is the click.
class TAccessibleImageButton : public QAccessibleWidget {
public:
    explicit TAccessibleImageButton(TImageButton* Button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Name) override;

private:
    TImageButton* Button() const;
};

// The game's push buttons: a push button named by its caption. One that
// looks disabled (Roll Again with no throw left) is told as disabled, and
// a press still says why it does nothing, as a click does.
class TAccessiblePushButton : public QAccessibleWidget {
public:
    explicit TAccessiblePushButton(TPushButton* Button);

    QString text(QAccessible::Text Kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& Name) override;

private:
    TPushButton* Button() const;
};
