#include "app/SoundAndMusic.h"
#include "support/SpinEvents.h"
#include "support/TestState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A drop sound whose knock lasts until the test says it is over.
class TFakeDropOutput : public IDropSoundOutput {
public:
    bool IsPlaying() const override { return Playing; }
    void Play() override
    {
        Restarts += Playing;
        Playing = true;
        ++Plays;
    }
    void KnockEnds() { Playing = false; }

    bool Playing = false;
    int Plays = 0;
    int Restarts = 0;   // starts while a knock was still sounding
};

// A music player that writes down what it is asked to do, with file names
// cut to their last part ("name 2.wav", "open", "play", "close").
class TFakeMusicPlayer : public IMusicPlayer {
public:
    void SetFileName(const QString& FileName) override
    {
        Name = FileName;
        Log.push_back("name " + QFileInfo(FileName).fileName().toStdString());
    }
    QString FileName() const override { return Name; }
    bool Open(QString* Error) override
    {
        Log.push_back("open");
        if (Unopenable.count(QFileInfo(Name).fileName())) {
            *Error = "cannot open " + Name;
            return false;
        }
        Opened = true;
        return true;
    }
    void Play() override
    {
        Log.push_back("play");
        Playing = Opened;
    }
    void Close() override
    {
        Log.push_back("close");
        Opened = Playing = false;
    }
    bool IsOpen() const override { return Opened; }
    bool IsPlaying() const override { return Playing; }

    // The piece comes to its end by itself.
    void PieceEnds()
    {
        Playing = false;
        Notify();
    }
    void DecodingFails() { Failed("cannot decode " + Name); }

    // The number of the piece most recently chosen, 1 ... 3.
    int Piece() const { return QFileInfo(Name).baseName().toInt(); }
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

    QString Name;
    bool Opened = false, Playing = false;
    std::set<QString> Unopenable;
    std::vector<std::string> Log;
};

using TLog = std::vector<std::string>;

// With no WAVE file of the player's own in the data folder, the stored piece.
std::string NameEntry(int Piece) { return "name " + std::to_string(Piece) + ".ogg"; }

class SoundAndMusicFake : public ::testing::Test {
protected:
    SoundAndMusicFake()
    {
        InitTestState(State, &Host, 777);
        State.DataDir = "/nowhere/Data/";
        auto output = std::make_unique<TFakeDropOutput>();
        DropOutput = output.get();
        Drop = std::make_unique<TDropSound>(std::move(output));
        Control = std::make_unique<TSoundAndMusic>(State.Options, State.Random, State.DataDir, Music, *Drop,
                                                   [this](const QString& Error) { Errors << Error; });
    }

    TRecordingHost Host;
    TGameState State;
    TFakeMusicPlayer Music;
    TFakeDropOutput* DropOutput = nullptr;
    std::unique_ptr<TDropSound> Drop;
    QStringList Errors;
    std::unique_ptr<TSoundAndMusic> Control;
};

// Drop sound ------------------------------------------------------------

struct TDropCase {
    const char* Description;
    bool SoundOn;
    std::string Events;   // 'r': a floor contact asks for the sound; 'e': the knock ends
    int Plays;
};

TEST_F(SoundAndMusicFake, DropSoundPlaysOneKnockAtATimeAndNoneWhenOff)
{
    const TDropCase cases[] = {
        {"five dice landing together", true, "rrrrr", 1},
        {"one die rolling on the floor", true, "rrrerrrerr", 3},
        {"contacts after each knock ends", true, "rerere", 3},
        {"sound switched off", false, "rrerr", 0},
    };
    for (const TDropCase& drop : cases) {
        SCOPED_TRACE(drop.Description);
        *DropOutput = TFakeDropOutput();
        State.Options.SoundOn = drop.SoundOn;
        for (const char event : drop.Events) {
            if (event == 'r')
                Control->PlayDropSound();
            else
                DropOutput->KnockEnds();
        }
        EXPECT_EQ(DropOutput->Plays, drop.Plays);
        EXPECT_EQ(DropOutput->Restarts, 0) << "a sounding knock is never started over";
    }
}

