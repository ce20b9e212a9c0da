/*
 * Turns interleaved float samples into the bytes of an Ogg Vorbis stream held in memory.
 * EncodeVorbis sets up a TEncoder, puts out the three header packets, then feeds the sound in
 * short runs of frames. After each run Drain carries finished blocks through the bitrate manager
 * into packets and pages, which AppendPage adds to the result. A write of zero frames ends the
 * stream, so it has to come after the last samples and before the final flush.
 */
#include "Vorbis.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace Art {

namespace {

// Frames handed to the encoder at a time; its own blocks are at most 2048.
constexpr int FramesPerWrite = 1024;

void AppendPage(QByteArray& Out, const ogg_page& Page)
{
    Out.append(reinterpret_cast<const char*>(Page.header), Page.header_len);
    Out.append(reinterpret_cast<const char*>(Page.body), Page.body_len);
}

// The encoder's state, torn down in reverse order whatever happens.
struct TEncoder {
    vorbis_info Info;
    vorbis_comment Comment;
    vorbis_dsp_state Dsp;
    vorbis_block Block;
    ogg_stream_state Stream;
    // True only once all five states above are initialised; EncodeVorbis tests it before using any
    // of them.
    bool Ready = false;

    TEncoder(int Channels, int SampleRate, float Quality, std::uint32_t Serial)
    {
        vorbis_info_init(&Info);
        if (vorbis_encode_init_vbr(&Info, Channels, SampleRate, Quality) != 0)
            return;
        vorbis_comment_init(&Comment);
        vorbis_analysis_init(&Dsp, &Info);
        vorbis_block_init(&Dsp, &Block);
        ogg_stream_init(&Stream, int(Serial));
        Ready = true;
    }
    ~TEncoder()
    {
        // After a refused format only Info has been initialised, so only Info is cleared. It goes
        // last because Dsp keeps a pointer to it.
        if (Ready) {
            ogg_stream_clear(&Stream);
            vorbis_block_clear(&Block);
            vorbis_dsp_clear(&Dsp);
            vorbis_comment_clear(&Comment);
        }
        vorbis_info_clear(&Info);
    }
    // A copy would clear the same library allocations a second time.
    TEncoder(const TEncoder&) = delete;
    TEncoder& operator=(const TEncoder&) = delete;

    // Moves whatever the analysis has finished into pages.
    void Drain(QByteArray& Out)
    {
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&Dsp, &Block) == 1) {
            vorbis_analysis(&Block, nullptr);
            vorbis_bitrate_addblock(&Block);
            while (vorbis_bitrate_flushpacket(&Dsp, &packet) == 1) {
                ogg_stream_packetin(&Stream, &packet);
                // This yields a page only once enough data has gathered; the rest waits in Stream
                // for a later packet or the final flush.
                while (ogg_stream_pageout(&Stream, &page) != 0)
                    AppendPage(Out, page);
            }
        }
    }
};

} // namespace

QByteArray EncodeVorbis(const std::vector<float>& Samples, int Channels, int SampleRate, float Quality,
                        std::uint32_t Serial)
{
    TEncoder e(Channels, SampleRate, Quality, Serial);
    if (!e.Ready || Channels < 1)
        return {};
    QByteArray out;
    ogg_packet identification, comment, codebooks;
    vorbis_analysis_headerout(&e.Dsp, &e.Comment, &identification, &comment, &codebooks);
    ogg_stream_packetin(&e.Stream, &identification);
    ogg_stream_packetin(&e.Stream, &comment);
    ogg_stream_packetin(&e.Stream, &codebooks);
    // The headers stand on pages of their own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&e.Stream, &page) != 0)
        AppendPage(out, page);

    // An incomplete last frame is dropped: 5 samples in 2 channels make 2 frames.
    const std::size_t frames = Samples.size() / std::size_t(Channels);
    for (std::size_t at = 0; at < frames; at += FramesPerWrite) {
        const int count = int(std::min<std::size_t>(FramesPerWrite, frames - at));
        // The library owns this buffer and keeps one array per channel, so the samples are
        // separated here. In stereo, at = 1024, i = 1, c = 1 reads Samples[2051].
        float** buffer = vorbis_analysis_buffer(&e.Dsp, count);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < Channels; ++c)
                buffer[c][i] = Samples[(at + std::size_t(i)) * std::size_t(Channels) + std::size_t(c)];
        vorbis_analysis_wrote(&e.Dsp, count);
        e.Drain(out);
    }
    // The end of the sound: the last packets, the last page marked as such.
    vorbis_analysis_wrote(&e.Dsp, 0);
    e.Drain(out);
    while (ogg_stream_flush(&e.Stream, &page) != 0)
        AppendPage(out, page);
    return out;
}

} // namespace Art
