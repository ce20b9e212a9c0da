#pragma once

#include "app/MusicSource.h"

#include <functional>
#include <memory>

class TDecodedSound;
struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

// One music piece played through the sound server (PulseAudio, or PipeWire
// in its place) with a buffer of two seconds that is topped up a second at a
// time. Qt's own audio output hands the server 20 ms at a time from a 20 ms
// timer, with a request from the server for each: it kept the program awake
// some fifty times a second for as long as music played. Here the server
// asks for more about once a second, and the window's thread is not woken at
// all.
class TPulseOutput {
public:
    // Called on the output's own thread, once, when the whole piece has played.
    using TEndHandler = std::function<void()>;

    static constexpr int BufferMs = 2000;
    static constexpr int RequestMs = 1000;

    // Starts playing Sound, which may still be growing. Null when there is
    // no sound server to play it (nothing is started then, and nothing is
    // spawned to have one).
    static std::unique_ptr<TPulseOutput> Start(const TPcmFormat& Format, std::shared_ptr<const TDecodedSound> Sound,
                                               TEndHandler OnEnd);
    // Stops at once; no end is told after this.
    ~TPulseOutput();
    TPulseOutput(const TPulseOutput&) = delete;
    TPulseOutput& operator=(const TPulseOutput&) = delete;

    // The sound has grown: hands the server what it asked for and did not
    // get because the decoder was behind.
    void More();

private:
    TPulseOutput(const TPcmFormat& Format, std::shared_ptr<const TDecodedSound> Sound, TEndHandler OnEnd);
    bool Connect();
    // On the output's thread, with its lock held.
    void Write(std::size_t Wanted);
    static void Written(pa_stream* Stream, std::size_t Wanted, void* Self);
    static void Drained(pa_stream* Stream, int Success, void* Self);
    static void StateChanged(void* Self);

    TPcmFormat Format;
    std::shared_ptr<const TDecodedSound> Sound;
    TEndHandler OnEnd;
    pa_threaded_mainloop* Loop = nullptr;
    pa_context* Context = nullptr;
    pa_stream* Stream = nullptr;
    qint64 Offset = 0;         // bytes handed to the server
    std::size_t Owed = 0;      // bytes the server asked for and has not had
    bool Draining = false;
};
