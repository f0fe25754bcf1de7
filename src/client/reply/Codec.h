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

/// Sets `reply` when the body is a success; otherwise answers what is wrong.
template <class Reply>
QString ReadReply(const QByteArray& body, std::optional<Reply>& reply) {
    try {
        auto decoded = Decode<Reply>(body);
        if (!decoded) return "The reply is nil.";
        if (!decoded->error.isEmpty()) return decoded->error;
        reply = std::move(decoded);
        return {};
    } catch (const DecodeError& error) {
        return QString("The reply can't be decoded: ") + error.what();
    }
}

}  // namespace client
