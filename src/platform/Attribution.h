#pragma once

#include <QString>
#include <functional>

namespace platform {

/// What an app store knows about an installation. A device without a store has neither answer, which is this base.
/// Both calls may throw std::exception.
class Attribution {
public:
    virtual ~Attribution() = default;
    /// The id that the user can reset. No fixed id of the machine may stand in for it.
    virtual QString AdvertisingId() { return {}; }
    /// Answers later, at most once, with "referrer,click time,install time".
    virtual void GetReferrer(std::function<void(const QString&)> /*receiver*/) {}
};

}  // namespace platform
