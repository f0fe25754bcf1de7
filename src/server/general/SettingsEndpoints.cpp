#include "client/remote/GeneralController.h"
#include "server/Endpoints.h"
#include "server/frame/Api.h"

// What the servers publish to every device.

namespace server {
namespace {

using client::GeneralId;

client::GeneralDto Entry(GeneralId id, int int1, int int2 = 0, const QString& string1 = {}) {
    return {.id = static_cast<int>(id), .int1 = int1, .int2 = int2, .string1 = string1};
}

/// Switches on what is off until a server says so, and leaves the rest as it is built in.
client::GeneralJson GetGeneralList(Request&) {
    return {.generalList = client::ToRows<client::GeneralDto>({
                Entry(GeneralId::DefectReport, 1),
                Entry(GeneralId::VideoIcons, 1, 1),
                Entry(GeneralId::LoginBonus, 1, 0, "1%1_2%1_3%1_4%1_5%1_6%1_7%3"),
            })};
}

/// There is nothing to promote.
client::IncentiveJson GetIncentiveList(Request&) {
    return {.incentiveList = client::ToRows<client::IncentiveDto>({})};
}

/// Every spot always shows its first view.
client::AdJson GetAdList(Request&) {
    std::vector<client::AdDto> rules;
    for (const auto spot : client::kAdSpots) {
        rules.push_back({.spot = static_cast<int>(spot), .type = 0, .active = true, .percent = 100});
    }
    return {.adList = client::ToRows(rules)};
}

}  // namespace

void AddSettingsEndpoints(Api& api) {
    api.Add("/General/GetGeneralList", GetGeneralList);
    api.Add("/Incentive/GetIncentiveList", GetIncentiveList);
    api.Add("/Ad/GetAdList", GetAdList);
}

}  // namespace server
