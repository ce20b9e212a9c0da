// The music as the game stores and plays it: each stored piece decoded and
// held against a fresh render of the generator's score, damaged pieces
// reported once while the game goes on, and a player's own WAVE files
// played in place of the stored pieces.

#include "app/MusicPlayer.h"
#include "app/MusicSource.h"
#include "app/SoundAndMusic.h"
#include "support/SpinEvents.h"
#include "support/TestState.h"

#include "Music.h"
#include "Vorbis.h"
#include "Wave.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

namespace {

QString BuiltDataDir() { return QCoreApplication::applicationDirPath() + "/Data/"; }

struct TDecoded {
    TPcmFormat Format;
    std::vector<qint16> Samples;   // interleaved
};

// The whole of a music file, decoded as the player decodes it.
std::optional<TDecoded> DecodeAll(const QString& Path, QString* Problem)
{
    std::unique_ptr<IMusicSource> source = OpenMusicSource(Path, Problem);
    if (!source)
        return std::nullopt;
    TDecoded decoded{source->Format(), {}};
    std::vector<char> chunk(1 << 16);
    for (;;) {
        const qint64 got = source->Read(chunk.data(), qint64(chunk.size()));
        if (got < 0) {
            *Problem = "damaged part-way";
            return std::nullopt;
        }
        if (got == 0)
            return decoded;
        const auto* samples = reinterpret_cast<const qint16*>(chunk.data());
        decoded.Samples.insert(decoded.Samples.end(), samples, samples + got / 2);
    }
}

// How far a decoded piece lies from the render it was made from: the
// render's power over the power of the difference, in dB, over the frames
// both have.
double SignalToErrorDb(const std::vector<qint16>& Decoded, const std::vector<float>& Render)
{
    double signal = 0, error = 0;
    for (std::size_t i = 0; i < std::min(Decoded.size(), Render.size()); ++i) {
        const double want = Render[i] * 32767.0;
        signal += want * want;
        error += (Decoded[i] - want) * (Decoded[i] - want);
    }
    return 10 * std::log10(signal / std::max(error, 1.0));
}

// Vorbis keeps the sound, not the waveform: at the stored quality the pieces
// come back 25 to 28 dB above their error. A wrong piece, or the right one at
// another rate, lies near 0 dB or below.
constexpr double MinSignalToErrorDb = 12;

// Empty when Decoded is the render Render of RenderRate stereo frames within
// the codec's error; otherwise what is wrong.
std::string Mismatch(const TDecoded& Decoded, const std::vector<float>& Render, int RenderRate)
{
    if (Decoded.Format.SampleRate != RenderRate)
        return "sample rate " + std::to_string(Decoded.Format.SampleRate) + ", not " + std::to_string(RenderRate);
    if (Decoded.Format.Channels != 2)
        return std::to_string(Decoded.Format.Channels) + " channels, not 2";
    if (Decoded.Samples.size() != Render.size())
        return std::to_string(Decoded.Samples.size() / 2) + " frames, not " + std::to_string(Render.size() / 2);
    const double db = SignalToErrorDb(Decoded.Samples, Render);
    if (db < MinSignalToErrorDb)
        return "signal to error " + std::to_string(db) + " dB";
    return {};
}

// The renders take a while; each is made once.
const std::vector<float>& Render(int Piece)
{
    static std::vector<float> renders[3];
    if (renders[Piece - 1].empty())
        renders[Piece - 1] = Art::ComposePiece(Piece);
    return renders[Piece - 1];
}

class StoredPiece : public ::testing::TestWithParam<int> {};

TEST_P(StoredPiece, DecodesToTheGeneratorsRenderWithinTheCodecsError)
{
    QString problem;
    const auto decoded = DecodeAll(BuiltDataDir() + QString("%1.ogg").arg(GetParam()), &problem);
    ASSERT_TRUE(decoded) << problem.toStdString();
    EXPECT_EQ(Mismatch(*decoded, Render(GetParam()), Art::MusicRate), "");
    EXPECT_GT(SignalToErrorDb(decoded->Samples, Render(GetParam())), MinSignalToErrorDb);
}

INSTANTIATE_TEST_SUITE_P(DataFolder, StoredPiece, ::testing::Values(1, 2, 3));

// The comparison itself tells a wrong piece and a wrong rate from the right
// one: each of these is a way the stored music could go wrong.
TEST(RenderComparison, RefusesAnotherPieceAndTheRightPieceAtAnotherRate)
{
    QString problem;
    const auto first = DecodeAll(BuiltDataDir() + "1.ogg", &problem);
    ASSERT_TRUE(first) << problem.toStdString();

    // Piece 2 in the place of piece 1: cut to the same length, it still
    // lies far off.
    std::vector<float> other = Render(2);
    other.resize(Render(1).size(), 0.0f);
    EXPECT_LT(SignalToErrorDb(first->Samples, other), MinSignalToErrorDb);
    EXPECT_NE(Mismatch(*first, other, Art::MusicRate), "");

    // Piece 1 stored as though it were 44100 frames a second: its header
    // says so.
    const std::vector<float> opening(Render(1).begin(), Render(1).begin() + 2 * 10 * Art::MusicRate);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fast = dir.filePath("fast.ogg");
    ASSERT_TRUE(Art::WriteFile(fast, Art::EncodeVorbis(opening, 2, 2 * Art::MusicRate, Art::MusicQuality, 1)));
    const auto wrongHeader = DecodeAll(fast, &problem);
    ASSERT_TRUE(wrongHeader) << problem.toStdString();
    EXPECT_NE(Mismatch(*wrongHeader, opening, Art::MusicRate).find("sample rate"), std::string::npos);

    // Piece 1 rendered at the wrong rate and stored under the right one: it
    // plays a little fast, 1 % here, and the error grows with every note.
    std::vector<float> faster;
    for (std::size_t frame = 0; 2 * std::size_t(double(frame) * 1.01) + 1 < opening.size(); ++frame) {
        const std::size_t from = std::size_t(double(frame) * 1.01);
        faster.push_back(opening[2 * from]);
        faster.push_back(opening[2 * from + 1]);
    }
    faster.resize(opening.size(), 0.0f);
    const QString stretched = dir.filePath("stretched.ogg");
    ASSERT_TRUE(Art::WriteFile(stretched, Art::EncodeVorbis(faster, 2, Art::MusicRate, Art::MusicQuality, 1)));
    const auto wrongSpeed = DecodeAll(stretched, &problem);
    ASSERT_TRUE(wrongSpeed) << problem.toStdString();
    EXPECT_LT(SignalToErrorDb(wrongSpeed->Samples, opening), MinSignalToErrorDb);
    EXPECT_NE(Mismatch(*wrongSpeed, opening, Art::MusicRate), "");
    // The same opening stored at the right rate passes: the comparison is
    // not simply strict.
    const QString right = dir.filePath("right.ogg");
    ASSERT_TRUE(Art::WriteFile(right, Art::EncodeVorbis(opening, 2, Art::MusicRate, Art::MusicQuality, 1)));
    const auto rightSpeed = DecodeAll(right, &problem);
    ASSERT_TRUE(rightSpeed) << problem.toStdString();
    EXPECT_EQ(Mismatch(*rightSpeed, opening, Art::MusicRate), "");
}


// ---- Damaged pieces ---------------------------------------------------------

// Three seconds of a quiet chord, stored as the game stores its pieces.
QByteArray ShortPiece(int Channels = 2)
{
    std::vector<float> samples;
    for (int i = 0; i < 3 * Art::MusicRate; ++i)
        for (int c = 0; c < Channels; ++c)
            samples.push_back(float(0.2 * std::sin(2 * std::numbers::pi * (220.0 + 110.0 * c) * i / Art::MusicRate)));
    return Art::EncodeVorbis(samples, Channels, Art::MusicRate, Art::MusicQuality, 7);
}

QByteArray StoredBytes(int Piece)
{
    QFile file(BuiltDataDir() + QString("%1.ogg").arg(Piece));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes past the Ogg headers, in the middle of the sound, overwritten: the
// page that held them fails its checksum and the decoder finds a hole.
QByteArray Scratched(QByteArray Bytes)
{
    for (qsizetype at = Bytes.size() / 2; at < Bytes.size() / 2 + 64; ++at)
        Bytes[at] = char(Bytes[at] ^ 0x5A);
    return Bytes;
}

// The music logic on the real player, over the pieces in DataDir, with
// every report it makes.
struct TMusicRig {
    TMusicRig(const QString& DataDir, std::uint32_t Seed)
    {
        InitTestState(State, &Host, Seed);
        State.DataDir = DataDir;
    }
    TRecordingHost Host;
    TGameState State;
    TMusicPlayer Music;
    TDropSound Drop;
    QStringList Errors;
    TSoundAndMusic Sounds{State.Options, State.Random, State.DataDir, Music, Drop,
                          [this](const QString& Error) { Errors << Error; }};
};

struct TDamageCase {
    const char* Description;
    std::function<QByteArray()> Bytes;
    bool OpensAtFirst;        // the damage shows only once decoding gets there
    const char* Reason;       // a part of the report
};

const TDamageCase DamageCases[] = {
    {"cut in half", [] { const QByteArray b = ShortPiece(); return b.left(b.size() / 2); }, false, "cut short"},
    {"one byte short", [] { const QByteArray b = ShortPiece(); return b.left(b.size() - 1); }, false, "cut short"},
    {"its first 20 bytes", [] { return ShortPiece().left(20); }, false, "cut short"},
    {"text in its place", [] { return QByteArray("this is not a sound at all"); }, false, "not an Ogg Vorbis file"},
    {"a WAVE file by the name", [] { return Art::EncodeWave({0, 100, -100, 0}, 1, 22050, false); }, false,
     "not an Ogg Vorbis file"},
    {"three channels", [] { return ShortPiece(3); }, false, "3 channels cannot be played"},
    {"a short piece scratched in the middle", [] { return Scratched(ShortPiece()); }, true, "could not be decoded"},
    {"a stored piece scratched in the middle", [] { return Scratched(StoredBytes(1)); }, true, "could not be decoded"},
    {"a stored piece cut short", [] { const QByteArray b = StoredBytes(3); return b.left(b.size() * 3 / 4); }, false,
     "cut short"},
};

void PrintTo(const TDamageCase& Case, std::ostream* Out) { *Out << Case.Description; }

class DamagedPiece : public ::testing::TestWithParam<TDamageCase> {};

TEST_P(DamagedPiece, IsReportedOnceWithTheReasonAndTheMusicStops)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (int piece = 1; piece <= TSoundAndMusic::PieceCount; ++piece)
        ASSERT_TRUE(Art::WriteFile(dir.filePath(QString("%1.ogg").arg(piece)), GetParam().Bytes()));

    // The player alone: refused at once, or reported once decoding finds it.
    TMusicPlayer player;
    QStringList failures;
    player.SetHandlers([] {}, [&](const QString& Error) { failures << Error; });
    player.SetFileName(dir.filePath("1.ogg"));
    QString error;
    ASSERT_EQ(player.Open(&error), GetParam().OpensAtFirst) << error.toStdString();
    if (GetParam().OpensAtFirst) {
        player.Play();
        EXPECT_TRUE(SpinUntil([&] { return !failures.isEmpty(); }, 5000));
        error = failures.value(0);
    }
    EXPECT_TRUE(error.contains(GetParam().Reason)) << error.toStdString();
    EXPECT_TRUE(error.contains(dir.filePath("1.ogg"))) << error.toStdString();
    player.Close();

    // Through the music logic: one report, the music stopped, the knock of
    // the dice still there, and the switch tries again.
    TMusicRig rig(dir.path() + "/", 3);
    auto [sounds, music, errors] = std::tie(rig.Sounds, rig.Music, rig.Errors);
    sounds.StartMusic();
    SpinUntil([&] { return !errors.isEmpty(); }, 5000);
    Spin(100);
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains(GetParam().Reason)) << errors[0].toStdString();
    EXPECT_FALSE(music.IsOpen());
    sounds.PlayDropSound();
    sounds.MusicBtnClick(false);
    sounds.MusicBtnClick(true);
    SpinUntil([&] { return errors.size() > 1; }, 5000);
    EXPECT_EQ(errors.size(), 2) << "the switch tries once more";
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedPiece, ::testing::ValuesIn(DamageCases));

