/*
 * Plays one piece of decoded sound through PulseAudio, whose threaded main loop calls back on a
 * thread of its own. Connect sets up loop, context and stream in that order and waits until the
 * last two are ready; from then on the server's requests reach Write by way of Written. Write
 * copies out what has been decoded and, once a finished sound is handed over whole, begins the
 * drain that ends in OnEnd. The loop's lock guards what the callbacks and More share.
 */
#include "app/PulseOutput.h"

#include "app/PieceDecoder.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>

namespace {

std::uint32_t BytesFor(const TPcmFormat& Format, int Ms)
{
    // Dividing before multiplying by the frame size keeps the result at whole frames: 44100 Hz for
    // 2000 ms is 88200 frames, which at 4 bytes each makes 352800 bytes.
    return std::uint32_t(qint64(Format.SampleRate) * Ms / 1000 * Format.BytesPerFrame());
}

} // namespace

TPulseOutput::TPulseOutput(const TPcmFormat& Format, std::shared_ptr<const TDecodedSound> Sound, TEndHandler OnEnd)
    : Format(Format), Sound(std::move(Sound)), OnEnd(std::move(OnEnd))
{
}

std::unique_ptr<TPulseOutput> TPulseOutput::Start(const TPcmFormat& Format, std::shared_ptr<const TDecodedSound> Sound,
                                                  TEndHandler OnEnd)
{
    std::unique_ptr<TPulseOutput> output(new TPulseOutput(Format, std::move(Sound), std::move(OnEnd)));
    if (!output->Connect())
        return nullptr;
    return output;
}

void TPulseOutput::StateChanged(void* Self)
{
    pa_threaded_mainloop_signal(static_cast<TPulseOutput*>(Self)->Loop, 0);
}

bool TPulseOutput::Connect()
{
    Loop = pa_threaded_mainloop_new();
    if (!Loop)
        return false;
    Context = pa_context_new(pa_threaded_mainloop_get_api(Loop), "Quintor");
    if (!Context)
        return false;
    pa_context_set_state_callback(Context, [](pa_context*, void* Self) { StateChanged(Self); }, this);
    // A machine without a sound server stays silent: none is started for us.
    if (pa_context_connect(Context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    // Taken before the loop's thread starts, so that no callback runs between a look at the state
    // and the wait for its change; the wait lets go of the lock while it sleeps.
    pa_threaded_mainloop_lock(Loop);
    if (pa_threaded_mainloop_start(Loop) < 0) {
        pa_threaded_mainloop_unlock(Loop);
        return false;
    }
    pa_context_state_t state;
    while ((state = pa_context_get_state(Context)) != PA_CONTEXT_READY && PA_CONTEXT_IS_GOOD(state))
        pa_threaded_mainloop_wait(Loop);
    if (state != PA_CONTEXT_READY) {
        // Unlocked first, since Start then destroys the output, and stopping the loop waits for a
        // thread that may need this lock.
        pa_threaded_mainloop_unlock(Loop);
        return false;
    }

    pa_sample_spec layout;
    layout.format = Format.BitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    layout.rate = std::uint32_t(Format.SampleRate);
    layout.channels = std::uint8_t(Format.Channels);
    Stream = pa_stream_new(Context, "Music", &layout, nullptr);
    if (!Stream) {
        pa_threaded_mainloop_unlock(Loop);
        return false;
    }
    pa_stream_set_state_callback(Stream, [](pa_stream*, void* Self) { StateChanged(Self); }, this);
    pa_stream_set_write_callback(Stream, &TPulseOutput::Written, this);
    pa_buffer_attr buffer;
    buffer.maxlength = std::uint32_t(-1);
    buffer.tlength = BytesFor(Format, BufferMs);
    // The server asks for more once a second's room is free, not every 20 ms.
    buffer.minreq = BytesFor(Format, RequestMs);
    // A piece shorter than the buffer starts as soon as it is all there.
    buffer.prebuf = Sound->Finished() ? std::min<std::uint32_t>(buffer.tlength, std::uint32_t(Sound->Size()))
                                      : std::uint32_t(-1);
    buffer.fragsize = std::uint32_t(-1);
    if (pa_stream_connect_playback(Stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        pa_threaded_mainloop_unlock(Loop);
        return false;
    }
    pa_stream_state_t streamState;
    while ((streamState = pa_stream_get_state(Stream)) != PA_STREAM_READY && PA_STREAM_IS_GOOD(streamState))
        pa_threaded_mainloop_wait(Loop);
    pa_threaded_mainloop_unlock(Loop);
    return streamState == PA_STREAM_READY;
}

TPulseOutput::~TPulseOutput()
{
    // This joins the loop's thread, so no callback runs afterwards and the rest needs no lock. A
    // thread cannot join itself: OnEnd, which runs there, must not destroy the output.
    if (Loop)
        pa_threaded_mainloop_stop(Loop);
    if (Stream) {
        pa_stream_set_write_callback(Stream, nullptr, nullptr);
        pa_stream_set_state_callback(Stream, nullptr, nullptr);
        pa_stream_disconnect(Stream);
        pa_stream_unref(Stream);
    }
    if (Context) {
        pa_context_set_state_callback(Context, nullptr, nullptr);
        pa_context_disconnect(Context);
        pa_context_unref(Context);
    }
    if (Loop)
        pa_threaded_mainloop_free(Loop);
}

void TPulseOutput::Written(pa_stream*, std::size_t Wanted, void* Self) { static_cast<TPulseOutput*>(Self)->Write(Wanted); }

void TPulseOutput::Drained(pa_stream*, int Success, void* Self)
{
    auto* output = static_cast<TPulseOutput*>(Self);
    if (Success && output->OnEnd)
        output->OnEnd();
}

void TPulseOutput::Write(std::size_t Wanted)
{
    Owed += Wanted;
    while (Owed > 0) {
        void* buffer = nullptr;
        std::size_t room = Owed;
        if (pa_stream_begin_write(Stream, &buffer, &room) < 0 || !buffer)
            return;
        const qint64 frame = Format.BytesPerFrame();
        room -= room % std::size_t(frame);
        const qint64 got = Sound->CopyOut(Offset, static_cast<char*>(buffer), qint64(room));
        if (got <= 0) {
            // The decoder is behind, or the sound is at its end. The begun buffer is given back,
            // and Owed keeps the unmet request for the next call.
            pa_stream_cancel_write(Stream);
            break;
        }
        pa_stream_write(Stream, buffer, std::size_t(got), nullptr, 0, PA_SEEK_RELATIVE);
        Offset += got;
        Owed -= std::min(Owed, std::size_t(got));
    }
    // Everything handed over: the end is when the server has played it.
    if (!Draining && Sound->Finished() && Offset >= Sound->Size()) {
        // Finished was asked before Size, so the size compared was final. The flag keeps a later
        // request from beginning a second drain, and with it a second OnEnd.
        Draining = true;
        if (pa_operation* drain = pa_stream_drain(Stream, &TPulseOutput::Drained, this))
            pa_operation_unref(drain);
    }
}

void TPulseOutput::More()
{
    pa_threaded_mainloop_lock(Loop);
    // Zero adds no request, but what is still owed is served, and the drain begins if the decoder
    // has finished since the last bytes went out.
    Write(0);
    pa_threaded_mainloop_unlock(Loop);
}