TEST_F(SoundAndMusicFake, SwitchingSoundOffLeavesTheKnockAndTheMusicAlone)
{
    Control->StartMusic();
    Control->PlayDropSound();
    Music.TakeLog();

    Control->SoundBtnClick(false);
    EXPECT_FALSE(State.Options.SoundOn);
    EXPECT_TRUE(DropOutput->Playing) << "the sounding knock is not cut off";
    EXPECT_TRUE(Music.TakeLog().empty());
    EXPECT_TRUE(Music.IsPlaying());
    EXPECT_TRUE(State.Options.MusicOn);

    DropOutput->KnockEnds();
    Control->PlayDropSound();
    EXPECT_EQ(DropOutput->Plays, 1);

    Control->SoundBtnClick(true);
    Control->PlayDropSound();
    EXPECT_EQ(DropOutput->Plays, 2);
}

TEST_F(SoundAndMusicFake, SwitchingMusicOffLeavesTheDropSoundAlone)
{
    Control->StartMusic();
    Control->PlayDropSound();
    Control->MusicBtnClick(false);
    EXPECT_TRUE(State.Options.SoundOn);
    EXPECT_TRUE(DropOutput->Playing);
    DropOutput->KnockEnds();
    Control->PlayDropSound();
    EXPECT_EQ(DropOutput->Plays, 2);
}

// Music ------------------------------------------------------------------

TEST_F(SoundAndMusicFake, StartUpWithMusicOnPlaysARandomPiece)
{
    Control->StartMusic();
    const int piece = Music.Piece();
    ASSERT_GE(piece, 1);
    ASSERT_LE(piece, 3);
    EXPECT_EQ(Music.TakeLog(), (TLog{NameEntry(piece), "open", "play"}));
    EXPECT_EQ(Music.FileName(), "/nowhere/Data/" + QString::number(piece) + ".ogg");
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(SoundAndMusicFake, StartUpWithMusicOffChoosesAPieceButOpensNothing)
{
    State.Options.MusicOn = false;
    Control->StartMusic();
    const TLog log = Music.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], NameEntry(Music.Piece()));
    EXPECT_FALSE(Music.IsOpen());
}

TEST_F(SoundAndMusicFake, PiecesComeFromTheGamesRandomSourceAndAllThreeOccur)
{
    std::set<int> seen;
    std::vector<int> first, replay;
    for (std::vector<int>* run : {&first, &replay}) {
        InitTestState(State, &Host, 4242);
        State.DataDir = "/nowhere/Data/";
        Control->StartMusic();
        run->push_back(Music.Piece());
        for (int end = 0; end < 30; ++end) {
            Music.PieceEnds();
            run->push_back(Music.Piece());
        }
    }
    EXPECT_EQ(first, replay) << "a seeded source replays the same pieces";
    seen.insert(first.begin(), first.end());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST_F(SoundAndMusicFake, EndOfAPieceClosesItAndPlaysAFreshChoice)
{
    Control->StartMusic();
    Music.TakeLog();
    Music.PieceEnds();
    EXPECT_EQ(Music.TakeLog(), (TLog{"close", NameEntry(Music.Piece()), "open", "play"}));
    EXPECT_TRUE(Music.IsPlaying());
}

TEST_F(SoundAndMusicFake, MusicOffStopsAtOnceAndOnRestartsWithANewChoice)
{
    Control->StartMusic();
    Music.TakeLog();

    Control->MusicBtnClick(false);
    EXPECT_FALSE(State.Options.MusicOn);
    EXPECT_EQ(Music.TakeLog(), (TLog{"close", NameEntry(Music.Piece())}));
    EXPECT_FALSE(Music.IsOpen());

    Control->MusicBtnClick(true);
    EXPECT_TRUE(State.Options.MusicOn);
    // A piece chosen anew and played from its start, not the interrupted one resumed.
    EXPECT_EQ(Music.TakeLog(), (TLog{"close", NameEntry(Music.Piece()), "open", "play"}));
    EXPECT_TRUE(Music.IsPlaying());
    EXPECT_TRUE(Errors.isEmpty());
}

TEST_F(SoundAndMusicFake, MissingPieceIsReportedOnceAndTheMusicStaysStopped)
{
    Music.Unopenable = {"1.ogg", "2.ogg", "3.ogg"};
    Control->StartMusic();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(Music.FileName())) << Errors[0].toStdString();
    EXPECT_FALSE(Music.IsOpen());
    EXPECT_FALSE(Music.IsPlaying());
    EXPECT_TRUE(State.Options.MusicOn) << "the switch stays as the player set it";

    // Turning the switch on again tries again, once.
    Control->MusicBtnClick(true);
    EXPECT_EQ(Errors.size(), 2);

    Music.Unopenable.clear();
    Control->MusicBtnClick(true);
    EXPECT_TRUE(Music.IsPlaying());
    EXPECT_EQ(Errors.size(), 2);
}

