#include "round/ai/NakiSelect.h"

#include <algorithm>
#include <climits>

#include "platform/Platform.h"
#include "round/ai/MahjongAI.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

namespace game::MahjongAI {
namespace {

using rules::NakiType;

/// The stake of a riichi: in the last hand, a seat this close to its rival keeps it.
constexpr int kCloseRace = 1000;
constexpr int kLeastWallForReach = 13;
/// A hand worth this much stays hidden.
constexpr float kHiddenValue = 100000;
/// The value that a riichi needs against none, one, two or three others.
constexpr std::array<float, rules::kSeatCount> kValueAgainstReach{0, 10000, 30000, kHiddenValue};
constexpr std::size_t kMostMeldsToCall = 2;
/// The value for which a closed hand opens, to be tenpai.
constexpr float kValueToOpen = 5000;

int NowShanten(const rules::SeatView& player) {
    return rules::ShantenUtil::GetBestShantenAll(player.teHai, player.furoList, true);
}

bool IsCloseRace(const rules::TableView& table, int seat) {
    int rival = INT_MIN;
    for (int other = 0; other < rules::kSeatCount; ++other) {
        if (other != seat) rival = std::max(rival, table.seats[other].point);
    }
    return std::abs(rival - table.seats[seat].point) < kCloseRace;
}

/// An offer that is taken without thinking: one that ends the hand, or the level's whim.
std::optional<NakiType> SnapAnswer(std::span<const NakiType> offers, const AIParameters* level) {
    constexpr std::array kSure{NakiType::TsumoAgari, NakiType::Ron, NakiType::KyushuKyuhai};
    if (const auto sure = std::ranges::find_first_of(offers, kSure); sure != offers.end()) return *sure;
    if (offers.empty() || !level || level->nakiNoize < 1) return std::nullopt;
    if (platform::Rng().Range(0, 100) >= level->nakiNoize) return std::nullopt;
    return offers[platform::Rng().Range(0, static_cast<int>(offers.size()))];
}

/// Leaves the value of the best discard in `point`.
scene::Routine Weigh(const rules::TableView& table, int seat, rules::IHai last, bool menzen, float& point) {
    return DahaiThink(table, seat, NowShanten(table.seats.at(seat)), last, menzen, [&point](DahaiThinkResults results) {
        point = DahaiThinkResult::GetBest(results).value_or(DahaiThinkResult{}).point;
    });
}

}  // namespace

bool WantsReach(const rules::TableView& table, int seat, float point) {
    const rules::SeatView& player = table.seats.at(seat);
    if ((table.isOras && IsCloseRace(table, seat)) || table.Turn < kLeastWallForReach) return false;
    if (player.IsDealer()) return true;
    if (point >= kHiddenValue) return false;

    platform::Log(QString("hora%1 %2").arg(QString::fromUtf8(ToString(player.fan))).arg(point));
    const float leastValue = player.turnCount > 5 ? 2000 : 3000;
    const auto inReach = std::ranges::count_if(table.seats, &rules::SeatView::reach);
    return point >= leastValue && inReach < rules::kSeatCount && point >= kValueAgainstReach[inReach];
}

bool WantsCall(const rules::TableView& table, int seat, rules::IHai last, float point) {
    const rules::SeatView& player = table.seats.at(seat);
    const int shantenNew =
        rules::ShantenUtil::GetBestShantenAll(rules::HaiUtility::With(player.teHai, last), player.furoList, false);
    if (player.furoList.size() > kMostMeldsToCall || shantenNew >= NowShanten(player)) return false;
    if (last.IsDragon() || last.IsWind(table.Ba) || last.IsWind(player.fan)) return true;
    if (shantenNew <= rules::kShantenTenpai && point > kValueToOpen) return true;
    return !player.IsMenzen() && point > 0;
}

scene::Routine NakiSelect(rules::TableView table, int seat, const AIParameters* level, std::vector<NakiType> offers,
                          rules::IHai last, std::function<void(NakiType)> finish) {
    std::optional<NakiType> answer = SnapAnswer(offers, level);
    float point = 0;
    if (!answer && std::erase(offers, NakiType::Reach) > 0) {
        scene::Routine weighing = Weigh(table, seat, last, table.seats.at(seat).IsMenzen(), point);
        co_await weighing;
        if (WantsReach(table, seat, point)) answer = NakiType::Reach;
    }
    // Only the first call is weighed: an open kan shadows a pon, and a pon a chi.
    if (!answer && !offers.empty()) {
        scene::Routine weighing = Weigh(table, seat, last, false, point);
        co_await weighing;
        if (WantsCall(table, seat, last, point)) answer = offers.front();
    }
    if (finish) finish(answer.value_or(NakiType::NakiPass));
}

}  // namespace game::MahjongAI
