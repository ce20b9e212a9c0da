#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

// How a piece's sound is laid out for the audio output: interleaved frames
// of 8-bit unsigned or 16-bit signed little-endian samples.
struct TPcmFormat {
    int Channels = 0;
    int BitsPerSample = 0;
    int SampleRate = 0;

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    qint64 BytesPerSecond() const { return qint64(SampleRate) * BytesPerFrame(); }
};

// The sound of one music file, read from the start to the end, on whichever
// thread decodes it (one thread at a time).
class IMusicSource {
public:
    virtual ~IMusicSource() = default;
    virtual TPcmFormat Format() const = 0;
    // The sound's length in bytes as the file announces it, for reserving room.
    virtual qint64 ExpectedBytes() const = 0;
    // Up to Bytes bytes of whole frames into Out. The count read; 0 at the
    // end; -1 when the file turns out to be damaged part-way through.
    virtual qint64 Read(char* Out, qint64 Bytes) = 0;
};

// Opens the music file at Path: a name ending in ".ogg" as Ogg Vorbis, any
// other as a WAVE file. Everything that can be told from the headers and the
// file's length is checked here, so that most damage is reported before a
// note is played. Null, with a short reason in Problem, when it cannot be
// played.
std::unique_ptr<IMusicSource> OpenMusicSource(const QString& Path, QString* Problem);
