#include "scene/RefusalLine.h"

#include "rules/GameState.h"
#include "scene/TextOut.h"

#include <QPainter>

void DrawRefusalLine(const TGameState& State, QPainter& Canvas)
{
    if (State.Input.RefusalText.isEmpty())
        return;
    const int line = LineHeight;
    const int width = Canvas.fontMetrics().horizontalAdvance(State.Input.RefusalText);
    Canvas.setPen(ToQColor(State.Theme.TextColor));
    TextOut(Canvas, State.Frame.ClientW - line - width, line, State.Input.RefusalText);
}
