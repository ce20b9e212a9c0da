#include "scene/RefusalLine.h"

#include "rules/GameState.h"
#include "scene/TextOut.h"

#include <QPainter>

void DrawRefusalLine(const TGameState& State, QPainter& Canvas)
{
    if (State.RefusalText.isEmpty())
        return;
    const int line = LineHeight;
    const int width = Canvas.fontMetrics().horizontalAdvance(State.RefusalText);
    Canvas.setPen(ToQColor(State.TextColor));
    TextOut(Canvas, State.ClientW - line - width, line, State.RefusalText);
}
