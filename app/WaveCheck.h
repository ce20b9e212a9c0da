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

// Empty when File (open for reading, at any position) holds such a piece;
// otherwise a short reason, such as "not a WAVE file".
QString WaveProblem(QIODevice& File);