TEST(StoredPieceOpens, AndPlaysOnWithoutComplaint)
{
    QString problem;
    TMusicPlayer player;
    QStringList failures;
    bool ended = false;
    player.SetHandlers([&] { ended = true; }, [&](const QString& Error) { failures << Error; });
    player.SetFileName(BuiltDataDir() + "2.ogg");
    ASSERT_TRUE(player.Open(&problem)) << problem.toStdString();
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    // Long enough for the whole piece to be decoded.
    Spin(1000);
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
    EXPECT_FALSE(ended) << "a piece of a minute and more is still playing";
    player.Close();
    EXPECT_FALSE(player.IsOpen());
    EXPECT_FALSE(player.IsPlaying());
}

// ---- A player's own pieces ------------------------------------------------

TEST(OwnPieces, AWaveFileOfTheSameNumberIsPlayedInsteadOfTheStoredPiece)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = dir.path() + "/";
    for (int piece = 1; piece <= 3; ++piece)
        ASSERT_TRUE(QFile::copy(BuiltDataDir() + QString("%1.ogg").arg(piece), data + QString("%1.ogg").arg(piece)));
    ASSERT_TRUE(Art::WriteFile(data + "2.wav", Art::EncodeWave(std::vector<short>(22050, 0), 1, 22050, false)));

    const struct {
        int Piece;
        const char* File;
    } cases[] = {{1, "1.ogg"}, {2, "2.wav"}, {3, "3.ogg"}};
    for (const auto& c : cases)
        EXPECT_EQ(MusicPieceFile(data, c.Piece), data + c.File) << "piece " << c.Piece;

    // Through the music logic and the real player: every piece it chooses
    // opens, the player's own among them.
    TMusicRig rig(data, 11);
    auto [sounds, music, errors] = std::tie(rig.Sounds, rig.Music, rig.Errors);
    sounds.StartMusic();
    QStringList chosen;
    for (int turn = 0; turn < 40 && !chosen.contains(data + "2.wav"); ++turn) {
        sounds.MusicBtnClick(false);
        sounds.MusicBtnClick(true);
        chosen << music.FileName();
        EXPECT_TRUE(music.IsOpen()) << music.FileName().toStdString();
    }
    EXPECT_TRUE(chosen.contains(data + "2.wav")) << chosen.join(' ').toStdString();
    EXPECT_FALSE(chosen.contains(data + "2.ogg")) << "the stored piece 2 is never played";
    Spin(200);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
