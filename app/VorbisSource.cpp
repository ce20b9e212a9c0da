#include "app/VorbisSource.h"

#include "app/WaveCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

namespace {

// An Ogg page: "OggS", version, flags, granule position (8), serial (4),
// sequence (4), checksum (4), segment count, then the segment table.
constexpr qint64 PageHeaderBytes = 27;
constexpr qint64 MaxPageBytes = PageHeaderBytes + 255 + 255 * 255;
constexpr int LastPageFlag = 0x04;

// libvorbisfile reads the file through these, so that it sees exactly the
// file the checks saw, by whatever name.
std::size_t ReadFile(void* Out, std::size_t Size, std::size_t Count, void* File)
{
    if (Size == 0)
        return 0;
    const qint64 got = static_cast<QFile*>(File)->read(static_cast<char*>(Out), qint64(Size * Count));
    return got < 0 ? 0 : std::size_t(got) / Size;
}

int SeekFile(void* File, ogg_int64_t Offset, int Whence)
{
    auto* file = static_cast<QFile*>(File);
    const qint64 base = Whence == SEEK_CUR ? file->pos() : Whence == SEEK_END ? file->size() : 0;
    return file->seek(base + Offset) ? 0 : -1;
}

long TellFile(void* File) { return long(static_cast<QFile*>(File)->pos()); }

constexpr ov_callbacks FileCallbacks = {ReadFile, SeekFile, nullptr, TellFile};

class TVorbisSource : public IMusicSource {
public:
    explicit TVorbisSource(std::unique_ptr<QFile> File) : File(std::move(File)) {}
    ~TVorbisSource() override
    {
        if (Opened)
            ov_clear(&Vorbis);
    }

    QString Open()
    {
        if (const QString problem = OggEndProblem(*File); !problem.isEmpty())
            return problem;
        File->seek(0);
        if (ov_open_callbacks(File.get(), &Vorbis, nullptr, 0, FileCallbacks) != 0)
            return QCoreApplication::translate("Files", "not an Ogg Vorbis file");
        Opened = true;
        const vorbis_info* info = ov_info(&Vorbis, -1);
        if (!info)
            return QCoreApplication::translate("Files", "not an Ogg Vorbis file");
        if (const QString problem = ChannelsAndRateProblem(info->channels, info->rate); !problem.isEmpty())
            return problem;
        Pcm = {info->channels, 16, int(info->rate)};
        const ogg_int64_t frames = ov_pcm_total(&Vorbis, -1);
        if (frames <= 0)
            return QCoreApplication::translate("Files", "there is no sound in the file");
        Expected = frames * Pcm.BytesPerFrame();
        return {};
    }

    TPcmFormat Format() const override { return Pcm; }
    qint64 ExpectedBytes() const override { return Expected; }

    qint64 Read(char* Out, qint64 Bytes) override
    {
        qint64 done = 0;
        while (done < Bytes) {
            int section = 0;
            const long got = ov_read(&Vorbis, Out + done, int(std::min<qint64>(Bytes - done, 1 << 20)), 0, 2, 1,
                                     &section);
            // A page lost before any was read leaves no hole to see, only
            // less sound than the last page's position announces.
            if (got == 0)
                return done == 0 && Delivered != Expected ? -1 : done;
            // A hole (a page lost to damage) or a broken link in the chain.
            if (got < 0)
                return -1;
            // A chained stream that changes its layout would play as noise.
            const vorbis_info* info = ov_info(&Vorbis, section);
            if (!info || info->channels != Pcm.Channels || info->rate != Pcm.SampleRate)
                return -1;
            done += got;
            Delivered += got;
        }
        return done;
    }

private:
    std::unique_ptr<QFile> File;
    OggVorbis_File Vorbis{};
    bool Opened = false;
    TPcmFormat Pcm;
    qint64 Expected = 0;
    qint64 Delivered = 0;
};

} // namespace

QString OggEndProblem(QIODevice& File)
{
    const qint64 size = File.size();
    const qint64 tailBytes = std::min(size, MaxPageBytes);
    if (!File.seek(size - tailBytes))
        return QCoreApplication::translate("Files", "not an Ogg Vorbis file");
    const QByteArray tail = File.read(tailBytes);
    const auto byte = [&](qint64 At) { return int(static_cast<unsigned char>(tail[At])); };
    // The last page is the one that ends exactly where the file does.
    for (qint64 at = tail.lastIndexOf("OggS"); at >= 0; at = at > 0 ? tail.lastIndexOf("OggS", at - 1) : -1) {
        if (at + PageHeaderBytes > tail.size())
            continue;
        const int segments = byte(at + 26);
        if (at + PageHeaderBytes + segments > tail.size())
            continue;
        qint64 end = at + PageHeaderBytes + segments;
        for (int s = 0; s < segments; ++s)
            end += byte(at + PageHeaderBytes + s);
        if (end != tail.size())
            continue;
        if (byte(at + 5) & LastPageFlag)
            return {};
        break;
    }
    if (!tail.contains("OggS"))
        return QCoreApplication::translate("Files", "not an Ogg Vorbis file");
    return QCoreApplication::translate("Files", "the file is cut short: its last page is missing");
}

std::unique_ptr<IMusicSource> OpenVorbisSource(std::unique_ptr<QFile> File, QString* Problem)
{
    auto source = std::make_unique<TVorbisSource>(std::move(File));
    *Problem = source->Open();
    if (!Problem->isEmpty())
        return nullptr;
    return source;
}
