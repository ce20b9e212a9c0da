#include "Wave.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Art {

namespace {

void Put32(QByteArray& Out, std::uint32_t Value)
{
    for (int i = 0; i < 4; ++i)
        Out.append(char((Value >> (8 * i)) & 0xFF));
}

void Put16(QByteArray& Out, std::uint16_t Value)
{
    Out.append(char(Value & 0xFF));
    Out.append(char(Value >> 8));
}

} // namespace

QByteArray EncodeWave(const std::vector<short>& Samples, int Channels, int SampleRate, bool FactChunk)
{
    const std::uint32_t dataBytes = std::uint32_t(Samples.size() * 2);
    const std::uint32_t frames = std::uint32_t(Samples.size() / Channels);
    const std::uint32_t factBytes = FactChunk ? 12 : 0;
    QByteArray out;
    out.reserve(int(44 + factBytes + dataBytes));
    out.append("RIFF");
    Put32(out, 36 + factBytes + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    Put32(out, 16);
    Put16(out, 1);                                        // PCM
    Put16(out, std::uint16_t(Channels));
    Put32(out, std::uint32_t(SampleRate));
    Put32(out, std::uint32_t(SampleRate * Channels * 2)); // bytes per second
    Put16(out, std::uint16_t(Channels * 2));              // block align
    Put16(out, 16);                                       // bits per sample
    if (FactChunk) {
        out.append("fact");
        Put32(out, 4);
        Put32(out, frames);
    }
    out.append("data");
    Put32(out, dataBytes);
    for (short s : Samples)
        Put16(out, std::uint16_t(s));
    return out;
}

std::vector<short> ToPcm16(const std::vector<float>& Samples)
{
    std::vector<short> pcm(Samples.size());
    for (std::size_t i = 0; i < Samples.size(); ++i)
        pcm[i] = short(std::clamp(std::lround(Samples[i] * 32767.0), -32768L, 32767L));
    return pcm;
}

bool WriteFile(const QString& Path, const QByteArray& Bytes)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(Bytes) == Bytes.size();
}

} // namespace Art