TEST_F(SoundAndMusicFake, NextPieceMissingStopsTheMusicWithOneReport)
{
    Control->StartMusic();
    Music.Unopenable = {"1.ogg", "2.ogg", "3.ogg"};
    Music.TakeLog();
    Music.PieceEnds();
    EXPECT_EQ(Errors.size(), 1);
    const TLog log = Music.TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "open"), 1) << "no second attempt on its own";
    EXPECT_FALSE(Music.IsOpen());
}

TEST_F(SoundAndMusicFake, PieceThatCannotBeDecodedIsReportedOnceAndNotFollowed)
{
    Control->StartMusic();
    Music.TakeLog();
    Music.DecodingFails();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains("cannot decode"));
    EXPECT_EQ(Music.TakeLog(), (TLog{"close"}));
    EXPECT_FALSE(Music.IsOpen());
}

// Real playback -----------------------------------------------------------
// These go through the real player. The machine may have no audio output, so
// they check only what holds either way: nothing crashes, failures arrive
// once, and the player's state matches what was asked of it.

QString BuiltDataDir() { return QCoreApplication::applicationDirPath() + "/Data/"; }

class RealAudio : public ::testing::Test {
protected:
    RealAudio()
    {
        InitTestState(State, &Host, 99);
        State.DataDir = BuiltDataDir();
        Control = std::make_unique<TSoundAndMusic>(State.Options, State.Random, State.DataDir, Player, Drop,
                                                   [this](const QString& Error) { Errors << Error; });
    }
    // Qt's sample cache abandons a sound it is still loading when the process
    // ends, and its reply objects then show as leaks; a test that ends within
    // milliseconds would otherwise leave the built-in drop sound half loaded.
    ~RealAudio() override
    {
        auto& output = static_cast<TQtDropSoundOutput&>(Drop.Output());
        SpinUntil([&] { return output.Status() != QSoundEffect::Loading; }, 5000);
    }

    TRecordingHost Host;
    TGameState State;
    TMusicPlayer Player;
    TDropSound Drop;
    QStringList Errors;
    std::unique_ptr<TSoundAndMusic> Control;
};

TEST_F(RealAudio, GeneratedMusicPlaysSwitchesOffAndOnWithoutComplaint)
{
    for (int piece = 1; piece <= TSoundAndMusic::PieceCount; ++piece)
        ASSERT_TRUE(QFile::exists(BuiltDataDir() + QString::number(piece) + ".ogg")) << "piece " << piece;

    Control->StartMusic();
    EXPECT_TRUE(Player.IsOpen());
    EXPECT_TRUE(Player.IsPlaying());
    Spin(300);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    // With an audio output a short piece may have ended meanwhile; the next
    // one is then open in its place.
    EXPECT_TRUE(Player.IsOpen());

    Control->MusicBtnClick(false);
    EXPECT_FALSE(Player.IsOpen());
    EXPECT_FALSE(Player.IsPlaying());
    Spin(100);
    EXPECT_FALSE(Player.IsOpen()) << "stopping is not taken for the end of a piece";

    Control->MusicBtnClick(true);
    EXPECT_TRUE(Player.IsPlaying());
    Spin(100);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join('\n').toStdString();
    Control->CloseMusic();
    EXPECT_FALSE(Player.IsOpen());
}

TEST_F(RealAudio, MusicOffAtStartUpChoosesAFileAndOpensNone)
{
    State.Options.MusicOn = false;
    Control->StartMusic();
    EXPECT_TRUE(Player.FileName().startsWith(BuiltDataDir()));
    EXPECT_TRUE(Player.FileName().endsWith(".ogg"));
    EXPECT_FALSE(Player.IsOpen());
}

