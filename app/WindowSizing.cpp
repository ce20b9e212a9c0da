#include "app/WindowSizing.h"

TWindowSizing ComputeWindowSizing(int ScreenW, int ScreenH)
{
    TWindowSizing sizing;
    if (ScreenW == 800 && ScreenH == 600)
        sizing.Borderless = true;
    if (ScreenW < 800 || ScreenH < 600) {
        // The zoom follows the width alone, taken before the client changes.
        sizing.ForcedScale = ScreenW / 800.0;
        sizing.ClientW = ScreenW;
        sizing.ClientH = ScreenH;
        sizing.Borderless = true;
    }
    return sizing;
}
