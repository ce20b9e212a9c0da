#pragma once

// Small toolbox shared by every picture of the generator: deterministic noise,
// colour arithmetic, the label font and the 24-bit bitmap writer.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>

namespace Art {

// Hash of a lattice point; the same inputs give the same bits on every run.
std::uint32_t Hash(int X, int Y, std::uint32_t Seed);

// A lattice value in [0, 1).
double Lattice(int X, int Y, std::uint32_t Seed);

// Smooth value noise in [0, 1]. With a non-zero period the lattice wraps after
// that many cells, so a picture sampled over exactly one period tiles.
double ValueNoise(double X, double Y, int PeriodX, int PeriodY, std::uint32_t Seed);

// Sum of Octaves layers of value noise, each twice as fine and half as strong,
// normalised to [0, 1]. Periods double with the frequency so tiling survives.
double Fbm(double X, double Y, int PeriodX, int PeriodY, int Octaves, std::uint32_t Seed);

// Small deterministic generator for the places that want a stream of numbers.
class TRng {
public:
    explicit TRng(std::uint64_t Seed) : State(Seed * 0x9E3779B97F4A7C15ull + 1) {}
    std::uint32_t Next();
    double Uniform() { return Next() / 4294967296.0; }           // [0, 1)
    double Range(double Low, double High) { return Low + (High - Low) * Uniform(); }
    int Below(int N) { return int(Uniform() * N); }

private:
    std::uint64_t State;
};

int Clamp255(double Value);
double Clamp01(double Value);
double SmoothStep(double Edge0, double Edge1, double X);
QColor Mix(const QColor& A, const QColor& B, double T);
QColor Scaled(const QColor& C, double Factor);       // brightness multiplier
QRgb Pack(double R, double G, double B);

// Pictures for high-density screens are drawn at Scale device pixels to each
// pixel of the plain picture, from the same patterns rather than enlarged. A
// device pixel X samples the smooth patterns (noise, grain, gradients) at its
// own centre in the plain picture's coordinates, and takes the sharp features
// (joints, rims, arrises) of the plain pixel it lies in, so they keep their
// width. At Scale 1 both are X itself, and the plain pictures are as before.
inline double SampleAt(int X, int Scale) { return (X + 0.5) / Scale - 0.5; }
inline int PlainPixel(int X, int Scale) { return X / Scale; }

// A fresh 24-bit picture filled with Fill.
QImage NewPicture(int Width, int Height, const QColor& Fill = Qt::black);

// Writes a Windows BMP of 24 bits per pixel.
bool SaveBmp(const QImage& Picture, const QString& Path);

// The label face ("Lobster Two") at a pixel size.
QFont LabelFont(int PixelSize);

} // namespace Art
