#include "pngwriter.h"

#include <QtEndian>
#include <array>
#include <cstdint>

namespace {

// Fastest packing: a chart shrinks to a few per cent of its size at any level.
constexpr int kPackLevel = 1;
constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kRgb = 2;        // colour type: three bytes a pixel
constexpr uint8_t kSubFilter = 1;  // each byte minus the one a pixel to its left
constexpr int kBytesPerPixel = 3;

// CRC-32 of PNG chunks (the polynomial of ISO 3309, reflected).
uint32_t crc32(const QByteArray& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) c = table[(c ^ static_cast<uint8_t>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

void appendBigEndian(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data) {
    appendBigEndian(out, static_cast<uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    appendBigEndian(out, crc32(typed));
}

}  // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull()) return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int width = rgb.width();
    const qsizetype rowBytes = static_cast<qsizetype>(width) * kBytesPerPixel;
    QByteArray rows((rowBytes + 1) * rgb.height(), Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(rows.data());
    for (int y = 0; y < rgb.height(); ++y) {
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

    QByteArray header;
    appendBigEndian(header, static_cast<uint32_t>(width));
    appendBigEndian(header, static_cast<uint32_t>(rgb.height()));
    // 8 bits a sample, RGB, deflate, adaptive filtering, not interlaced.
    header.append(char(8)).append(char(kRgb)).append(char(0)).append(char(0)).append(char(0));

    QByteArray png(kSignature, 8);
    appendChunk(png, "IHDR", header);
    // qCompress gives a zlib stream behind four bytes of its own length: PNG wants the stream.
    appendChunk(png, "IDAT", qCompress(rows, kPackLevel).mid(4));
    appendChunk(png, "IEND", {});
    return png;
}
