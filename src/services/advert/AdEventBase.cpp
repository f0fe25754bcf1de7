#include "services/advert/AdEventBase.h"

#include <ranges>

#include "platform/Log.h"

namespace services {

void ExecuteEvent(AdReceivers& receivers, IAdEvent::Handler event) {
    const auto isGone = [](const QPointer<AdEventBase>& receiver) { return !receiver || receiver->IsDestroyed(); };
    receivers.removeIf(isGone);
    // A copy, since a receiver may load or show, which changes the list.
    for (const AdReceivers present = receivers; const auto& receiver : present | std::views::reverse) {
        try {
            if (!isGone(receiver)) (receiver.data()->*event)();
        } catch (const std::exception& error) {
            platform::LogError(QString("An advert's receiver failed: ") + error.what());
        }
    }
}

}  // namespace services
