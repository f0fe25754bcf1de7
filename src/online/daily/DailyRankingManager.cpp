/*
 * Loads the daily rankings and shows the current one. Open starts a coroutine that fills
 * dailyRankingJson from the newest event backwards, with one request in flight at a time; the
 * reply in slot 0 is also put on display. The profile dialog reads the same slots through a
 * pointer set in the constructor, so the replies are shared and not handed over.
 */
#include "online/daily/DailyRankingManager.h"

#include "online/daily/DailyManager.h"
#include "scene/helpers/WhileAlive.h"

namespace online {
namespace {

using RankingDto = client::DailyRankingJson::RankingDto;

struct DailyRankingState {
    bool nameRecommendFlag = true;
};

RankingRow::Entry ToEntry(const std::optional<RankingDto>& row, int placing) {
    if (!row) return {};
    return {PlayerId{row->userId, row->iOS}, row->name, placing, DailyRankingManager::GetPointText(*row), row->kyoku};
}

}  // namespace

DailyRankingManager::DailyRankingManager() {
    userProfileDialog->dailyWeekRankDialog->rankings = &dailyRankingJson;
}

void DailyRankingManager::Open() {
    SetActive(true);
    if (const auto& event = DailyManager::DailyJsonData()) StartRoutine(RankingLoadStart(event->eventId));
}

scene::Routine DailyRankingManager::RankingLoadStart(int eventId) {
    loadingObje->SetActive(true);
    // A slot number is the distance back from the current event. With event 3, slots 0, 1 and 2
    // ask for events 3, 2 and 1, and the second condition stops the loop before event 0.
    for (int slot = 0; slot < std::ssize(dailyRankingJson) && slot < eventId; ++slot) {
        if (dailyRankingJson[slot]) continue;
        const std::shared_ptr<bool> answered = LoadSlot(slot, eventId - slot);
        // The wait is for the flag and not for the slot, because a failed request leaves the slot
        // empty and would never end it.
        co_await scene::Until([&] { return *answered; });
        // One failure ends the run. The slots still empty are asked for again at the next Open.
        if (!dailyRankingJson[slot]) break;
    }
    loadingObje->SetActive(false);
}

std::shared_ptr<bool> DailyRankingManager::LoadSlot(int slot, int eventId) {
    auto answered = std::make_shared<bool>();
    GetDailyRanking(eventId, scene::WhileAlive(this, [this, slot, answered](const auto& reply) {
                        dailyRankingJson[slot] = reply;
                        // Passes the stored reply itself, so that the rows OpenRanking removes are
                        // gone from the week view too.
                        if (slot == 0) OpenRanking(dailyRankingJson[slot]);
                        *answered = true;
                    }));
    return answered;
}

void DailyRankingManager::GetDailyRanking(int eventId, client::Callback<client::DailyRankingJson> result) {
    client::WebRequestExtensions::Post(client::Url::Daily("GetDailyRanking"),
                                       {UserField(), {"eventId", eventId}, VersionField(), PlatformField()},
                                       std::move(result));
}

void DailyRankingManager::OpenRanking(std::optional<client::DailyRankingJson>& reply) {
    if (!reply) return ShowLoadFailure();
    std::vector<RankingDto> winners = client::Present(reply->rankingDtoList);
    std::erase_if(winners, [](const RankingDto& row) { return row.bestTensu <= 0; });
    reply->rankingDtoList = client::ToRows(winners);

    Entries entries;
    // The placing is the position among the rows that are left: points of 8000, 0 and 3900 give
    // places 1 and 2. The user's own row takes the server's myRank instead.
    for (const RankingDto& row : winners) entries.push_back(ToEntry(row, static_cast<int>(entries.size()) + 1));
    ShowRanking(std::move(entries), ToEntry(reply->myRankingDto, reply->myRank),
                platform::Lasting<DailyRankingState>().nameRecommendFlag);
}

QString DailyRankingManager::GetPointText(const RankingDto& row, bool contaionHan) {
    if (row.bestTensu == 0) return "-";
    return QString::number(row.bestTensu) + (contaionHan ? row.description : QString());
}

void DailyRankingManager::UserProfileCall(PlayerId player) {
    const auto show = [this](const auto& reply) {
        // An answer without a record still fills the dialog, with a default one; a missing answer
        // leaves its contents alone.
        if (reply) userProfileDialog->SetInfo(reply->userDaily.value_or(client::TblUserDailyDto{}));
        ShowProfile(reply.has_value());
    };
    DailyManager::GetUserProfile(player, scene::WhileAlive(this, show));
}

}  // namespace online
