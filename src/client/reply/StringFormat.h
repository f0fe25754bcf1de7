#pragma once

#include "client/reply/Codec.h"

/// Bytes or a reply as one compact text for the saved values: raw Deflate, then Base64.
namespace client::StringFormat {

QString BytesToString(const QByteArray& bytes);
/// Throws DecodeError.
QByteArray StringToBytes(const QString& text);

template <class Reply>
QString Serialize(const std::optional<Reply>& reply) {
    return BytesToString(Encode(reply));
}

/// Throws DecodeError.
template <class Reply>
std::optional<Reply> Deserialize(const QString& text) {
    return Decode<Reply>(StringToBytes(text));
}

}  // namespace client::StringFormat
