/*
 * Requests tournament rankings and fills the dialog with them. Choosing a tab leads to TabChenge,
 * which lists past tournaments, shows a countdown or calls Load; a reply ends in OpenRanking,
 * which turns its rows into entries. The kind of ranking wanted is kept in isAll_ and
 * isNowEventLoad_: the first goes into the request, and OpenRanking reads both to choose the
 * notices.
 */
#include "online/tournament/RankingManager.h"

#include "online/text/NumberText.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "scene/helpers/WhileAlive.h"
#include "store/records/RecordData.h"

namespace online {
namespace {

using RankingDto = client::GetsureiKaiRankingJson::RankingDto;

struct RankingState {
    bool nameRecommendFlag = true;
};

client::GetsureiKaiJson CurrentEvent() {
    return GetsureiKaiManager::GetsureiKaiJsonData().value_or(client::GetsureiKaiJson{});
}

/// The past list begins with the first tournament that the game counts as one of its own.
bool IsFirstEvent(const client::GetsureiKaiJson& event) {
    return event.eventId <= store::RecordData::ServerSaveGetsureiKaiEventEventID;
}

RankingRow::Entry ToEntry(const std::optional<RankingDto>& row, bool byPoints) {
    if (!row) return {};
    // An average or a total of 0 leaves the "-" in place of a number.
    RankingRow::Entry entry{PlayerId{row->userId, row->iOS}, row->name, row->rank, "-", row->kyoku};
    if (byPoints && row->totalTensu != 0) entry.point = QString::number(row->totalTensu);
    if (!byPoints && row->rankAverage != 0) entry.point = FixedText(row->rankAverage, 3);
    return entry;
}

}  // namespace

RankingManager::RankingManager() {
    tabs->OnChoose([this](int tab) {
        if (RankingTabType{tab} == OtherMode()) return ChengeRankingMode();
        TabChenge(RankingTabType{tab});
    });
    matterButtons->OnChoose([this](int matters) { MatterChange(RankingMatters{matters}); });
    connect(rankingSuccssiveDialog, &RankingSuccssiveDialog::selected, this, &RankingManager::OpenRankingFromSuccssive);
}

void RankingManager::Open() {
    SetActive(true);
    // The options stand in the order of RankingTabType, since their index is cast to it, and they
    // have to be set before TabChenge picks one.
    tabs->SetOptions({"すべて", QString("規定数%1回以上").arg(CurrentEvent().kyokuMin), "前回", "歴代"});
    TabChenge(RankingTabType::all);
}

void RankingManager::TabChenge(RankingTabType tab) {
    using enum RankingTabType;
    const int eventId = CurrentEvent().eventId;
    tabs->SetValue(static_cast<int>(tab));
    titleText->SetText("ランキング");
    isAll_ = tab == all;
    rankingSuccssiveDialog->SetActive(tab == successive);
    // Past tournaments are only listed here; the request follows when one is picked and
    // OpenRankingFromSuccssive runs.
    if (tab == successive) {
        RankingScrollDelete();
        isNowButtonFilter->SetActive(false);
        rankingSuccssiveDialog->NodeCreate(CurrentEvent());
    } else if (tab == lastTime && IsFirstEvent(CurrentEvent())) {
        // There is nothing to ask for.
        RankingScrollDelete();
        isNowEventLoad_ = false;
        isNowButtonFilter->SetActive(true);
    } else {
        isNowEventLoad_ = tab != lastTime;
        // The previous ranking is that of the id one lower: during event 7 the tab asks for 6.
        Load(isNowEventLoad_ ? eventId : std::max(eventId, 0) - 1);
    }
}

void RankingManager::ChengeRankingMode() {
    TabChenge(OtherMode());
}

void RankingManager::MatterChange(RankingMatters matters) {
    matterButtons->SetValue(static_cast<int>(matters));
    // Going through TabChenge loads the current tab anew with the chosen measure; on the tab of
    // past tournaments it returns to their list.
    TabChenge(RankingTabType{tabs->Value()});
}

void RankingManager::OpenRankingFromSuccssive(int eventId) {
    titleText->SetText(RankingSuccssiveDialog::GetsureiKaiEventName(eventId, CurrentEvent()));
    // Has to precede Load, which sends the flag along; false also lets OpenRanking show the notice
    // about too few games.
    isAll_ = false;
    Load(eventId);
}

void RankingManager::Load(int eventId) {
    loadingObje->SetActive(true);
    GetGetsureiKaiRanking(eventId, isAll_, GetRankingMatters());
}

void RankingManager::GetGetsureiKaiRanking(int eventId, bool all, RankingMatters matters) {
    isNowButtonFilter->SetActive(false);
    const client::Form form = {UserField(),    {"eventId", eventId}, {"currentAll", all},
                               VersionField(), PlatformField(),      {"tensu", matters == RankingMatters::tensu}};
    client::WebRequestExtensions::Post<client::GetsureiKaiRankingJson>(
        client::Url::TVGetsureiKai("GetGetsureiKaiRankingFromEventId"), form,
        scene::WhileAlive(this, [this](const auto& reply) { OpenRanking(reply); }));
}

void RankingManager::OpenRanking(const std::optional<client::GetsureiKaiRankingJson>& reply) {
    loadingObje->SetActive(false);
    if (!reply) return ShowLoadFailure();

    const bool byPoints = GetRankingMatters() == RankingMatters::tensu;
    Entries entries;
    for (const RankingDto& row : client::Present(reply->rankingDtoList)) {
        // By points, rows with a total of 0 or less are left out; by average place each row stays.
        // The user's own row is converted without this filter.
        if (!byPoints || row.totalTensu > 0) entries.push_back(ToEntry(row, byPoints));
    }
    const RankingRow::Entry own = ToEntry(reply->myRankingDto, byPoints);
    ShowRanking(std::move(entries), own, platform::Lasting<RankingState>().nameRecommendFlag);

    const client::GetsureiKaiJson event = CurrentEvent();
    const bool noneFinished = !isNowEventLoad_ && IsFirstEvent(event);
    isNowButtonFilter->SetActive(noneFinished);
    rankingScrollCreated->At(0)->SetActive(!noneFinished);
    // With a minimum of 10 games, 4 played bring up the notice, but not on the tab of all players.
    userRankingNotEnough->SetActive(!isAll_ && own.kyoku < event.kyokuMin);
}

void RankingManager::Update() {
    if (!isNowButtonFilter->IsActive()) return;
    isNowButtonFilter->SetText("ランキング表示まで\n" + GetsureiKaiManager::GetRestTimeString());
}

void RankingManager::UserProfileCall(PlayerId player) {
    // A reply without a profile fills the dialog with a default one, while a missing reply skips
    // the filling and reaches ShowProfile as false.
    const auto show = [this](const auto& reply) {
        if (reply)
            userProfileDialog->SetInfo(
                reply->userGetsureiKai.value_or(client::UserGetsureiKaiJson::TblUserGetsureiKaiDto{}));
        ShowProfile(reply.has_value());
    };
    GetsureiKaiManager::GetUserProfile(player, scene::WhileAlive(this, show));
}

}  // namespace online
