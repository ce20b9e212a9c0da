#include "app/MainForm.h"
#include "app/Themes.h"
#include "scene/BackBuffer.h"
#include "scene/ShownFrame.h"
#include "scene/FrameTick.h"

#include <QPainter>

namespace {

// A full-window picture made again at Ratio from the one there is, for when
// its file can no longer be read: the window still shows every pixel it has.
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

void TMainForm::ScreenChanged()
{
    // The ratio of the window's device pixels to the scene's: the screen's
    // density times the window's scale.
    FitSceneToWindow();
    const double ratio = FFit.Ratio;
    // Before the start-up the start-up itself takes the ratio; after the
    // shut-down nothing is drawn any more.
    if (!FStartUpDone || FShutDownCount > 0 || ratio == State.Frame.PixelRatio)
        return;
    RecomposeAtRatio(ratio);
}

void TMainForm::RecomposeAtRatio(double Ratio)
{
    StartBackBuffer(State, Ratio);
    // The results picture is made at the frame's ratio.
    State.Frame.ResultBitmap.reset();

    // The pictures again, the dense ones above ratio 1; the walls' layers
    // follow the ratio by themselves.
    QString error;
    const auto loadTheme = State.Theme.ClassicTheme ? LoadClassicTheme : LoadStoneTheme;
    const bool themeRead = loadTheme(State.Theme, State.DataDir, State.Frame, &error);
    if (!themeRead) {
        ReportOnce(error);
        State.Theme.BackgroundBitmap = AtRatio(State.Theme.BackgroundBitmap, State.Frame.ClientW, State.Frame.ClientH, Ratio);
    }
    QImage menu = LoadPicture(State.DataDir, State.Frame.PixelRatio, QStringLiteral("start.bmp"), &error);
    if (menu.isNull()) {
        ReportOnce(error);
        menu = AtRatio(State.Theme.MenuBackground, State.Frame.ClientW, State.Frame.ClientH, Ratio);
    } else {
        TileBitmap(State.Frame, menu);
    }
    State.Theme.MenuBackground = menu;
    LoadButtonPictures();

    // The screen may refresh at another rate too.
    FollowScreenRefresh();
    if (State.Timers.ScrTimer.Enabled) {
        ScrTimerTimer();
    } else if (State.Timers.GameTimer.Enabled) {
        // Whole at once, at the new ratio.
        FFramePace.ComposeNext();
        GameTimerTimer();
    }
    update();
}
