#pragma once

#include "app/MusicPlayer.h"
#include "app/SoundPlayer.h"

#include <QString>
#include <functional>

struct TOptions;
class TRandomSource;

// The file of music piece Piece (1 ... 3) in DataDir: a player's own
// "1.wav", "2.wav" or "3.wav" when there is one, otherwise the game's own
// piece, stored compressed as "1.ogg", "2.ogg" or "3.ogg".
QString MusicPieceFile(const QString& DataDir, int Piece);

// The two sound sources and their switches: the drop sound at floor
// contacts (SoundOn) and the background music (MusicOn), a random one of the
// three pieces in the data folder, one after another (see MusicPieceFile).
// The two are independent: neither switch touches the other source.
class TSoundAndMusic {
public:
    using TErrorHandler = std::function<void(const QString& Error)>;

    // Keeps the switches in Options (SoundOn, MusicOn), chooses pieces with
    // Random and finds them in the data folder DataDir; all three are read
    // as they are at each use. OnError receives, once per failure, the reason
    // a piece could not be played; the music is then left stopped until the
    // music switch is turned on again.
    TSoundAndMusic(TOptions& Options, TRandomSource& Random, const QString& DataDir, IMusicPlayer& Music,
                   TDropSound& Drop, TErrorHandler OnError);
    // Detaches from the player, whose late notifications must not reach a
    // destroyed object.
    ~TSoundAndMusic();
    TSoundAndMusic(const TSoundAndMusic&) = delete;
    TSoundAndMusic& operator=(const TSoundAndMusic&) = delete;

    // Start-up: chooses the first piece (even with the music off, when no
    // file is opened) and plays it if the music is on.
    void StartMusic();
    // The end of a piece: the next one, chosen afresh (it may be the same).
    void MusicPlayerNotify();
    // The music check box, after it has changed: off stops at once, on
    // starts a newly chosen piece from its beginning.
    void MusicBtnClick(bool Down);
    // The sound check box. A knock that is sounding is not cut off.
    void SoundBtnClick(bool Down);
    // A die touched the floor.
    void PlayDropSound();
    // Exit: stops the music without choosing another piece.
    void CloseMusic();

    static constexpr int PieceCount = 3;

private:
    void ChoosePiece();
    void OpenAndPlay();
    void PieceFailed(const QString& Error);

    TOptions& Options;
    TRandomSource& Random;
    const QString& DataDir;
    IMusicPlayer& Music;
    TDropSound& Drop;
    TErrorHandler OnError;
};
