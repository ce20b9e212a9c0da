// The check box pictures of the menu screens.

#include "ArtKit.h"
#include "Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace Art {

namespace {

constexpr int BoxSize = 25;
constexpr int Oversample = 4;
const QColor Fuchsia(255, 0, 255);            // cut out of the button's shape
const QColor MenuTone(206, 197, 178);         // average of the menu background

// Draws at four times the size, then keeps a pixel only where the drawing
// covers at least half of it; kept edge pixels are blended toward the menu's
// own colour so that no pink fringe survives the cut-out.
// Scale gives the box's pixels per plain pixel: a denser box is the same
// drawing at a finer resolution.
QImage CutOut(int Scale, const std::function<void(QPainter&)>& Draw)
{
    const int side = BoxSize * Scale;
    QImage big(side * Oversample, side * Oversample, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        QPainter painter(&big);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(Oversample * Scale, Oversample * Scale);
        Draw(painter);
    }
    const QImage small = big.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    QImage picture = NewPicture(side, side, Fuchsia);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb p = small.pixel(x, y);
            const double a = qAlpha(p) / 255.0;
            if (a < 0.5)
                continue;
            picture.setPixel(x, y, Pack(qRed(p) + MenuTone.red() * (1 - a), qGreen(p) + MenuTone.green() * (1 - a),
                                        qBlue(p) + MenuTone.blue() * (1 - a)));
        }
    return picture;
}

void DrawBox(QPainter& Painter)
{
    const QRectF box(2.5, 2.5, 20, 20);
    // A soft drop shadow, then the bevelled box.
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(QColor(60, 50, 40, 90));
    Painter.drawRoundedRect(box.translated(0.8, 1.0), 4.5, 4.5);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, QColor(214, 220, 240));
    fill.setColorAt(0.35, QColor(250, 251, 255));
    fill.setColorAt(1, QColor(232, 236, 250));
    Painter.setBrush(fill);
    Painter.setPen(QPen(QColor(40, 40, 120), 1.4));
    Painter.drawRoundedRect(box, 4.5, 4.5);
    Painter.setPen(QPen(QColor(255, 255, 255, 200), 0.8));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRoundedRect(box.adjusted(1.3, 1.3, -1.3, -1.3), 3.2, 3.2);
}

void DrawTick(QPainter& Painter)
{
    QPainterPath tick;
    tick.moveTo(5.6, 12.6);
    tick.lineTo(10.2, 18.2);
    tick.cubicTo(13.5, 11.0, 17.0, 6.5, 22.2, 2.8);
    QPen outline(QColor(10, 70, 26), 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.strokePath(tick, outline);
    QPen ink(QColor(36, 160, 64), 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.strokePath(tick, ink);
    QPen gleam(QColor(150, 235, 160), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Painter.strokePath(tick.translated(-0.5, -0.6), gleam);
}

} // namespace

QImage CheckBox(bool Checked, int Scale)
{
    return CutOut(Scale, [Checked](QPainter& painter) {
        DrawBox(painter);
        if (Checked)
            DrawTick(painter);
    });
}

} // namespace Art
