#pragma once

// How far past its projected outline a drawn thing may colour pixels, in
// client pixels: the outline pen, a smoothly mapped picture's edge texels
// and the rounding of its corners each reach about a pixel. Every rectangle
// kept to repaint a drawn thing later grows by this much on every side, so
// that nothing it drew is left behind as a stale pixel.
constexpr int DrawnReach = 2;
