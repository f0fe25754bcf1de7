// What the rules let a seat do after its own draw and after another seat's discard.

#include <algorithm>
#include <set>

#include "round/Text.h"
#include "round/table/MahjongManager.h"
#include "rules/score/Hora.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"
#include "store/saved/SaveData.h"

namespace game {
namespace {

using rules::HaiList;
using rules::IHai;
using rules::IMentsu;
using rules::MentsuList;
using rules::NakiType;
using rules::SettingType;
using rules::HaiUtility::With;

constexpr int kMostMelds = 4;

bool IsOn(SettingType rule) {
    return MahjongManager::State().SettingVaules.IsOn(rule);
}

/// Whether a tenpai reading would still stand with all the tiles of a kind set aside.
bool KeepsKindTogether(const rules::MentsuCombination& reading, int id) {
    int pairs = 0;
    // Finished groups and the unfinished ones of the reading are checked alike.
    for (const rules::MentsuSpan groups : {rules::MentsuSpan(reading.mentsuList), {reading.mentsuKouhoList}}) {
        for (const IMentsu& group : groups) {
            if (!group.HoldsKind(id)) continue;
            // A run or part of a run needs this tile together with its neighbours and would break
            // if the kind were set aside.
            if (group.Is<rules::Shuntsu>() || group.Is<rules::Tatsu>()) return false;
            pairs += group.Is<rules::Toitsu>();
        }
    }
    // A kind found only in a triplet counts no pairs and passes. A single pair fails, because a
    // kan would take it away.
    return pairs == 0 || pairs == 2;
}

}  // namespace

// Lists what the seat may do with the drawn tile, which is passed in apart from the hand. The
// place in who is handed on only to the check for an added kan, so a return before that leaves the
// caller's value.
Offers PlayerBase::IsNaki_BeforeDaFHai(IHai hai, int& who) {
    GameState& state = MahjongManager::State();
    const HaiList all = With(Hand(), hai);
    const MentsuList melds = Melds();
    const int shanten = ShantenUpdate(all, melds);

    Offers offers;
    OfferWinOrAbort(offers, hai, shanten);
    if (this == &mahjongManager.User() && shanten <= rules::kShantenTenpai) {
        state.DebugSendString += QString("shanten%1 %2\n").arg(shanten).arg(turnCount);
    }
    // After riichi only a win or a kan that keeps the waits is left.
    if (_reach) {
        if (IsAnkanInReach(hai)) offers.push_back(NakiType::AnKan);
        return offers;
    }
    if (IsReach(shanten)) offers.push_back(NakiType::Reach);
    // A kan needs another indicator to turn and a tile left to draw; wins and riichi are listed
    // before this check.
    if (!mahjongManager.DoraAble() || state.Turn <= 0) return offers;
    if (NakiHai().IsKaKan(all, who)) offers.push_back(NakiType::KaKan);
    if (melds.size() < kMostMelds && TeHai().IsAnkan(hai)) offers.push_back(NakiType::AnKan);
    return offers;
}

void PlayerBase::OfferWinOrAbort(Offers& offers, IHai hai, int shanten) {
    const auto offerWin = [&](rules::TensuInfo score) {
        // The score is kept with the seat as the offer is made.
        bestTensuInfo = std::move(score);
        offers.push_back(NakiType::TsumoAgari);
    };
    if (shanten == rules::kShantenComplete) {
        const rules::TableView table = mahjongManager.View();
        std::string refusal;
        // Set before the check, which receives it among its conditions.
        agariType = rules::AgariType::Tsumo;
        if (auto score = rules::MahjongUtil::IsHora(Hand(), hai, {table, index_, agariType, IsMenzen()}, refusal)) {
            offerWin(std::move(*score));
        } else if (!refusal.empty()) {
            // A complete hand that may not win gives its reason to the player; with an empty
            // reason nothing is shown.
            Explain(ToText(refusal));
        }
    } else if (turnCount == 1) {
        const rules::TableView table = mahjongManager.View();
        if (auto score = rules::MahjongUtil::ShisanPutoHora(Hand(), hai, table, index_)) offerWin(std::move(*score));
        if (IsOn(SettingType::Ryukyoku_KyushuKyuhai) && rules::SpecialRyukyokuUtil::KyushuKyuhai(table, index_)) {
            offers.push_back(NakiType::KyushuKyuhai);
        }
    }
}

// In riichi only the drawn tile may complete a kan, and only when that leaves the waits as they are.
bool PlayerBase::IsAnkanInReach(IHai hai) const {
    const HaiList hand = Hand();
    const MentsuList melds = Melds();
    if (melds.size() >= kMostMelds || !TeHai().IsDaiminkan(hai)) return false;
    // One bad tenpai reading is enough to refuse. With 1112m beside finished groups and a drawn
    // 1m, the reading 11m + 12m uses the kind in a partial run, so there is no kan, although 111m
    // + 2m would allow it. Readings that are not tenpai do not count.
    return std::ranges::all_of(rules::ShantenUtil::GetAllMentsuPaturn(hand, melds, true), [&](const auto& reading) {
        return reading.GetShanten() != rules::kShantenTenpai || KeepsKindTogether(reading, hai.Id());
    });
}

bool PlayerBase::IsReach(int shanten) {
    if (shanten > rules::kShantenTenpai || !IsMenzen()) return false;
    // With fewer tiles left than seats, the wall ends before this seat draws again: three tiles go
    // to the three others.
    if (MahjongManager::State().Turn < rules::kSeatCount) {
        Explain("自分のツモ番がないので\nリーチ出来ません");
        return false;
    }
    if (Point() < kReachStick && IsOn(SettingType::PointMinus)) {
        Explain("リーチするための\n点数が足りません");
        return false;
    }
    return true;
}

Offers PlayerBase::IsNaki_AfterDaHai(IHai hai, int who) {
    // No call is possible in riichi, on the last tile or with four melds.
    if (_reach || MahjongManager::State().Turn <= 0 || NakiHai().GetFuroList().size() >= kMostMelds) return {};

    Offers offers;
    QString refusal;
    if (TeHai().IsPon(hai)) {
        // The kan is offered without the kuikae check, since it is followed by a draw and not
        // directly by a discard.
        if (TeHai().IsDaiminkan(hai) && mahjongManager.DoraAble()) offers.push_back(NakiType::DaiMinKan);
        if (IsPonKuikaeCheck(hai)) {
            offers.push_back(NakiType::Pon);
        } else {
            refusal = "喰い替えで打牌できなく\nなるため、ポンできません";
        }
    }
    if (who == kFromLeft && TeHai().IsChi(hai)) {
        if (!IsChiKuikaeFilter(hai, GetChiCombination(hai)).empty()) {
            offers.push_back(NakiType::Chi);
        } else {
            // Replaces a reason set for the pon, so one message at most is shown.
            refusal = kChiKuikaeRefusal;
        }
    }
    if (!refusal.isEmpty() && !store::SaveData::NakiSkip()) Explain(refusal);
    return offers;
}

bool PlayerBase::IsPonKuikaeCheck(IHai hai) const {
    // With kuikae barred, the called kind may not be discarded after the pon, so a tile of another
    // kind must be in hand.
    return !MahjongManager::State().Kuikae ||
           std::ranges::any_of(Hand(), [&](IHai held) { return held.Id() != hai.Id(); });
}

MentsuList PlayerBase::GetChiCombination(IHai hai) const {
    HaiList others = Hand();
    // Held copies of the called kind are removed and the called tile is put back alone, so every
    // run found has to use that very copy.
    std::erase_if(others, [&](IHai held) { return held.Id() == hai.Id(); });
    const HaiList sorted = rules::HaiUtility::Sort(With(others, hai));

    MentsuList patterns = rules::Shuntsu::FindAll(sorted);
    std::set<int> middles;
    std::erase_if(patterns, [&](const IMentsu& run) {
        // One run for each middle tile is enough here, because the copies are multiplied out
        // afterwards. Calling 4m with 2m, 3m and 5m in hand keeps the middles 3m and 4m.
        return !run.Holds(hai) || !middles.insert(run.IdentifierHai().Id()).second;
    });
    return CombinationShuntsu(sorted, patterns);
}

MentsuList PlayerBase::CombinationShuntsu(rules::HaiSpan haiList, rules::MentsuSpan mentsuPaturn) {
    const auto copies = rules::CreateIDArray(haiList);
    MentsuList runs;
    for (const IMentsu& pattern : mentsuPaturn) {
        const int middle = pattern.IdentifierHai().Id();
        // Goes through each combination of copies around the middle. One low, one middle and two
        // high tiles, one of them red, give two runs to choose from.
        for (const IHai low : copies[middle - 1]) {
            for (const IHai mid : copies[middle]) {
                for (const IHai high : copies[middle + 1]) runs.push_back(rules::Shuntsu(low, mid, high, false));
            }
        }
    }
    return runs;
}

std::vector<int> PlayerBase::GetKuikaeFixHaiIds(IHai hai, const IMentsu& mentsu) {
    if (!mentsu.Is<rules::Kotsu>() && !mentsu.Is<rules::Shuntsu>()) return {};
    const int middle = mentsu.IdentifierHai().Id();
    // Covers a pon and a run called in the middle, where only the called kind is barred.
    if (hai.Id() == middle) return {middle};
    // The tile at the far end would have made a run with the same two tiles.
    return {hai.Id(), hai.Id() < middle ? middle + 2 : middle - 2};
}

MentsuList PlayerBase::IsChiKuikaeFilter(IHai hai, MentsuList mentsuList) const {
    if (!MahjongManager::State().Kuikae) return mentsuList;
    const HaiList hand = Hand();
    // Drops a run that would leave nothing to discard. With 2345m in hand and 2m called, 234m bars
    // 2m and 5m; every held tile is then in the run or barred, so the run goes.
    std::erase_if(mentsuList, [&](const IMentsu& run) {
        const std::vector<int> barred = GetKuikaeFixHaiIds(hai, run);
        return std::ranges::all_of(hand,
                                   [&](IHai held) { return run.Holds(held) || std::ranges::count(barred, held.Id()); });
    });
    return mentsuList;
}

}  // namespace game
