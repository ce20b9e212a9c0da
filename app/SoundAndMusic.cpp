#include "app/SoundAndMusic.h"

#include "game/Options.h"
#include "game/RandomSource.h"

#include <QFileInfo>

TSoundAndMusic::TSoundAndMusic(TOptions& Options, TRandomSource& Random, const QString& DataDir, IMusicPlayer& Music,
                               TDropSound& Drop, TErrorHandler OnError)
    : Options(Options), Random(Random), DataDir(DataDir), Music(Music), Drop(Drop), OnError(std::move(OnError))
{
    Music.SetHandlers([this] { MusicPlayerNotify(); },
                      [this](const QString& Error) { PieceFailed(Error); });
}

TSoundAndMusic::~TSoundAndMusic() { Music.SetHandlers({}, {}); }

QString MusicPieceFile(const QString& DataDir, int Piece)
{
    const QString own = DataDir + QString::number(Piece) + QStringLiteral(".wav");
    if (QFileInfo::exists(own))
        return own;
    return DataDir + QString::number(Piece) + QStringLiteral(".ogg");
}

void TSoundAndMusic::ChoosePiece()
{
    Random.Reseed();
    Music.SetFileName(MusicPieceFile(DataDir, Random.r(PieceCount) + 1));
}

void TSoundAndMusic::OpenAndPlay()
{
    QString error;
    if (!Music.Open(&error)) {
        PieceFailed(error);
        return;
    }
    Music.Play();
}

void TSoundAndMusic::PieceFailed(const QString& Error)
{
    // Not on to the next piece: with a damaged data folder that would
    // report one failure after another. The switch tries again.
    Music.Close();
    if (OnError)
        OnError(Error);
}

void TSoundAndMusic::StartMusic()
{
    ChoosePiece();
    if (Options.MusicOn)
        OpenAndPlay();
}

void TSoundAndMusic::MusicPlayerNotify()
{
    Music.Close();
    ChoosePiece();
    if (Options.MusicOn)
        OpenAndPlay();
}

void TSoundAndMusic::MusicBtnClick(bool Down)
{
    Options.MusicOn = Down;
    MusicPlayerNotify();
}

void TSoundAndMusic::SoundBtnClick(bool Down) { Options.SoundOn = Down; }

void TSoundAndMusic::PlayDropSound() { Drop.PlayDropSound(Options.SoundOn); }

void TSoundAndMusic::CloseMusic() { Music.Close(); }
