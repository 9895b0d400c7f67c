#include "pngwriter.h"

#include <zlib.h>

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Fastest packing: a chart shrinks to a few per cent of its size at any level.
constexpr int kPackLevel = 1;
// Rows filtered at a time: few enough to stay in the cache while they are packed.
constexpr int kBandRows = 16;
constexpr qsizetype kFirstOutputBytes = 64 * 1024;  // a chart's PNG is about half that
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kRgb = 2;        // colour type: three bytes a pixel
constexpr uint8_t kSubFilter = 1;  // each byte minus the one a pixel to its left
constexpr int kBytesPerPixel = 3;

void appendBigEndian(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// A chunk: its length, type and data, and the CRC-32 of type and data.
void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const qsizetype typeAt = out.size();
    out.append(type, 4).append(data);
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + typeAt);
    appendBigEndian(out,
                    static_cast<uint32_t>(crc32(0, typed, static_cast<uInt>(4 + data.size()))));
}

// Rows [first, first + count) of `rgb`, each behind its filter byte.
void filterRows(const QImage& rgb, int first, int count, uchar* out) {
    const int width = rgb.width();  // read once: QImage::width() is not inlined
    for (int y = first; y < first + count; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        *out++ = kSubFilter;
        QRgb left = 0;  // the pixel left of the first counts as black
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            *out++ = static_cast<uchar>(qRed(pixel) - qRed(left));
            *out++ = static_cast<uchar>(qGreen(pixel) - qGreen(left));
            *out++ = static_cast<uchar>(qBlue(pixel) - qBlue(left));
            left = pixel;
        }
    }
}

// Points zlib's output at the free end of `packed`, doubling it when it is full.
void makeRoom(z_stream& stream, QByteArray& packed) {
    if (stream.total_out == static_cast<uLong>(packed.size())) packed.resize(packed.size() * 2);
    stream.next_out = reinterpret_cast<Bytef*>(packed.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(packed.size() - static_cast<qsizetype>(stream.total_out));
}

// The zlib stream of the filtered rows, packed band by band as they are filtered, so that
// the whole filtered picture (three bytes a pixel) is never held at once. Empty when zlib
// fails.
QByteArray packedRows(const QImage& rgb) {
    z_stream stream{};
    if (deflateInit(&stream, kPackLevel) != Z_OK) return {};
    const qsizetype rowBytes = static_cast<qsizetype>(rgb.width()) * kBytesPerPixel + 1;
    std::vector<uchar> band(static_cast<size_t>(rowBytes) * kBandRows);
    QByteArray packed(kFirstOutputBytes, Qt::Uninitialized);
    int status = Z_OK;
    for (int first = 0; first < rgb.height() && status == Z_OK; first += kBandRows) {
        const int count = std::min(kBandRows, rgb.height() - first);
        filterRows(rgb, first, count, band.data());
        stream.next_in = band.data();
        stream.avail_in = static_cast<uInt>(rowBytes * count);
        const int flush = first + count == rgb.height() ? Z_FINISH : Z_NO_FLUSH;
        // Until zlib has taken the whole band, and after the last one ended the stream.
        do {
            makeRoom(stream, packed);
            status = deflate(&stream, flush);
            // Not an error here: the band was taken and its output had just filled the room.
            if (status == Z_BUF_ERROR && flush == Z_NO_FLUSH) status = Z_OK;
        } while (status == Z_OK &&
                 (stream.avail_in > 0 || stream.avail_out == 0 || flush == Z_FINISH));
    }
    packed.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return status == Z_STREAM_END ? packed : QByteArray();
}

}  // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QByteArray packed = packedRows(rgb);
    if (packed.isEmpty()) return {};

    QByteArray header;
    appendBigEndian(header, static_cast<uint32_t>(rgb.width()));
    appendBigEndian(header, static_cast<uint32_t>(rgb.height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering, not interlaced.
    header.append(char(8)).append(char(kRgb)).append(char(0)).append(char(0)).append(char(0));

    QByteArray png;
    png.reserve(packed.size() + 64);
    png.append(kSignature, 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", {});
    return png;
}
