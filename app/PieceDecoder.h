#pragma once

#include "app/MusicSource.h"

#include <QByteArray>

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// The sound of one piece as far as it has been decoded. The decoding thread
// appends to it, the audio output reads from it on the window's thread.
class TDecodedSound {
public:
    explicit TDecodedSound(qint64 Reserve);
    void Append(const char* Bytes, qint64 Count);
    void Finish();
    // Copies up to Count bytes from Offset into Out and returns how many.
    qint64 CopyOut(qint64 Offset, char* Out, qint64 Count) const;
    qint64 Size() const;
    // No more bytes will come.
    bool Finished() const;

private:
    mutable std::mutex Mutex;
    QByteArray Bytes;
    bool Done = false;
};

// Decodes a music file on a thread of its own, from the moment it is made,
// so that neither the first window nor the frames wait for it. The whole
// piece is kept, as a sound effect keeps a whole WAVE file: a few megabytes
// for a piece of a minute or two.
class TPieceDecoder {
public:
    enum class TEvent {
        Lead,      // the first LeadBytes (or the whole, shorter piece) are there
        Finished,  // the whole piece is there
        Damaged,   // the file broke off part-way; what came before is there
    };
    // Called on the decoding thread, at most once for each event.
    using TEventHandler = std::function<void(TEvent)>;

    TPieceDecoder(std::unique_ptr<IMusicSource> Source, qint64 LeadBytes, TEventHandler OnEvent);
    // Stops the decoding and waits for its thread: the source goes with it.
    ~TPieceDecoder();
    TPieceDecoder(const TPieceDecoder&) = delete;
    TPieceDecoder& operator=(const TPieceDecoder&) = delete;

    TPcmFormat Format() const { return Pcm; }
    std::shared_ptr<const TDecodedSound> Sound() const { return Decoded; }

private:
    void Run(std::stop_token Stop, qint64 LeadBytes, const TEventHandler& OnEvent);

    std::unique_ptr<IMusicSource> Source;
    TPcmFormat Pcm;
    std::shared_ptr<TDecodedSound> Decoded;
    std::jthread Worker;   // last, so that it ends before the rest goes
};
