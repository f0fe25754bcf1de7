// The table's questions, and the ten answers that a seat can give.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"

namespace game {

using rules::HaiList;
using rules::IHai;
using rules::IMentsu;
using rules::MentsuList;
using rules::NakiType;
using rules::HaiUtility::With;

// A fresh parameter starts out incomplete, which drops any earlier answer. The seat then replies
// through Answer.
void PlayerBase::JudgeNakiBefore(IHai hai, Offers offers, int who, Action /*finishAction*/) {
    nakiParam = NakiParam{.Who = who, .Hai = hai};
    nakiType = std::move(offers);
}

void PlayerBase::JudgeNakiAfter(IHai daHai, Offers offers, int who, PlayerBase& /*targetPlayer*/) {
    // Chi is open only to the seat whose left neighbour discarded.
    if (who != kFromLeft) std::erase(offers, NakiType::Chi);
    nakiParam = NakiParam{.Who = who, .Hai = daHai};
    nakiType = std::move(offers);
}

void PlayerBase::JudgeRon(PlayerBase& /*targetPlayer*/, IHai /*hai*/) {
    // Empty means not answered yet; NakiPass sets false and Ron sets true, and both end the
    // judging.
    IsAgari.reset();
    judgingRon = true;
}

void PlayerBase::JudgeAgariDome(std::function<void(bool)> finish) {
    if (finish) finish(true);
}

void PlayerBase::Answer(NakiType type) {
    // Indexed by the value of NakiType, so the order here must follow that enum. A value beyond
    // the table throws.
    static constexpr std::array nakiActions = {&PlayerBase::NakiPass,    &PlayerBase::Chi,        &PlayerBase::Pon,
                                               &PlayerBase::Ankan,       &PlayerBase::DaiMinKan,  &PlayerBase::Kakan,
                                               &PlayerBase::Reach,       &PlayerBase::TsumoAgari, &PlayerBase::Ron,
                                               &PlayerBase::KyushuKyuHai};
    (this->*nakiActions.at(static_cast<int>(type)))();
}

void PlayerBase::NakiPass() {
    // A pass also answers a ron question, when there may be no offer to complete. An offer
    // completed here carries no meld.
    if (nakiParam) nakiParam->Complete();
    IsAgari = false;
    judgingRon = false;
}

void PlayerBase::Chi() {
    const IHai called = nakiParam.value().Hai;
    // The candidates are closed runs made for choosing; the chosen one is rebuilt as an open meld.
    MentsuSelection(IsChiKuikaeFilter(called, GetChiCombination(called)), *nakiParam, NakiType::Chi,
                    [this](const IMentsu& chosen) {
                        const auto& run = chosen.HaiList();
                        CompleteCall(rules::Shuntsu(run[0], run[1], run[2], true));
                    });
}

void PlayerBase::Pon() {
    const IHai called = nakiParam.value().Hai;
    HaiList same = Hand();
    std::erase_if(same, [&](IHai held) { return held.Id() != called.Id(); });
    MentsuList candidates;
    // Each pair of held copies is a candidate of its own, since copies may differ in being red.
    // Three held tiles a, b and c give ab, ac and bc.
    for (auto first = same.begin(); first != same.end(); ++first) {
        for (auto second = first + 1; second != same.end(); ++second) {
            candidates.push_back(rules::Kotsu(called, *first, *second, false));
        }
    }
    MentsuSelection(candidates, *nakiParam, NakiType::Pon, [this](const IMentsu& chosen) {
        const auto& three = chosen.HaiList();
        CompleteCall(rules::Kotsu(three[0], three[1], three[2], true));
    });
}

void PlayerBase::DaiMinKan() {
    MentsuSelection(rules::Kantsu::Find(Hand(), nakiParam.value().Hai), *nakiParam, NakiType::DaiMinKan,
                    [this](const IMentsu& chosen) {
                        const auto& four = chosen.HaiList();
                        CompleteCall(rules::Kantsu(four[0], four[1], four[2], four[3], true));
                    });
}

// A meld is shown from right to left, so the called tile's place in it names the seat that it came from.
void PlayerBase::CompleteCall(const IMentsu& meld) {
    NakiParam& answer = nakiParam.value();
    // Stores a clone, so the reordering below changes the answer's tiles and leaves the chosen
    // meld alone.
    answer.SetFuro(meld);
    // The restriction lasts until this seat's next discard, which clears it.
    if (MahjongManager::State().Kuikae) daHaiRestriction = GetKuikaeFixHaiIds(answer.Hai, meld);

    auto& tiles = answer.Mentsu->HaiList();
    // Searched by physical copy, not by kind, because the others in a pon are of the same kind.
    // The meld must contain the called tile.
    auto* found = std::ranges::find(tiles, answer.Hai.OriginalID(), &IHai::OriginalID);
    // Copied before the erase, which would leave the pointer on another tile.
    IHai called = *found;
    called.SetIsNaki(true);
    tiles.erase(found);
    // The two tiles left of a run go from low to high; shown from the right, they must be stored
    // the other way round.
    if (meld.Is<rules::Shuntsu>()) std::ranges::reverse(tiles);
    tiles.push_back(called);
    // The called tile is at the end, which is the left side for three tiles and for four. From the
    // right it moves to place 0, from opposite to place 1. Rotating for the left too would put it
    // at place 2 of a kan instead of 3.
    if (answer.Who != kFromLeft) std::rotate(tiles.begin() + answer.Who, tiles.end() - 1, tiles.end());
    // Comes last, because the table may use the meld once the answer is complete.
    answer.Complete();
}

void PlayerBase::Kakan() {
    const HaiList held = With(Hand(), nakiParam.value().Hai);
    MentsuList candidates;
    for (const IMentsu& pon : Melds()) {
        const auto fourth =
            std::ranges::find_if(held, [&](IHai hai) { return !hai.IsFixed() && pon.HoldsKind(hai.Id()); });
        if (!pon.Is<rules::Kotsu>() || fourth == held.end()) continue;
        const auto& three = pon.HaiList();
        // The added tile goes last, and the callback below relies on that when it takes the back
        // of the chosen meld. Openness is carried over from the pon.
        candidates.push_back(rules::Kantsu(three[0], three[1], three[2], *fourth, pon.IsOpen()));
    }
    MentsuSelection(candidates, *nakiParam, NakiType::KaKan, [this](const IMentsu& chosen) {
        nakiParam->SetFuro(NakiHai().KaKan(chosen.HaiList().back()).value());
        nakiParam->Complete();
    });
}

void PlayerBase::Ankan() {
    const IHai drawn = nakiParam.value().Hai;
    const MentsuList candidates =
        _reach ? rules::Kantsu::Find(Hand(), drawn) : rules::Kantsu::Find(With(Hand(), drawn));
    MentsuSelection(candidates, *nakiParam, NakiType::AnKan, [this](const IMentsu& chosen) {
        nakiParam->SetFuro(chosen);
        nakiParam->Complete();
    });
}

void PlayerBase::MentsuSelection(const MentsuList& mentsuList, const NakiParam& /*param*/, NakiType type,
                                 MentsuCallback finishAction) {
    std::optional<IMentsu> recorded;
    if (ReproductionManager::NextAction()) recorded = ReproductionMentsuSelectionJudage(mentsuList, type);
    // The list must not be empty: at(0) is evaluated even when a recorded choice exists. Once the
    // hand is ending, the callback is not run and the offer stays unanswered.
    if (!mahjongManager.IsEnding()) finishAction(recorded.value_or(mentsuList.at(0)));
}

void PlayerBase::Naki() {
    // Taking the answer out leaves no offer behind, so a second call would throw, as does an
    // answer without a meld.
    const NakiParam answer = std::exchange(nakiParam, std::nullopt).value();
    mahjongManager.PlayHandSound(store::Sound::Name::call);
    NakiHai().Naki(answer.Mentsu.value());
    TeHai().RemoveHai(answer.Mentsu->HaiList(), {&answer.Hai, 1});
}

void PlayerBase::Reach() {
    // Marks the declaring turn only, while _reach stays on. The action is not recorded here but in
    // DaHaiSelect, just before the discard.
    thisTurnReach = true;
    _reach = true;
    const HaiList allowed = rules::ShantenUtil::GetReachMoveAble(GetAllTeHai(), Melds());
    for (tiles::HaiBase* view : GetAllTeHaiBase()) {
        // Fixing the other tiles leaves only discards that the riichi allows.
        if (!rules::HaiUtility::Contains(allowed, view->Hai())) view->SetIsFixed(true);
    }
    TeHaiFixedPrintUpdate();
}

void PlayerBase::TsumoAgari() {
    agariType = rules::AgariType::Tsumo;
    IsAgari = true;
    TeHaiOpen(true);
}

void PlayerBase::Ron() {
    agariType = rules::AgariType::Ron;
    judgingRon = false;
    IsAgari = true;
    TeHaiOpen(true);
}

void PlayerBase::KyushuKyuHai() {
    if (mahjongManager.IsEnding()) return;
    const IHai drawn = GetTsumoHai().Hai();
    Record(ReproductionActionType::KyushuKyuhai, {&drawn, 1});
    mahjongManager.TochuRyukyoku(rules::RyukyokuType::KyushuKyuhai);
}

}  // namespace game
