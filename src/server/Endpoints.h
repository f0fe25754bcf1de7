#pragma once

namespace server {

class Api;

// Each group is a file that adds its tables and its endpoints.
void AddUserEndpoints(Api& api);
void AddSettingsEndpoints(Api& api);
void AddReportEndpoints(Api& api);

inline constexpr void (*kEndpointGroups[])(Api&) = {
    AddUserEndpoints,
    AddSettingsEndpoints,
    AddReportEndpoints,
};

}  // namespace server
