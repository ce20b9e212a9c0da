#include "app/MainForm.h"
#include "app/PictureChoice.h"
#include "app/SceneRecompose.h"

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
    for (const QString& error : RecomposePictures(State, Ratio))
        ReportOnce(error);
    // The check boxes' pictures are read again only for another density.
    if (FUpPicture.devicePixelRatio() == ChoosePictureSource(State.DataDir, QStringLiteral("uncheck.bmp"), Ratio).PixelRatio)
        ScaleButtonPictures();
    else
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
