#pragma once

#include "game/Colors.h"

#include <QPushButton>

// The two colour schemes of the game screen's push buttons, one per theme.
enum TButtonScheme { csNeoSun, csNeoSilver };

// The colours of one state of a push button, as $00BBGGRR values.
struct TPushButtonColors {
    TColor Face;     // top of the gradient
    TColor Grad;     // bottom of the gradient
    TColor Light;    // bevel, top and left
    TColor Dark;     // bevel, bottom and right
    TColor Border;
    TColor Text;
};

struct TPushButtonScheme {
    TPushButtonColors Normal;
    TPushButtonColors Over;
    TPushButtonColors Down;
    TPushButtonColors Disabled;
    TColor FocusRect;
};

const TPushButtonScheme& SchemeColors(TButtonScheme Scheme);

// A gradient push button painted from a colour scheme: a vertical gradient
// face, a one-pixel bevel, a rounded border, the caption centred and a focus
// rectangle, each in the colours of its state (normal, mouse over, pressed,
// disabled). Clicks arrive through QPushButton's clicked().
//
// A button whose action has nothing left to do can look disabled while it
// stays enabled (SetUnavailable): it still takes the focus and the click,
// so that what it is for can say why nothing happens.
class TPushButton : public QPushButton {
    Q_OBJECT
public:
    enum TState { bsNormal, bsOver, bsDown, bsDisabled };

    explicit TPushButton(const QString& Caption = QString(), QWidget* Parent = nullptr);

    TButtonScheme Scheme() const { return FScheme; }
    void SetScheme(TButtonScheme Value);

    bool Unavailable() const { return FUnavailable; }
    void SetUnavailable(bool Value);

    // Window pixels per pixel of the button's design: a window that shows
    // its scene larger draws the button's bevel, border and caption larger
    // with it, at the screen's own pixels.
    double SceneScale() const { return FSceneScale; }
    void SetSceneScale(double Value);

    // The state whose colours the next paint uses.
    TState State() const;
    const TPushButtonColors& StateColors() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TButtonScheme FScheme = csNeoSun;
    bool FUnavailable = false;
    double FSceneScale = 1.0;
    bool FMouseOver = false;   // hot tracking: the over colours while the mouse is on the button
};
