#include "app/PieceDecoder.h"

#include <algorithm>
#include <cstring>

namespace {

// Decoded in pieces of this size, so that a stop is noticed within a
// fraction of a millisecond.
constexpr qint64 ChunkBytes = 64 * 1024;

} // namespace

TDecodedSound::TDecodedSound(qint64 Reserve) { Bytes.reserve(Reserve); }

void TDecodedSound::Append(const char* Data, qint64 Count)
{
    std::lock_guard lock(Mutex);
    Bytes.append(Data, Count);
}

void TDecodedSound::Finish()
{
    std::lock_guard lock(Mutex);
    Done = true;
}

qint64 TDecodedSound::CopyOut(qint64 Offset, char* Out, qint64 Count) const
{
    std::lock_guard lock(Mutex);
    const qint64 n = std::clamp<qint64>(Bytes.size() - Offset, 0, Count);
    if (n > 0)
        std::memcpy(Out, Bytes.constData() + Offset, std::size_t(n));
    return n;
}

qint64 TDecodedSound::Size() const
{
    std::lock_guard lock(Mutex);
    return Bytes.size();
}

bool TDecodedSound::Finished() const
{
    std::lock_guard lock(Mutex);
    return Done;
}

TPieceDecoder::TPieceDecoder(std::unique_ptr<IMusicSource> Source, qint64 LeadBytes, TEventHandler OnEvent)
    : Source(std::move(Source)), Pcm(this->Source->Format()),
      // A file's announced length is a hint only: a damaged one may lie, so
      // no more than six minutes of CD sound are set aside on its word.
      Decoded(std::make_shared<TDecodedSound>(std::min<qint64>(this->Source->ExpectedBytes(), 64 << 20))),
      Worker([this, LeadBytes, OnEvent = std::move(OnEvent)](std::stop_token Stop) { Run(Stop, LeadBytes, OnEvent); })
{
}

TPieceDecoder::~TPieceDecoder()
{
    Worker.request_stop();
    if (Worker.joinable())
        Worker.join();
}

void TPieceDecoder::Run(std::stop_token Stop, qint64 LeadBytes, const TEventHandler& OnEvent)
{
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    bool leadTold = false;
    while (!Stop.stop_requested()) {
        const qint64 got = Source->Read(chunk.data(), ChunkBytes);
        if (got < 0) {
            Decoded->Finish();
            OnEvent(TEvent::Damaged);
            return;
        }
        if (got == 0) {
            Decoded->Finish();
            if (!leadTold)
                OnEvent(TEvent::Lead);
            OnEvent(TEvent::Finished);
            return;
        }
        Decoded->Append(chunk.constData(), got);
        if (!leadTold && Decoded->Size() >= LeadBytes) {
            leadTold = true;
            OnEvent(TEvent::Lead);
        }
    }
}
