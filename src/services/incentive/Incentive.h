#pragma once

#include <functional>
#include <memory>

#include "client/reply/GeneralReplies.h"

namespace services {

/// The dialogs that the server asks for, and the rules for when each is due. Their counters outlive the run.
class Incentive {
public:
    using Success = std::function<void(const client::IncentiveJson&)>;
    using Failure = std::function<void()>;

    /// The list in use; null until one has been asked for.
    static std::shared_ptr<Incentive> DefaultIncentive();
    /// Replaces it with one that is empty until the server has answered.
    static void SetDefaultIncentive(Success success = {}, Failure failure = {});
    static void GetIncentiveList(Success success, Failure failure);

    /// The spot's due entry with the highest id. This is an occasion for all its entries, not only the chosen one.
    std::optional<client::IncentiveDto> Judge(int spot) const;
    /// Counts one occasion, and answers whether the entry is due at it.
    static bool Judge(const client::IncentiveDto& entry);
    /// Notes that the user has said yes.
    static void Last(const client::IncentiveDto& entry);
    /// The filter lists languages, or excludes them with a leading '!'.
    static bool JudgeLanguage(const client::IncentiveDto& entry);
    static QString GetKey(const client::IncentiveDto& entry, const QString& suffix = {});

    /// Highest id first.
    std::vector<client::IncentiveDto> IncentiveDtoList;
};

}  // namespace services
