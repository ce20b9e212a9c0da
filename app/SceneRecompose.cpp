#include "app/SceneRecompose.h"

#include "app/Themes.h"
#include "rules/GameState.h"
#include "scene/BackBuffer.h"
#include "scene/ShownFrame.h"

#include <QPainter>

namespace {

// A full-window picture made again at Ratio from the one there is.
QImage AtRatio(const QImage& Picture, int Width, int Height, double Ratio)
{
    QImage result = NewFramePicture(Width, Height, Ratio);
    result.fill(Qt::black);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, Width, Height), Picture);
    return result;
}

} // namespace

QStringList RecomposePictures(TGameState& State, double Ratio)
{
    QStringList errors;
    StartBackBuffer(State, Ratio);
    State.Frame.ResultBitmap.reset();

    // The walls' layers follow the ratio by themselves. Pictures read at the
    // density the new ratio reads them at are kept, and with them all that
    // was shaded from them: a window resized from one size above the usual
    // one to another reads its background alone again.
    QString error;
    const auto loadTheme = State.Theme.ClassicTheme ? LoadClassicTheme : LoadStoneTheme;
    const bool kept = ThemeReadFor(State.Theme, State.DataDir, Ratio);
    if (!(kept ? TileThemeBackground : loadTheme)(State.Theme, State.DataDir, State.Frame, &error)) {
        errors << error;
        State.Theme.BackgroundBitmap = AtRatio(State.Theme.BackgroundBitmap, State.Frame.ClientW, State.Frame.ClientH, Ratio);
    }
    QImage menu = LoadPicture(State.DataDir, State.Frame.PixelRatio, QStringLiteral("start.bmp"), &error);
    if (menu.isNull()) {
        errors << error;
        menu = AtRatio(State.Theme.MenuBackground, State.Frame.ClientW, State.Frame.ClientH, Ratio);
    } else {
        TileBitmap(State.Frame, menu);
    }
    State.Theme.MenuBackground = menu;
    return errors;
}
