#pragma once

#include "app/MusicSource.h"

#include <memory>

class QFile;
class QIODevice;

// An Ogg Vorbis file's sound, decoded by libvorbisfile into 16-bit samples.
// Accepted: a Vorbis stream of one or two channels at a rate a sound output
// can take, holding at least one frame, whose last page is there and marked
// as the last. A page damaged further in is found when the decoder gets to it.
std::unique_ptr<IMusicSource> OpenVorbisSource(std::unique_ptr<QFile> File, QString* Problem);

// Empty when File ends with a whole Ogg page that closes its stream;
// otherwise the reason. A file cut short still opens and plays up to the
// cut, so this is how it is told from the whole piece.
QString OggEndProblem(QIODevice& File);
