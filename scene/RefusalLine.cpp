#include "scene/RefusalLine.h"

#include "rules/Advice.h"
#include "rules/GameState.h"
#include "scene/TextOut.h"

#include <QPainter>

void DrawRefusalLine(const TGameState& State, QPainter& Canvas)
{
    const QString text = TopRightLine(State);
    if (text.isEmpty())
        return;
    const int line = LineHeight;
    const int width = Canvas.fontMetrics().horizontalAdvance(text);
    Canvas.setPen(ToQColor(State.Theme.TextColor));
    TextOut(Canvas, State.Frame.ClientW - line - width, line, text);
}
