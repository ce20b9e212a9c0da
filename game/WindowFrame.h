#pragma once

#include <QImage>
#include <optional>

// The window as the game sees it: its size in logical pixels, the density of
// its pictures and the frame they are composed in.
struct TWindowFrame {
    int ClientW = 0, ClientH = 0;
    // A zoom the screen forces because the window is smaller than the tray
    // needs; 0 when none.
    double ForcedScale = 0.0;
    bool FirstActivation = false;
    QImage BackBuffer;
    // Device pixels per logical pixel of every full-window picture (the back
    // buffer, the backgrounds). The game works in ClientW x ClientH logical
    // pixels whatever this is; a high-density screen or a larger window only
    // makes the pictures finer.
    double PixelRatio = 1.0;
    // The results table as drawn, made by the frame from the final card;
    // present only while results are shown.
    std::optional<QImage> ResultBitmap;
};
