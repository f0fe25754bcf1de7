#pragma once

namespace server {

class Api;

// Each group is a file that adds its tables and its endpoints.
void AddUserEndpoints(Api& api);
void AddSettingsEndpoints(Api& api);
void AddReportEndpoints(Api& api);
void AddTournamentEndpoints(Api& api);
void AddDailyEndpoints(Api& api);
void AddTicketEndpoints(Api& api);
void AddPicupEndpoints(Api& api);

inline constexpr void (*kEndpointGroups[])(Api&) = {
    AddUserEndpoints,  AddSettingsEndpoints, AddReportEndpoints, AddTournamentEndpoints,
    AddDailyEndpoints, AddTicketEndpoints,   AddPicupEndpoints,
};

}  // namespace server
