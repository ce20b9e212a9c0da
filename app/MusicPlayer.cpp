#include "app/MusicPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

qint64 BytesFor(const TPcmFormat& Format, qint64 Ms) { return Format.SampleRate * Ms / 1000 * Format.BytesPerFrame(); }

} // namespace

TMusicPlayer::TMusicPlayer(QObject* Parent) : QObject(Parent) {}

TMusicPlayer::~TMusicPlayer() { Close(); }

void TMusicPlayer::SetFileName(const QString& FileName) { CurrentFile = FileName; }

QString TMusicPlayer::FileName() const { return CurrentFile; }

bool TMusicPlayer::Open(QString* Error)
{
    Close();
    const QFileInfo info(CurrentFile);
    if (!info.isFile() || !info.isReadable()) {
        if (Error)
            *Error = QCoreApplication::translate("Files", "Cannot open music file \"%1\": the file does not exist or cannot be read").arg(CurrentFile);
        return false;
    }
    QString problem;
    std::unique_ptr<IMusicSource> source = OpenMusicSource(info.absoluteFilePath(), &problem);
    if (!source) {
        if (Error)
            *Error = QCoreApplication::translate("Files", "Cannot open music file \"%1\": %2").arg(CurrentFile, problem);
        return false;
    }
    ++Generation;
    const quint64 piece = Generation;
    const qint64 lead = BytesFor(source->Format(), TPulseOutput::BufferMs);
    // Told from the decoding thread, acted on in the event loop, as a
    // window message would be, and only while this piece is still open.
    Decoder = std::make_unique<TPieceDecoder>(std::move(source), lead, [this, piece](TPieceDecoder::TEvent Event) {
        QMetaObject::invokeMethod(this, [this, piece, Event] {
            if (piece == Generation)
                DecoderEvent(Event);
        }, Qt::QueuedConnection);
    });
    return true;
}

void TMusicPlayer::Play()
{
    if (!Decoder || Playing)
        return;
    Playing = true;
    if (LeadReady)
        StartOutput();
}

void TMusicPlayer::Close()
{
    if (!Decoder)
        return;
    ++Generation;
    // The output first: it reads what the decoder has made.
    Output.reset();
    Decoder.reset();
    Playing = LeadReady = false;
}

bool TMusicPlayer::IsOpen() const { return Decoder != nullptr; }

bool TMusicPlayer::IsPlaying() const { return Playing; }

void TMusicPlayer::DecoderEvent(TPieceDecoder::TEvent Event)
{
    switch (Event) {
    case TPieceDecoder::TEvent::Lead:
        LeadReady = true;
        if (Playing)
            StartOutput();
        break;
    case TPieceDecoder::TEvent::Finished:
        // An output that ran ahead of the decoder is owed the rest.
        if (Output)
            Output->More();
        break;
    case TPieceDecoder::TEvent::Damaged:
        Failed(QCoreApplication::translate("Files", "Cannot play music file \"%1\": the sound could not be decoded").arg(CurrentFile));
        break;
    }
}

void TMusicPlayer::StartOutput()
{
    if (Output)
        return;
    const quint64 piece = Generation;
    // The end is told on the output's thread and acted on in the event loop,
    // as a window message would be, so the handler may close this player and
    // open the next piece safely.
    Output = TPulseOutput::Start(Decoder->Format(), Decoder->Sound(), [this, piece] {
        QMetaObject::invokeMethod(this, [this, piece] {
            if (piece != Generation)
                return;
            Playing = false;
            Notify();
        }, Qt::QueuedConnection);
    });
}
