#pragma once

#include "client/reply/EventReplies.h"
#include "client/request/Booking.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "platform/Lasting.h"

/// What the requests to the event server have in common.
namespace online {

using Action = std::function<void()>;
using Outcome = std::function<void(bool)>;

/// The event server tells players apart by a number and the platform they play on.
struct PlayerId {
    /// In a request, stands for whoever asks.
    static constexpr int kSelf = -1;
    static constexpr int kThisPlatform = 0;

    bool operator==(const PlayerId&) const = default;

    int userId = kSelf;
    int iOS = kThisPlatform;
};

client::FormField UserField();
client::FormField VersionField();
client::FormField PlatformField(int platform = PlayerId::kThisPlatform);

/// Countdowns run on the real-time clock, so that setting the device's date does not move them.
float EndTimeIn(double seconds);
double SecondsUntil(float endTime);
/// "あと3日", or "あと01:02:05" on the last day.
QString RestTimeString(float endTime);

/// Asks for the current event and keeps a good reply as the run's `std::optional<Json>`. `result` hears once whether
/// an event is running. A reply that `books` a prize is a booking.
template <class Json>
void GetCurrentEvent(const QString& url, Outcome result, bool books = false) {
    const client::Form form = {UserField(), VersionField(), PlatformField()};
    client::Callback<Json> answer = [result](std::optional<Json> reply) {
        if (!reply) return result(false);
        reply->endTime = EndTimeIn(client::TotalSeconds(reply->restTime));
        platform::Lasting<std::optional<Json>>() = reply;
        result(reply->eventId > 0);
    };
    books ? client::Booking::Post<Json>(url, form, std::move(answer))
          : client::WebRequestExtensions::Post<Json>(url, form, std::move(answer));
}

template <class Json>
void GetProfile(const QString& url, PlayerId player, client::Callback<Json> result) {
    client::WebRequestExtensions::Post<Json>(
        url, {UserField(), {"userId", player.userId}, VersionField(), PlatformField(player.iOS)}, std::move(result));
}

}  // namespace online
