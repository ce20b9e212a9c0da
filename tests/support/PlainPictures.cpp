#include "support/PlainPictures.h"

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
