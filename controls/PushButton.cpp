#include "controls/PushButton.h"

#include "game/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr int CaptionPixels = 19;      // font height of the caption
constexpr qreal CornerRadius = 3.0;    // pixels
constexpr int FocusInset = 3;          // pixels from the edge to the focus rectangle

// Both schemes share their disabled colours.
constexpr TPushButtonColors DisabledColors{0xEEEEEE, 0xFFFFFF, 0xFFFFFF, 0xD2D2D2, 0x808080, 0x808080};

const TPushButtonScheme NeoSun{
    {0xF0FFFF, 0x20D8F9, 0xF2FFFF, 0x00BBBB, 0x006464, 0x000000},
    {0xD5FCFF, 0x05BCDC, 0xCCFFFF, 0x00A6A6, 0x006464, 0x000000},
    {0x05D1F5, 0x66F0FB, 0x008484, 0x66F3FF, 0x006464, 0x000000},
    DisabledColors,
    0x00BBBB};

const TPushButtonScheme NeoSilver{
    {0xF3F3F3, 0xBCBCBC, 0xF7F7F7, 0xA7A7A7, 0x626262, 0x000000},
    {0xF0F0F0, 0xA6A6A6, 0xEEEEEE, 0xA2A2A2, 0x757575, 0x000000},
    {0xCACACA, 0xDADADA, 0x7C7C7C, 0xE9E9E9, 0x4E4E4E, 0x000000},
    DisabledColors,
    0xADADAD};

} // namespace

const TPushButtonScheme& SchemeColors(TButtonScheme Scheme)
{
    return Scheme == csNeoSilver ? NeoSilver : NeoSun;
}

TPushButton::TPushButton(const QString& Caption, QWidget* Parent)
    : QPushButton(Caption, Parent)
{
    setFont(GameFontPixels(CaptionPixels));
    setAttribute(Qt::WA_Hover);
}

void TPushButton::SetScheme(TButtonScheme Value)
{
    // The window sets the scheme after every event; only a new one repaints.
    if (Value == FScheme)
        return;
    FScheme = Value;
    update();
}

void TPushButton::SetUnavailable(bool Value)
{
    // Set after every event like the scheme; only a change repaints.
    if (Value == FUnavailable)
        return;
    FUnavailable = Value;
    update();
}

void TPushButton::SetSceneScale(double Value)
{
    if (Value <= 0 || Value == FSceneScale)
        return;
    FSceneScale = Value;
    update();
}

TPushButton::TState TPushButton::State() const
{
    // Unavailable looks disabled whether pressed or under the mouse.
    if (!isEnabled() || FUnavailable)
        return bsDisabled;
    if (isDown() || isChecked())
        return bsDown;
    if (FMouseOver)
        return bsOver;
    return bsNormal;
}

const TPushButtonColors& TPushButton::StateColors() const
{
    const TPushButtonScheme& scheme = SchemeColors(FScheme);
    switch (State()) {
    case bsOver: return scheme.Over;
    case bsDown: return scheme.Down;
    case bsDisabled: return scheme.Disabled;
    case bsNormal: break;
    }
    return scheme.Normal;
}

void TPushButton::enterEvent(QEnterEvent* Event)
{
    QPushButton::enterEvent(Event);
    FMouseOver = true;
    update();
}

void TPushButton::leaveEvent(QEvent* Event)
{
    QPushButton::leaveEvent(Event);
    FMouseOver = false;
    update();
}

void TPushButton::paintEvent(QPaintEvent*)
{
    const TPushButtonColors& colors = StateColors();
    // Drawn in the pixels of the button's design, the painter scaled to the
    // window's: the button's size in those pixels is its own divided back.
    const int w = int(std::lround(width() / FSceneScale));
    const int h = int(std::lround(height() / FSceneScale));
    QPainter painter(this);
    if (FSceneScale != 1.0)
        painter.scale(width() / double(w), height() / double(h));

    // Pixel centres lie on half coordinates: a one-pixel outline at 0.5 covers
    // exactly the outermost ring of pixels.
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), CornerRadius, CornerRadius);

    // The gradient runs over the inside of the bevel, so that its first and
    // last rows carry the face and gradient colours themselves.
    QLinearGradient gradient(0, 2.5, 0, h - 2.5);
    gradient.setColorAt(0, ToQColor(colors.Face));
    gradient.setColorAt(1, ToQColor(colors.Grad));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, gradient);

    // The bevel is drawn crisp, one pixel inside the border.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ToQColor(colors.Light));
    painter.drawLine(2, 1, w - 3, 1);
    painter.drawLine(1, 2, 1, h - 3);
    painter.setPen(ToQColor(colors.Dark));
    painter.drawLine(2, h - 2, w - 3, h - 2);
    painter.drawLine(w - 2, 2, w - 2, h - 3);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ToQColor(colors.Border), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ToQColor(SchemeColors(FScheme).FocusRect), 1, Qt::DotLine));
        painter.drawRect(QRect(FocusInset, FocusInset, w - 2 * FocusInset - 1, h - 2 * FocusInset - 1));
    }

    // A pressed caption sinks by a pixel, like the face it sits on.
    QRect captionRect(0, 0, w, h);
    if (State() == bsDown)
        captionRect.translate(1, 1);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(ToQColor(colors.Text));
    painter.drawText(captionRect, Qt::AlignCenter, text());
}
