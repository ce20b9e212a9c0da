#include "support/FixtureData.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

void Write(const QString& Folder, const char* Name, int Width, int Height, QColor Colour)
{
    QImage picture(Width, Height, QImage::Format_RGB888);
    picture.fill(Colour);
    picture.save(Folder + Name, "BMP");
}

// A tenth of a second of silence as a 16-bit mono PCM WAVE file.
void WriteSilence(const QString& Path)
{
    const quint32 samples = 2205, rate = 22050, dataBytes = samples * 2;
    QByteArray wave;
    QDataStream out(&wave, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << rate << quint32(rate * 2) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    wave.append(QByteArray(int(dataBytes), '\0'));
    QFile file(Path);
    if (file.open(QIODevice::WriteOnly))
        file.write(wave);
}

} // namespace

QString WriteFixtureData(const QString& Folder)
{
    const QString dir = QDir(Folder).absolutePath() + '/';
    Write(dir, "start.bmp", 40, 30, QColor(90, 90, 160));
    Write(dir, "back0.bmp", 50, 50, QColor(70, 40, 20));
    Write(dir, "back1.bmp", 50, 50, QColor(90, 90, 90));
    for (const char* face : {"11.bmp", "12.bmp", "13.bmp", "14.bmp", "15.bmp", "16.bmp"})
        Write(dir, face, 24, 24, QColor(240, 240, 230));
    for (const char* face : {"21.bmp", "22.bmp", "23.bmp", "24.bmp", "25.bmp", "26.bmp"})
        Write(dir, face, 24, 24, QColor(160, 160, 150));
    Write(dir, "score1.bmp", 208, 333, QColor(250, 240, 210));
    Write(dir, "score2.bmp", 208, 333, QColor(180, 180, 180));
    Write(dir, "score1_blank.bmp", 208, 333, QColor(250, 240, 210));
    Write(dir, "score2_blank.bmp", 208, 333, QColor(180, 180, 180));
    Write(dir, "border1.bmp", 64, 16, QColor(120, 70, 30));
    Write(dir, "border2.bmp", 64, 16, QColor(110, 110, 110));
    Write(dir, "stone.bmp", 30, 20, QColor(120, 120, 120));
    QImage box(25, 25, QImage::Format_RGB888);
    box.fill(QColor(255, 0, 255));
    for (int y = 3; y < 22; ++y)
        for (int x = 3; x < 22; ++x)
            box.setPixelColor(x, y, QColor(250, 250, 250));
    box.save(dir + "uncheck.bmp", "BMP");
    box.setPixelColor(12, 12, QColor(0, 0, 0));
    box.save(dir + "check.bmp", "BMP");
    for (const char* piece : {"1.wav", "2.wav", "3.wav"})
        WriteSilence(dir + piece);
    return dir;
}
