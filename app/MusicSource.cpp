#include "app/MusicSource.h"

#include "app/VorbisSource.h"
#include "app/WaveCheck.h"

#include <QFile>

#include <algorithm>

namespace {

// A WAVE file's sound is its data chunk as it stands.
class TWaveSource : public IMusicSource {
public:
    TWaveSource(std::unique_ptr<QFile> File, const TWaveLayout& Layout)
        : File(std::move(File)), Layout(Layout), Left(Layout.DataBytes)
    {
        this->File->seek(Layout.DataOffset);
    }
    TPcmFormat Format() const override { return {Layout.Channels, Layout.BitsPerSample, Layout.SampleRate}; }
    qint64 ExpectedBytes() const override { return Layout.DataBytes; }
    qint64 Read(char* Out, qint64 Bytes) override
    {
        const qint64 frame = Format().BytesPerFrame();
        const qint64 wanted = std::min(Left, Bytes - Bytes % frame);
        if (wanted <= 0)
            return 0;
        const qint64 got = File->read(Out, wanted);
        // The check saw the whole chunk within the file: a short read means
        // the file changed or the disc failed since.
        if (got != wanted)
            return -1;
        Left -= got;
        return got;
    }

private:
    std::unique_ptr<QFile> File;
    TWaveLayout Layout;
    qint64 Left;
};

} // namespace

std::unique_ptr<IMusicSource> OpenMusicSource(const QString& Path, QString* Problem)
{
    auto file = std::make_unique<QFile>(Path);
    if (!file->open(QIODevice::ReadOnly)) {
        *Problem = file->errorString();
        return nullptr;
    }
    if (Path.endsWith(QLatin1String(".ogg"), Qt::CaseInsensitive))
        return OpenVorbisSource(std::move(file), Problem);
    TWaveLayout layout;
    *Problem = WaveProblem(*file, &layout);
    if (!Problem->isEmpty())
        return nullptr;
    return std::make_unique<TWaveSource>(std::move(file), layout);
}
