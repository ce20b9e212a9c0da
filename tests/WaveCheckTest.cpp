#include "app/WaveCheck.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray U32(quint32 Value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(Value, bytes.data());
    return bytes;
}

QByteArray U16(quint16 Value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(Value, bytes.data());
    return bytes;
}

QByteArray Chunk(const QByteArray& Id, const QByteArray& Body) { return Id + U32(quint32(Body.size())) + Body; }

QByteArray Format(quint16 Tag, quint16 Channels, quint32 Rate, quint16 Bits, quint16 BlockAlign)
{
    return Chunk("fmt ", U16(Tag) + U16(Channels) + U32(Rate) + U32(Rate * BlockAlign) + U16(BlockAlign) + U16(Bits));
}

QByteArray Pcm16Mono() { return Format(1, 1, 22050, 16, 2); }

QByteArray Riff(const QByteArray& Chunks) { return "RIFF" + U32(quint32(4 + Chunks.size())) + "WAVE" + Chunks; }

QString ProblemOf(QByteArray Bytes)
{
    QBuffer buffer(&Bytes);
    EXPECT_TRUE(buffer.open(QIODevice::ReadOnly));
    return WaveProblem(buffer);
}

// A player's own piece as a sound tool writes it: two seconds of a quiet
// tone, 16-bit stereo at 44100 Hz.
QByteArray OwnPiece()
{
    QByteArray sound;
    for (int frame = 0; frame < 2 * 44100; ++frame)
        for (int channel = 0; channel < 2; ++channel)
            sound += U16(quint16(qint16((frame * (channel + 3)) % 400 * 10 - 2000)));
    return Riff(Format(1, 2, 44100, 16, 4) + Chunk("data", sound));
}

TEST(WaveCheck, APlayersOwnPieceIsPlayableAndItsSoundIsFound)
{
    QByteArray bytes = OwnPiece();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    TWaveLayout layout;
    EXPECT_EQ(WaveProblem(buffer, &layout), QString());
    EXPECT_EQ(layout.Channels, 2);
    EXPECT_EQ(layout.BitsPerSample, 16);
    EXPECT_EQ(layout.SampleRate, 44100);
    EXPECT_EQ(layout.DataOffset, 44);
    EXPECT_EQ(layout.DataBytes, 2 * 44100 * 4);

    // A data chunk that ends in part of a frame: only whole frames are sound.
    QByteArray ragged = Riff(Format(1, 2, 44100, 16, 4) + Chunk("data", QByteArray(4 * 100 + 2, '\1')));
    QBuffer raggedBuffer(&ragged);
    ASSERT_TRUE(raggedBuffer.open(QIODevice::ReadOnly));
    EXPECT_EQ(WaveProblem(raggedBuffer, &layout), QString());
    EXPECT_EQ(layout.DataBytes, 400);
}

struct TWaveCase {
    const char* Description;
    QByteArray Bytes;
    QString Problem;   // part of the reason; empty: playable
};

TEST(WaveCheck, EveryDamagedOrUnplayablePieceIsRefusedWithItsReason)
{
    const QByteArray piece = OwnPiece();
    const QByteArray sound(400, '\x11');
    QByteArray riffSizeFixed = piece.left(piece.size() / 2);
    riffSizeFixed.replace(4, 4, U32(quint32(riffSizeFixed.size() - 8)));
    const TWaveCase cases[] = {
        // Made from a whole piece, as a copy cut short would be.
        {"half of a piece", piece.left(piece.size() / 2), "cut short"},
        {"its first 20 bytes", piece.left(20), "cut short"},
        {"its first 12 bytes", piece.left(12), "cut short"},
        {"its header without any sound", piece.left(44), "cut short"},
        {"one byte short", piece.left(piece.size() - 1), "cut short"},
        {"half, with the RIFF size mended", riffSizeFixed, "runs past the end"},
        {"an empty file", QByteArray(), "not a WAVE file"},
        {"text", "this is not a sound at all", "not a WAVE file"},
        {"a header followed by nonsense", QByteArray("RIFF\x24\x00\x00\x00WAVEjunkjunkjunkjunk", 28), "cut short"},
        {"another RIFF form", "RIFF" + U32(4) + "AVI ", "not a WAVE file"},
        // Built chunk by chunk.
        {"a plain piece", Riff(Pcm16Mono() + Chunk("data", sound)), ""},
        {"eight-bit stereo", Riff(Format(1, 2, 44100, 8, 2) + Chunk("data", sound)), ""},
        {"an odd-sized chunk and its pad before the data",
         Riff(Pcm16Mono() + Chunk("LIST", "abc") + QByteArray(1, '\0') + Chunk("data", sound)), ""},
        {"no format chunk", Riff(Chunk("data", sound)), "before its format"},
        {"the format after the data", Riff(Chunk("data", sound) + Pcm16Mono()), "before its format"},
        {"no data chunk", Riff(Pcm16Mono()), "no sound"},
        {"no chunks at all", Riff(QByteArray()), "no format chunk"},
        {"an empty data chunk", Riff(Pcm16Mono() + Chunk("data", QByteArray())), "no sound"},
        {"a short format chunk", Riff(Chunk("fmt ", QByteArray(14, '\1')) + Chunk("data", sound)), "too short"},
        {"floating-point samples", Riff(Format(3, 1, 22050, 32, 4) + Chunk("data", sound)), "not plain PCM"},
        {"the extensible format", Riff(Format(0xFFFE, 2, 44100, 16, 4) + Chunk("data", sound)), "not plain PCM"},
        {"24-bit samples", Riff(Format(1, 1, 22050, 24, 3) + Chunk("data", sound)), "24-bit"},
        {"no channels", Riff(Format(1, 0, 22050, 16, 0) + Chunk("data", sound)), "0 channels"},
        {"six channels", Riff(Format(1, 6, 22050, 16, 12) + Chunk("data", sound)), "6 channels"},
        {"no sample rate", Riff(Format(1, 1, 0, 16, 2) + Chunk("data", sound)), "sample rate of 0"},
        {"a block size that does not fit", Riff(Format(1, 2, 22050, 16, 2) + Chunk("data", sound)), "block size"},
        {"a data chunk longer than the file", Riff(Pcm16Mono() + "data" + U32(1u << 30) + sound), "runs past the end"},
        {"a chunk size near 4 GB", Riff(Pcm16Mono() + "junk" + U32(0xFFFFFFFFu) + sound), "runs past the end"},
    };
    for (const TWaveCase& c : cases) {
        SCOPED_TRACE(c.Description);
        const QString problem = ProblemOf(c.Bytes);
        if (c.Problem.isEmpty())
            EXPECT_EQ(problem, QString());
        else
            EXPECT_TRUE(problem.contains(c.Problem)) << '"' << problem.toStdString() << '"';
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
