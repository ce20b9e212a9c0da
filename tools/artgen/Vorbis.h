#pragma once

// Ogg Vorbis files for the music: the pieces are stored compressed, and the
// game decodes them with libvorbisfile as they play.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace Art {

// The quality the pieces are stored at, on libvorbisenc's scale of -0.1 to 1.
// The pieces are soft synthesised music at 22050 Hz: from about 0.4 on, the
// encoder's losses lie below what masks them, and 0.5 leaves a margin.
inline constexpr float MusicQuality = 0.5f;

// Encodes interleaved samples in [-1, 1] of Channels channels as one Ogg
// Vorbis stream with the stream serial number Serial. Empty when the encoder
// refuses the format. The same input gives the same bytes on every run.
QByteArray EncodeVorbis(const std::vector<float>& Samples, int Channels, int SampleRate, float Quality,
                        std::uint32_t Serial);

} // namespace Art
