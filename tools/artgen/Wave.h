#pragma once

// PCM WAVE files, written byte by byte so that the layout is exactly ours.

#include <QByteArray>
#include <QString>

#include <vector>

namespace Art {

// Frames of 16-bit samples, interleaved when Channels is 2. With FactChunk a
// 'fact' chunk holding the frame count follows the format chunk.
QByteArray EncodeWave(const std::vector<short>& Samples, int Channels, int SampleRate, bool FactChunk);

// Turns floating-point samples in [-1, 1] into 16-bit ones, with rounding
// and clipping.
std::vector<short> ToPcm16(const std::vector<float>& Samples);

bool WriteFile(const QString& Path, const QByteArray& Bytes);

} // namespace Art
