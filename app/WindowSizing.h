#pragma once

// How the window fits the screen: an 800 x 600 client in a captioned frame
// where there is room, the whole screen without a frame otherwise, and on a
// screen smaller than 800 x 600 a zoom that shrinks the tray to fit.
struct TWindowSizing {
    int ClientW = 800;
    int ClientH = 600;
    double ForcedScale = 0.0;   // 0: the stored zoom is used
    bool Borderless = false;
};

TWindowSizing ComputeWindowSizing(int ScreenW, int ScreenH);
