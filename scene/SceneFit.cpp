#include "scene/SceneFit.h"

#include <algorithm>
#include <cmath>

TSceneFit FitScene(QSize Window, double DeviceRatio, int ClientW, int ClientH)
{
    TSceneFit fit;
    fit.DeviceRatio = DeviceRatio > 0 ? DeviceRatio : 1.0;
    if (ClientW <= 0 || ClientH <= 0)
        return fit;
    const int deviceW = std::max(1, int(std::lround(Window.width() * fit.DeviceRatio)));
    const int deviceH = std::max(1, int(std::lround(Window.height() * fit.DeviceRatio)));
    double ratio = std::min(double(deviceW) / ClientW, double(deviceH) / ClientH);
    // A quotient rounded up in its last bit would make a frame one device
    // pixel wider than the window: the frame's size is the client times the
    // ratio rounded up.
    while (ratio > 0 && (std::ceil(ClientW * ratio) > deviceW || std::ceil(ClientH * ratio) > deviceH))
        ratio = std::nextafter(ratio, 0.0);
    fit.Ratio = ratio > 0 ? ratio : 1.0;
    fit.Scene = QSize(int(std::ceil(ClientW * fit.Ratio)), int(std::ceil(ClientH * fit.Ratio)));
    fit.Offset = QPoint(std::max(0, (deviceW - fit.Scene.width()) / 2), std::max(0, (deviceH - fit.Scene.height()) / 2));
    return fit;
}

QPoint TSceneFit::ToScene(QPointF WindowPoint) const
{
    const QPointF scene = (WindowPoint * DeviceRatio - QPointF(Offset)) / Ratio;
    // The pixel that holds the point; a point on a pixel's edge, reached by
    // a product that fell a bit short, still belongs to the pixel it starts.
    constexpr double EdgeSlack = 1e-9;
    return QPoint(int(std::floor(scene.x() + EdgeSlack)), int(std::floor(scene.y() + EdgeSlack)));
}

QRect TSceneFit::ToWindow(const QRect& SceneRect) const
{
    const double left = (std::floor(SceneRect.left() * Ratio) + Offset.x()) / DeviceRatio;
    const double top = (std::floor(SceneRect.top() * Ratio) + Offset.y()) / DeviceRatio;
    const double right = (std::ceil((SceneRect.right() + 1) * Ratio) + Offset.x()) / DeviceRatio;
    const double bottom = (std::ceil((SceneRect.bottom() + 1) * Ratio) + Offset.y()) / DeviceRatio;
    const int l = int(std::floor(left)), t = int(std::floor(top));
    return QRect(l, t, int(std::ceil(right)) - l, int(std::ceil(bottom)) - t);
}

QRect TSceneFit::ControlRect(const QRect& SceneRect) const
{
    const auto window = [this](double Device) { return int(std::lround(Device / DeviceRatio)); };
    return QRect(window(SceneRect.left() * Ratio + Offset.x()), window(SceneRect.top() * Ratio + Offset.y()),
                 window(SceneRect.width() * Ratio), window(SceneRect.height() * Ratio));
}
