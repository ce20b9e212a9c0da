#include "app/BitmapCheck.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>
#include <cstdlib>

namespace {

constexpr qint64 FileHeaderBytes = 14;      // "BM", file size, reserved, pixel offset
constexpr qint64 CoreHeaderBytes = 12;      // the old OS/2 header: 16-bit sizes
constexpr qint64 InfoHeaderBytes = 40;      // every later header starts like this one
constexpr quint32 Uncompressed = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6;

} // namespace

QString BitmapProblem(QIODevice& File)
{
    const qint64 fileSize = File.size();
    if (!File.seek(0))
        return {};
    const QByteArray header = File.read(FileHeaderBytes + InfoHeaderBytes);
    if (header.size() < FileHeaderBytes + CoreHeaderBytes || !header.startsWith("BM"))
        return {};
    const char* bytes = header.constData();
    const qint64 pixelOffset = qFromLittleEndian<quint32>(bytes + 10);
    const qint64 infoSize = qFromLittleEndian<quint32>(bytes + 14);

    qint64 width = 0, height = 0, bitsPerPixel = 0, imageBytes = 0;
    quint32 compression = Uncompressed;
    if (infoSize == CoreHeaderBytes) {
        width = qFromLittleEndian<quint16>(bytes + 18);
        height = qFromLittleEndian<quint16>(bytes + 20);
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 24);
    } else if (infoSize >= InfoHeaderBytes && header.size() >= FileHeaderBytes + InfoHeaderBytes) {
        width = qFromLittleEndian<qint32>(bytes + 18);
        // A negative height marks rows stored top-down.
        height = std::abs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
        bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
        compression = qFromLittleEndian<quint32>(bytes + 30);
        imageBytes = qFromLittleEndian<quint32>(bytes + 34);
    } else {
        return {};
    }

    qint64 needed = pixelOffset;
    if (compression == Uncompressed || compression == BitFields || compression == AlphaBitFields) {
        if (width <= 0 || bitsPerPixel <= 0)
            return {};
        // Rows are padded to whole 32-bit words. 64-bit products: a header
        // may claim sizes far beyond what the file holds.
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        needed += rowBytes * height;
    } else if (compression == Rle8 || compression == Rle4) {
        needed += imageBytes;
    }
    if (needed > fileSize)
        return QCoreApplication::translate("Files", "the file is cut short: its header announces %1 bytes, it holds %2").arg(needed).arg(fileSize);
    return {};
}
