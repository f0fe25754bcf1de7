#include "online/event/EventRequests.h"

#include "online/text/NumberText.h"
#include "platform/Platform.h"
#include "scene/Runtime.h"

namespace online {

client::FormField UserField() {
    return {"generateId", client::User::GenerateId()};
}

client::FormField VersionField() {
    return {"ver", platform::ThisDevice().version};
}

client::FormField PlatformField(int platform) {
    return {"platform", platform};
}

float EndTimeIn(double seconds) {
    return static_cast<float>(scene::Time().realNow + seconds);
}

double SecondsUntil(float endTime) {
    // In the end time's own precision, or a wait of no time could come out a hair above nothing.
    const double rest = endTime - EndTimeIn(0);
    constexpr double kLongest = 1e12;  // A server may name any number, and callers make an integer of it.
    return rest > 0 ? std::min(rest, kLongest) : 0;
}

QString RestTimeString(float endTime) {
    const auto rest = static_cast<qint64>(SecondsUntil(endTime));
    const qint64 days = rest / (24 * 60 * 60);
    return days > 0 ? QString("あと%1日").arg(days) : "あと" + ClockText(rest);
}

}  // namespace online
