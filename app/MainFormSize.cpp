#include "app/MainForm.h"
#include "app/NameBox.h"
#include "app/SettingsKeeper.h"
#include "app/WindowSize.h"
#include "controls/ImageButton.h"
#include "controls/PushButton.h"
#include "game/Fonts.h"
#include "scene/ControlLayout.h"
#include "scene/ScenePresent.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

namespace {

// While the window's edge is dragged every step asks for a new ratio; the
// frame and its pictures are composed again once the steps pause this long,
// the last frame stretched over the scene meanwhile, so that no step waits
// for pictures to be scaled.
constexpr int RecomposePauseMs = 60;

} // namespace

QPointF TMainForm::WindowPointOf(QPoint ScenePoint) const
{
    const QPointF device = (QPointF(ScenePoint) + QPointF(0.5, 0.5)) * FFit.Ratio + QPointF(FFit.Offset);
    return device / FFit.DeviceRatio;
}

QRect TMainForm::SceneGeometryOf(const QWidget* Control) const
{
    for (const auto& [control, rect] : FSceneGeometry)
        if (control == Control)
            return rect;
    return QRect();
}

void TMainForm::SetSceneGeometry(QWidget* Control, const QRect& SceneRect)
{
    bool known = false;
    for (auto& [control, rect] : FSceneGeometry)
        if (control == Control) {
            rect = SceneRect;
            known = true;
        }
    if (!known)
        FSceneGeometry.emplace_back(Control, SceneRect);
    Control->setGeometry(FFit.ControlRect(SceneRect));
}

void TMainForm::FitSceneToWindow()
{
    const TSceneFit before = FFit;
    FFit = FitScene(size(), devicePixelRatioF(), State.Frame.ClientW, State.Frame.ClientH);
    if (FFit.WindowScale() != before.WindowScale() || FFit.Offset != before.Offset || FFit.DeviceRatio != before.DeviceRatio)
        PlaceControls();
    // A screen of another density at the same ratio composes nothing anew,
    // yet the boxes' pictures cover other window pixels there.
    if (FFit.DeviceRatio != before.DeviceRatio)
        ScaleButtonPictures();
}

void TMainForm::PlaceControls()
{
    for (const auto& [control, rect] : FSceneGeometry)
        control->setGeometry(FFit.ControlRect(rect));
    const double scale = FFit.WindowScale();
    for (TPushButton* button : {RollAgain, EndGame, Advice})
        if (button)
            button->SetSceneScale(scale);
    for (QLineEdit* box : PlayerName)
        if (box)
            box->setFont(GameFontPixels(std::max(1, int(std::lround(NameBoxFontPixels * scale)))));
    // The check boxes keep their pictures until the frame is composed at
    // the new ratio (RecomposeAtRatio), which scales them once for the size
    // the resizing stopped at rather than at every step on the way.
}

void TMainForm::ScaleButtonPictures()
{
    if (FUpPicture.isNull() || FDownPicture.isNull())
        return;
    // Every check box is one size in the scene, and so one size in the
    // window. Its pictures are scaled once per size to the device pixels of
    // the frame's ratio, and cover the box's window pixels; nearest pixels
    // keep the cut-out colour whole, so the box keeps a clean edge.
    const QRect box = Layout::PlayerBox(1);
    const QSize window = FFit.ControlRect(box).size();
    const double ratio = State.Frame.PixelRatio;
    const QSize pixels(int(std::lround(box.width() * ratio)), int(std::lround(box.height() * ratio)));
    const double density = double(pixels.width()) / std::max(1, window.width());
    const auto scaled = [&](const QImage& Picture) {
        if (Picture.size() == pixels && Picture.devicePixelRatio() == density)
            return Picture;
        QImage result = Picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        result.setDevicePixelRatio(density);
        return result;
    };
    const QImage up = scaled(FUpPicture), down = scaled(FDownPicture);
    for (TImageButton* button : findChildren<TImageButton*>()) {
        button->SetUpBitmap(up);
        button->SetDownBitmap(down);
        button->SetNoneBitmap(up);
    }
}

void TMainForm::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    FitSceneToWindow();
    KeepWindowSize();
    if (!FStartUpDone || FShutDownCount > 0)
        return;
    // The last frame, stretched, until the new one comes.
    update();
    if (FFit.Ratio != State.Frame.PixelRatio)
        FRecomposeTimer.start(RecomposePauseMs);
}

void TMainForm::changeEvent(QEvent* Event)
{
    QWidget::changeEvent(Event);
    if (Event->type() == QEvent::WindowStateChange)
        KeepWindowSize();
}

void TMainForm::KeepWindowSize()
{
    if (!FStartUpDone || FShutDownCount > 0 || FBorderless)
        return;
    // A maximised window keeps the size it goes back to.
    const bool maximized = isMaximized() || isFullScreen();
    const QSize client = maximized ? normalGeometry().size() : size();
    State.Options.WindowMaximized = maximized;
    if (client.isValid() && client != PresetClientSize(State.Options.WindowSizePercent))
        State.Options.WindowClient = client.boundedTo(GreatestClientSize).expandedTo(LeastClientSize);
    else if (client.isValid())
        State.Options.WindowClient = QSize();
    FSettingsKeeper->Look();
}

void TMainForm::OpenAtKeptSize(const TWindowPlaceLoad& Kept)
{
    FRecomposeTimer.setSingleShot(true);
    connect(&FRecomposeTimer, &QTimer::timeout, this, &TMainForm::ScreenChanged, Qt::UniqueConnection);
    if (FBorderless)
        return;
    const QSize client = StartingClientSize(Kept.Client, State.Options.WindowSizePercent, FScreenRoom, UsualWindowFrame);
    State.Options.WindowClient = client == PresetClientSize(State.Options.WindowSizePercent) ? QSize() : client;
    State.Options.WindowMaximized = Kept.Maximized;
    if (client != size()) {
        resize(client);
        // Centred again at its own size, as it was at the usual one.
        if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    if (Kept.Maximized && isVisible())
        showMaximized();
    FitSceneToWindow();
    if (FFit.Ratio != State.Frame.PixelRatio)
        RecomposeAtRatio(FFit.Ratio);
}

void TMainForm::WindowSizeBtnClick()
{
    for (int choice = 0; choice < WindowSizeCount; ++choice)
        if (WindowSizeBtn[choice]->Down())
            State.Options.WindowSizePercent = WindowSizePercents[choice];
    if (FBorderless)
        return;
    // The chosen size at once, a maximised window put back to it first.
    if (isMaximized() || isFullScreen())
        showNormal();
    resize(PresetClientSize(State.Options.WindowSizePercent));
    KeepWindowSize();
}

QColor TMainForm::BandColor() const
{
    const QImage& background = State.Timers.ScrTimer.Enabled || !State.Timers.GameTimer.Enabled
                                   ? State.Theme.MenuBackground
                                   : State.Theme.BackgroundBitmap;
    if (background.cacheKey() != FBandOf) {
        FBandOf = background.cacheKey();
        FBand = BandColorOf(background);
    }
    return FBand;
}
