#pragma once

#include <QString>

// Which file a picture is read from. The data may hold, beside a picture,
// one with twice its pixels in each direction, named by Qt's convention
// ("score1@2x.bmp" beside "score1.bmp"); a frame with more than one device
// pixel to each logical one is drawn from it, so that its lettering and
// lines are as fine as the screen.
struct TPictureSource {
    QString Path;
    double PixelRatio = 1.0;   // of the picture read from Path
};

TPictureSource ChoosePictureSource(const QString& DataDir, const QString& FileName, double FramePixelRatio);
