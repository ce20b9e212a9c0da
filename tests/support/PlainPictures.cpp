#include "support/PlainPictures.h"

#include "scene/BackBuffer.h"

void ApplyPlainPictures(TGameState& State)
{
    TTheme& theme = State.Theme;
    theme.BackgroundBitmap = QImage(State.Frame.ClientW, State.Frame.ClientH, QImage::Format_RGB32);
    theme.BackgroundBitmap.fill(PlainTable);
    theme.ScoreSheetBitmap = QImage(208, 333, QImage::Format_RGB32);
    theme.ScoreSheetBitmap.fill(PlainSheet);
    theme.WallBitmap = QImage(32, 8, QImage::Format_RGB32);
    theme.WallBitmap.fill(qRgb(120, 70, 30));
    for (int slot = 1; slot <= 6; ++slot) {
        theme.FaceBitmaps[slot] = QImage(16, 16, QImage::Format_RGB32);
        theme.FaceBitmaps[slot].fill(qRgb(230, 230, 220));
    }
}

QRect DifferingArea(const QImage& A, const QImage& B)
{
    QRect found;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                found |= QRect(x, y, 1, 1);
    return found;
}

QImage TexturedFrame(int Width, int Height, double Ratio)
{
    QImage frame = NewFramePicture(Width, Height, Ratio);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, qRgb((x * 7 + y) & 255, (y * 3) & 255, (x ^ y) & 255));
    return frame;
}
