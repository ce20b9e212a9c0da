#include "scene/RefusalLine.h"

#include "game/TrayGeometry.h"
#include "scene/HaloText.h"

#include <QPainter>

void DrawRefusalLine(const QString& Refusal, int ClientW, TColor TextColor, QPainter& Canvas)
{
    if (Refusal.isEmpty())
        return;
    const int line = LineHeight;
    const int width = Canvas.fontMetrics().horizontalAdvance(Refusal);
    Canvas.setPen(ToQColor(TextColor));
    HaloTextOut(Canvas, ClientW - line - width, line, Refusal);
}
