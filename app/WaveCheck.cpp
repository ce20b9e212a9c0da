#include "app/WaveCheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>
#include <cstdint>

namespace {

constexpr qint64 RiffHeaderBytes = 12;   // "RIFF", size, "WAVE"
constexpr qint64 ChunkHeaderBytes = 8;   // identifier, size
constexpr qint64 FormatBytes = 16;       // the PCM part of a "fmt " chunk
constexpr quint16 PcmFormat = 1;
constexpr quint16 MaxChannels = 2;
constexpr qint64 MinSampleRate = 1000, MaxSampleRate = 192000;

struct TFormat {
    quint16 Tag = 0, Channels = 0, BlockAlign = 0, BitsPerSample = 0;
    quint32 SampleRate = 0;
};

bool ReadAt(QIODevice& File, qint64 Offset, char* Out, qint64 Bytes)
{
    return File.seek(Offset) && File.read(Out, Bytes) == Bytes;
}

// A chunk name as it can be shown: anything unprintable as '?'.
QString Printable(const QByteArray& Id)
{
    QString name;
    for (const char c : Id)
        name += (c >= 0x20 && c < 0x7f) ? QChar::fromLatin1(c) : QChar(u'?');
    return name;
}

quint32 U32(const char* Bytes) { return qFromLittleEndian<quint32>(Bytes); }
quint16 U16(const char* Bytes) { return qFromLittleEndian<quint16>(Bytes); }

QString FormatProblem(const TFormat& Format)
{
    if (Format.Tag != PcmFormat)
        return QCoreApplication::translate("Files", "the sound is not plain PCM (format %1)").arg(Format.Tag);
    if (Format.BitsPerSample != 8 && Format.BitsPerSample != 16)
        return QCoreApplication::translate("Files", "%1-bit samples cannot be played").arg(Format.BitsPerSample);
    if (const QString problem = ChannelsAndRateProblem(Format.Channels, Format.SampleRate); !problem.isEmpty())
        return problem;
    if (Format.BlockAlign != Format.Channels * Format.BitsPerSample / 8)
        return QCoreApplication::translate("Files", "the block size %1 does not match the format").arg(Format.BlockAlign);
    return {};
}

} // namespace

QString ChannelsAndRateProblem(int Channels, qint64 SampleRate)
{
    if (Channels < 1 || Channels > MaxChannels)
        return QCoreApplication::translate("Files", "%1 channels cannot be played").arg(Channels);
    if (SampleRate < MinSampleRate || SampleRate > MaxSampleRate)
        return QCoreApplication::translate("Files", "a sample rate of %1 Hz cannot be played").arg(SampleRate);
    return {};
}

QString WaveProblem(QIODevice& File, TWaveLayout* Layout)
{
    const QString notWave = QCoreApplication::translate("Files", "not a WAVE file");
    const qint64 fileSize = File.size();
    char riff[RiffHeaderBytes];
    if (!ReadAt(File, 0, riff, RiffHeaderBytes) || QByteArray(riff, 4) != "RIFF" || QByteArray(riff + 8, 4) != "WAVE")
        return notWave;
    // Everything must lie within the RIFF chunk, and the RIFF chunk within the file.
    const qint64 riffEnd = ChunkHeaderBytes + qint64(U32(riff + 4));
    if (riffEnd > fileSize)
        return QCoreApplication::translate("Files", "the file is cut short: its header announces %1 bytes, it holds %2").arg(riffEnd).arg(fileSize);

    bool haveFormat = false;
    TFormat format;
    for (qint64 at = RiffHeaderBytes; at + ChunkHeaderBytes <= riffEnd;) {
        char header[ChunkHeaderBytes];
        if (!ReadAt(File, at, header, ChunkHeaderBytes))
            return notWave;
        const QByteArray id(header, 4);
        const qint64 size = U32(header + 4);
        const qint64 body = at + ChunkHeaderBytes;
        if (body + size > riffEnd)
            return QCoreApplication::translate("Files", "the chunk \"%1\" runs past the end of the file").arg(Printable(id));
        if (id == "fmt ") {
            char pcm[FormatBytes];
            if (size < FormatBytes || !ReadAt(File, body, pcm, FormatBytes))
                return QCoreApplication::translate("Files", "the format chunk is too short");
            format = {U16(pcm), U16(pcm + 2), U16(pcm + 12), U16(pcm + 14), U32(pcm + 4)};
            if (const QString problem = FormatProblem(format); !problem.isEmpty())
                return problem;
            haveFormat = true;
        } else if (id == "data") {
            // The player looks for the format first and reads the first
            // sound data after it; data before the format is never played.
            if (!haveFormat)
                return QCoreApplication::translate("Files", "the sound data comes before its format");
            if (size < format.BlockAlign)
                return QCoreApplication::translate("Files", "there is no sound in the file");
            if (Layout)
                *Layout = {format.Channels, format.BitsPerSample, int(format.SampleRate), body,
                           size - size % format.BlockAlign};
            return {};
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return haveFormat ? QCoreApplication::translate("Files", "there is no sound in the file") : QCoreApplication::translate("Files", "the file has no format chunk");
}
