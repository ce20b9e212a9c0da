#pragma once

#include <QString>

class QIODevice;

// QSoundEffect waits for a WAVE file's header and sound data until they have
// all arrived, and a file that is shorter than its chunks say never delivers
// them: the piece stays "loading" and destroying the effect then waits for
// ever. So a music piece is checked here, from its chunk headers alone,
// before it is handed over.
//
// Accepted: a little-endian RIFF file of form WAVE whose chunks all lie
// within the file and within the RIFF size, with a "fmt " chunk before the
// "data" chunk, plain PCM of 8 or 16 bits, one or two channels, a sample rate
// a sound output can take, a block size that matches, and at least one
// frame of sound.

// Where the sound of an accepted piece lies and how it is laid out.
struct TWaveLayout {
    int Channels = 0;
    int BitsPerSample = 0;       // 8 (unsigned) or 16 (signed, little-endian)
    int SampleRate = 0;
    qint64 DataOffset = 0;       // the first byte of sound in the file
    qint64 DataBytes = 0;        // whole frames only
};

// Empty when File (open for reading, at any position) holds such a piece,
// whose layout then goes to Layout if given; otherwise a short reason, such
// as "not a WAVE file".
QString WaveProblem(QIODevice& File, TWaveLayout* Layout = nullptr);

// Empty when a sound output can take sound of so many channels at this
// rate, whatever the file that holds it; otherwise the reason.
QString ChannelsAndRateProblem(int Channels, qint64 SampleRate);
