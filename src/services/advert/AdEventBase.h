#pragma once

#include "scene/Object.h"

namespace services {

class IAdEvent {
public:
    using Handler = void (IAdEvent::*)();

    virtual ~IAdEvent() = default;
    virtual void OnAdLoaded() {}
    virtual void OnAdFailedToLoad() {}
    virtual void OnAdOpening() {}
    virtual void OnAdClosed() {}
    virtual void OnAdLeavingApplication() {}
    virtual void OnAdRewarded() {}
};

/// An object that hears advert events.
class AdEventBase : public scene::Object, public IAdEvent {
    Q_OBJECT
    QML_ANONYMOUS
};

/// Guarded, because a view lasts for the run while its receivers go with their screen.
using AdReceivers = QList<QPointer<AdEventBase>>;

/// Tells the receivers, last first, and drops those that have gone. One that throws does not stop the others.
void ExecuteEvent(AdReceivers& receivers, IAdEvent::Handler event);

}  // namespace services
