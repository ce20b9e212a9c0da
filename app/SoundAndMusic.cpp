#include "app/SoundAndMusic.h"

#include "rules/GameState.h"

TSoundAndMusic::TSoundAndMusic(TGameState& State, IMusicPlayer& Music, TDropSound& Drop, TErrorHandler OnError)
    : State(State), Music(Music), Drop(Drop), OnError(std::move(OnError))
{
    Music.SetHandlers([this] { MusicPlayerNotify(); },
                      [this](const QString& Error) { PieceFailed(Error); });
}

TSoundAndMusic::~TSoundAndMusic() { Music.SetHandlers({}, {}); }

void TSoundAndMusic::ChoosePiece()
{
    State.Random.Reseed();
    const int piece = State.Random.r(PieceCount) + 1;
    Music.SetFileName(State.DataDir + QString::number(piece) + QStringLiteral(".wav"));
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
    if (State.Options.MusicOn)
        OpenAndPlay();
}

void TSoundAndMusic::MusicPlayerNotify()
{
    Music.Close();
    ChoosePiece();
    if (State.Options.MusicOn)
        OpenAndPlay();
}

void TSoundAndMusic::MusicBtnClick(bool Down)
{
    State.Options.MusicOn = Down;
    MusicPlayerNotify();
}

void TSoundAndMusic::SoundBtnClick(bool Down) { State.Options.SoundOn = Down; }

void TSoundAndMusic::PlayDropSound() { Drop.PlayDropSound(State.Options.SoundOn); }

void TSoundAndMusic::CloseMusic() { Music.Close(); }
