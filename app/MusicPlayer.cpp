#include "app/MusicPlayer.h"

#include "app/WaveCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

TMusicPlayer::TMusicPlayer(QObject* Parent) : QObject(Parent) {}

TMusicPlayer::~TMusicPlayer() { Close(); }

void TMusicPlayer::SetFileName(const QString& FileName) { CurrentFile = FileName; }

QString TMusicPlayer::FileName() const { return CurrentFile; }

bool TMusicPlayer::Open(QString* Error)
{
    Close();
    // QSoundEffect only says asynchronously that a file failed to load; the
    // common failures are caught here so that they can be told at once.
    const QFileInfo info(CurrentFile);
    if (!info.isFile() || !info.isReadable()) {
        if (Error)
            *Error = QCoreApplication::translate("Files", "Cannot open music file \"%1\": the file does not exist or cannot be read").arg(CurrentFile);
        return false;
    }
    // A piece QSoundEffect cannot finish loading would never let go of it,
    // so whatever it cannot play is refused before it sees it.
    QFile file(CurrentFile);
    const QString problem = file.open(QIODevice::ReadOnly) ? WaveProblem(file) : file.errorString();
    file.close();
    if (!problem.isEmpty()) {
        if (Error)
            *Error = QCoreApplication::translate("Files", "Cannot open music file \"%1\": %2").arg(CurrentFile, problem);
        return false;
    }
    ++Generation;
    Effect = new QSoundEffect(this);
    connect(Effect, &QSoundEffect::playingChanged, this, &TMusicPlayer::PlayingChanged);
    connect(Effect, &QSoundEffect::statusChanged, this, &TMusicPlayer::StatusChanged);
    Effect->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    return true;
}

void TMusicPlayer::Play()
{
    if (!Effect || Effect->status() == QSoundEffect::Error)
        return;
    Started = false;
    Effect->play();
}

void TMusicPlayer::Close()
{
    if (!Effect)
        return;
    ++Generation;
    // Cut the effect off first: stopping and destroying it report
    // "not playing", which must not pass for the end of the piece.
    disconnect(Effect, nullptr, this, nullptr);
    Effect->stop();
    // This may run inside one of the effect's own signals; it goes when the
    // event loop next turns, or with this player.
    Effect->deleteLater();
    Effect = nullptr;
    Started = false;
}

bool TMusicPlayer::IsOpen() const { return Effect != nullptr; }

bool TMusicPlayer::IsPlaying() const { return Effect && Effect->isPlaying(); }

void TMusicPlayer::PlayingChanged()
{
    if (Effect->isPlaying()) {
        Started = true;
        return;
    }
    if (!Started)
        return;
    Started = false;
    // Delivered from the event loop, as a window message would be, so the
    // handler may close this player and open the next piece safely.
    const quint64 piece = Generation;
    QMetaObject::invokeMethod(this, [this, piece] {
        if (piece == Generation)
            Notify();
    }, Qt::QueuedConnection);
}

void TMusicPlayer::StatusChanged()
{
    if (Effect->status() != QSoundEffect::Error)
        return;
    const quint64 piece = Generation;
    const QString error = QCoreApplication::translate("Files", "Cannot play music file \"%1\": the sound could not be decoded").arg(CurrentFile);
    QMetaObject::invokeMethod(this, [this, piece, error] {
        if (piece == Generation)
            Failed(error);
    }, Qt::QueuedConnection);
}
