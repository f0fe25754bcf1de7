#pragma once

#include <QByteArray>
#include <stdexcept>

#include "client/reply/EventReplies.h"
#include "client/reply/GeneralReplies.h"

// clang-format off
/// Every type that can be a whole message.
#define CLIENT_REPLY_TYPES(X)                                                                                  \
    X(MessagePackObjectBase) X(UserJson) X(GeneralJson) X(IncentiveJson) X(FeedBackJson) X(AdJson)             \
    X(TicketJson) X(DailyJson) X(DailyRankingJson) X(UserDailyJson) X(GetsureiKaiJson) X(GetsureiKaiRankingJson) \
    X(OneKyokuRankJson) X(UserGetsureiKaiJson) X(PaifuPicUpJson)
// clang-format on

namespace client {

/// Bytes or a text that are not what they should be.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Reads one MessagePack value; nil gives nothing. Elements past the layout are skipped, and missing ones are zero or
/// nil. Throws DecodeError.
template <class Reply>
std::optional<Reply> Decode(const QByteArray& bytes);

template <class Reply>
QByteArray Encode(const std::optional<Reply>& reply);

/// What no true reply holds, or an empty text: a user id of a form that no server issues, a negative count, or a prize,
/// place or ticket count beyond what an event gives. It never quotes a value.
template <class Reply>
QString Implausibility(const Reply& reply);

/// How the answer of `ReadReply` begins for a body that is no message of the reply's layout.
inline constexpr char kUndecodable[] = "The reply can't be decoded: ";

/// The last element of a message that is an array, when that is a text; otherwise an empty text. Never throws.
QString LastText(const QByteArray& message);
/// The message, an array, with one more element at its end: what a server may append, since a reader skips elements
/// past its layout. Throws DecodeError for a message that is no array.
QByteArray AppendText(const QByteArray& message, const QString& text);
/// The message, an array, without its last element, as it was before `AppendText`. Throws DecodeError.
QByteArray WithoutLast(const QByteArray& message);

/// Sets `reply` when the body is a success that could be true; otherwise answers what is wrong.
template <class Reply>
QString ReadReply(const QByteArray& body, std::optional<Reply>& reply) {
    try {
        auto decoded = Decode<Reply>(body);
        if (!decoded) return "The reply is nil.";
        if (!decoded->error.isEmpty()) return decoded->error;
        if (const QString doubt = Implausibility(*decoded); !doubt.isEmpty()) return "The reply is malformed: " + doubt;
        reply = std::move(decoded);
        return {};
    } catch (const DecodeError& error) {
        return kUndecodable + QString(error.what());
    }
}

}  // namespace client