TEST_F(RealAudio, BadMusicFilesAreReportedOnceEach)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString& Name, const QByteArray& Bytes) {
        QFile file(dir.filePath(Name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Bytes);
    };
    write("text.wav", "this is not a sound at all");
    // A WAVE header followed by nonsense: refused before the sound effect,
    // which would wait for ever for the bytes its size announces.
    write("broken.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEjunkjunkjunkjunk", 28));

    struct TCase {
        const char* File;
        bool Opens;
    } const cases[] = {{"missing.wav", false}, {"text.wav", false}, {"broken.wav", false}};
    for (const TCase& bad : cases) {
        SCOPED_TRACE(bad.File);
        TMusicPlayer player;
        QStringList failures;
        player.SetHandlers([] {}, [&](const QString& Error) { failures << Error; });
        player.SetFileName(dir.filePath(bad.File));
        QString error;
        EXPECT_EQ(player.Open(&error), bad.Opens) << error.toStdString();
        if (!bad.Opens) {
            EXPECT_TRUE(error.contains(bad.File)) << error.toStdString();
            EXPECT_FALSE(player.IsOpen());
            continue;
        }
        player.Play();
        EXPECT_TRUE(SpinUntil([&] { return !failures.isEmpty(); }, 5000));
        Spin(50);
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures[0].contains(bad.File));
    }

    // Through the music logic: reported once, then silence.
    State.DataDir = dir.path() + "/";
    write("1.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEjunkjunkjunkjunk", 28));
    QFile::copy(dir.filePath("1.wav"), dir.filePath("2.wav"));
    QFile::copy(dir.filePath("1.wav"), dir.filePath("3.wav"));
    Control->StartMusic();
    SpinUntil([&] { return !Errors.isEmpty(); }, 5000);
    Spin(50);
    EXPECT_EQ(Errors.size(), 1);
    EXPECT_FALSE(Player.IsOpen());
}

// A mono 16-bit WAVE file of Samples samples of a quiet tone.
QByteArray ShortWave(int Samples)
{
    constexpr quint32 rate = 44100;
    QByteArray data;
    for (int i = 0; i < Samples; ++i) {
        const qint16 sample = qint16((i % 100) * 40 - 2000);
        data.append(char(sample & 0xFF)).append(char((sample >> 8) & 0xFF));
    }
    const auto u32 = [](quint32 v) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    const auto u16 = [](quint16 v) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(v, bytes.data());
        return bytes;
    };
    return "RIFF" + u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2)
         + u16(16) + "data" + u32(data.size()) + data;
}

class TCountingMusicPlayer : public TMusicPlayer {
public:
    bool Open(QString* Error) override
    {
        ++Opens;
        return TMusicPlayer::Open(Error);
    }
    int Opens = 0;
};

TEST(RealMusicEnd, ShortPiecesFollowOneAnotherWhenThereIsAnAudioOutput)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "no audio output: a piece never ends, the music is silent";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char* name : {"1.wav", "2.wav", "3.wav"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ShortWave(2205));   // 50 ms
    }
    TRecordingHost host;
    TGameState state;
    InitTestState(state, &host, 5);
    state.DataDir = dir.path() + "/";
    TCountingMusicPlayer player;
    TDropSound drop;
    QStringList errors;
    TSoundAndMusic sounds(state.Options, state.Random, state.DataDir, player, drop, [&](const QString& Error) { errors << Error; });

    sounds.StartMusic();
    EXPECT_TRUE(SpinUntil([&] { return player.Opens >= 4; }, 10000)) << "pieces opened: " << player.Opens;
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();

    sounds.MusicBtnClick(false);
    const int opens = player.Opens;
    Spin(300);
    EXPECT_EQ(player.Opens, opens) << "no piece follows once the music is off";
    EXPECT_FALSE(player.IsOpen());
}

TEST_F(RealAudio, BuiltInDropSoundLoadsAndPlaysOneKnockAtATime)
{
    ASSERT_TRUE(QFile::exists(":/sounds/drop.wav")) << "the drop sound is built into the program";
    auto& output = static_cast<TQtDropSoundOutput&>(Drop.Output());
    ASSERT_TRUE(SpinUntil([&] { return output.Status() != QSoundEffect::Loading; }, 5000));
    EXPECT_EQ(output.Status(), QSoundEffect::Ready);

    Drop.PlayDropSound(true);
    EXPECT_TRUE(output.IsPlaying());
    for (int contact = 0; contact < 10; ++contact)
        Drop.PlayDropSound(true);
    Drop.PlayDropSound(false);
    Spin(200);
    EXPECT_EQ(output.Status(), QSoundEffect::Ready);
}

TEST_F(RealAudio, MissingDropSoundIsSilentAndQuiet)
{
    TDropSound drop(std::make_unique<TQtDropSoundOutput>(QUrl("qrc:/sounds/no-such.wav")));
    auto& output = static_cast<TQtDropSoundOutput&>(drop.Output());
    SpinUntil([&] { return output.Status() != QSoundEffect::Loading; }, 5000);
    EXPECT_EQ(output.Status(), QSoundEffect::Error);
    drop.PlayDropSound(true);
    drop.PlayDropSound(true);
    EXPECT_FALSE(output.IsPlaying());
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
