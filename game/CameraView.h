#pragma once

// What the projection needs to know of the camera and the window: the two
// angles (radians), the zoom (pixels per world unit), the client size and
// the floor's height, which places the tray on screen.
struct TCameraView {
    double Azimuth = 0.0;
    double Elevation = 0.0;
    double Scale = 0.0;
    int ClientW = 0, ClientH = 0;
    int FloorLevel = 0;
};
