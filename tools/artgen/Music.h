#pragma once

#include <vector>

namespace Art {

inline constexpr int MusicRate = 22050;

// Interleaved stereo samples of background piece 1, 2 or 3, peaking at -12 dBFS.
std::vector<float> ComposePiece(int Number);

// The knock of a die on the tray: mono, 44100 Hz, exactly DropSamples long.
inline constexpr int DropRate = 44100;
inline constexpr int DropSamples = 5594;
std::vector<float> DropKnock();

} // namespace Art
