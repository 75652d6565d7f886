#include "app/toolkit/bitmap.h"

#include <QResource>
#include <QtEndian>

namespace {

constexpr qsizetype fileHeaderSize = 14;
constexpr quint32 infoHeaderSize = 40; // BITMAPINFOHEADER

template <typename T>
T field(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.data() + offset);
}

// One row of pixels, blue, green and red bytes, as opaque 32-bit ones. Each
// pixel but the last is read as four bytes, and the fourth, the next pixel's
// blue, is covered by the alpha.
void convertRow(const char *from, QRgb *to, int width)
{
    for (int x = 0; x < width - 1; ++x, from += 3)
        to[x] = 0xFF000000u | qFromLittleEndian<quint32>(from);
    const auto *last = reinterpret_cast<const uchar *>(from);
    to[width - 1] = qRgb(last[2], last[1], last[0]);
}

} // namespace

QImage decodeBitmap(QByteArrayView bytes)
{
    if (bytes.size() < fileHeaderSize + infoHeaderSize || !bytes.startsWith("BM")
        || field<quint32>(bytes, 14) != infoHeaderSize)
        return {};
    const qint32 width = field<qint32>(bytes, 18);
    const qint32 height = field<qint32>(bytes, 22);
    const quint32 pixels = field<quint32>(bytes, 10);
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    if (width <= 0 || height <= 0 || field<quint16>(bytes, 26) != 1 || field<quint16>(bytes, 28) != 24
        || field<quint32>(bytes, 30) != 0 || pixels < fileHeaderSize + infoHeaderSize
        || pixels > bytes.size() || (bytes.size() - pixels) / stride < height)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // QImage keeps its default for a resolution of 0, as Qt's reader does.
    image.setDotsPerMeterX(field<qint32>(bytes, 38));
    image.setDotsPerMeterY(field<qint32>(bytes, 42));
    // Rows are stored bottom-up.
    for (int y = 0; y < height; ++y) {
        const char *row = bytes.data() + pixels + stride * (height - 1 - y);
        convertRow(row, reinterpret_cast<QRgb *>(image.scanLine(y)), width);
    }
    return image;
}

QImage loadBitmap(const QString &path)
{
    // An uncompressed resource's bytes are read where they lie, without a copy.
    const QByteArray bytes = QResource(path).uncompressedData();
    if (QImage image = decodeBitmap(bytes); !image.isNull())
        return image;
    return QImage(path);
}
