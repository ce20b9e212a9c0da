#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// Where the scene stands in a window of any size. The game works in a client
// of ClientW x ClientH scene pixels (800 x 600 where the screen has room);
// the window shows it as large as it fits, keeping its 4 : 3 shape, centred,
// with bands beside or above it where the window's shape differs. The scene
// is composed at the window's own device pixels, so it is sharp at every
// size: Ratio device pixels to each scene pixel.
//
// Three kinds of pixel meet here: scene pixels (the game's coordinates),
// window pixels (Qt's logical pixels of the window, what its events and its
// child controls' geometry use) and device pixels (the screen's own,
// DeviceRatio to each window pixel).
struct TSceneFit {
    double Ratio = 1.0;         // device pixels per scene pixel
    double DeviceRatio = 1.0;   // device pixels per window pixel
    QPoint Offset;              // of the scene's corner from the window's, in device pixels
    QSize Scene;                // device pixels the scene covers

    // The scene pixel under a point of the window, as the mouse gives it:
    // the one whose device pixels hold the point, so that at one device
    // pixel per scene pixel the game sees the very coordinates of the event.
    QPoint ToScene(QPointF WindowPoint) const;
    // The window pixels that show a rectangle of the scene, whole.
    QRect ToWindow(const QRect& SceneRect) const;
    // Where a child control of the scene stands in the window: its corner
    // and size each rounded, so that controls of one size keep one size.
    QRect ControlRect(const QRect& SceneRect) const;
    // The scene's place in the window, in device pixels.
    QRect SceneDeviceRect() const { return QRect(Offset, Scene); }
    // Window pixels per scene pixel.
    double WindowScale() const { return Ratio / DeviceRatio; }
};

// The largest fit of a ClientW x ClientH scene in a window of Window window
// pixels on a screen of DeviceRatio; the composed frame (ceil of the client
// times the ratio each way) never spills over the window's device pixels.
TSceneFit FitScene(QSize Window, double DeviceRatio, int ClientW, int ClientH);
