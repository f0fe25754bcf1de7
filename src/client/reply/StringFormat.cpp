/*
 * Turns bytes into raw Deflate data written as Base64 text, and back. Both directions set up a
 * zlib stream and hand it to one shared loop, which runs until zlib reports the end of the stream.
 * A scope guard then frees the stream's state, also when the loop throws.
 */
#include "client/reply/StringFormat.h"

#define ZLIB_CONST
#include <zlib.h>

#include <QScopeGuard>

namespace client::StringFormat {
namespace {

constexpr int kRawWindow = -MAX_WBITS;  // negative: no header and no checksum
constexpr int kMemoryLevel = 8;

/// Runs `input` through a compressor or a decompressor to the end of its stream.
QByteArray Pump(z_stream& stream, const QByteArray& input, int (*step)(z_streamp, int), int flush) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.constData());
    stream.avail_in = static_cast<uInt>(input.size());
    QByteArray output;
    int status = Z_OK;
    // Z_OK means that more may come: 10,000 bytes of output take three rounds, of 4096, 4096 and
    // 1808. Empty or truncated input makes inflate report Z_BUF_ERROR once it can't go on, which
    // ends the loop and throws below.
    while (status == Z_OK) {
        char chunk[4096];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = step(&stream, flush);
        output.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    if (status != Z_STREAM_END) throw DecodeError("it is no whole Deflate stream");
    return output;
}

}  // namespace

QString BytesToString(const QByteArray& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    const auto release = qScopeGuard([&] { deflateEnd(&stream); });
    return Pump(stream, bytes, deflate, Z_FINISH).toBase64();
}

QByteArray StringToBytes(const QString& text) {
    // Without this option Qt skips characters outside the alphabet, and a damaged text would
    // decode to other bytes.
    const auto packed = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (!packed) throw DecodeError("it is no Base64");
    z_stream stream{};
    inflateInit2(&stream, kRawWindow);
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    return Pump(stream, *packed, inflate, Z_NO_FLUSH);
}

}  // namespace client::StringFormat
