// A seat's decisions as the hand record has them.

#include <algorithm>

#include "round/table/MahjongManager.h"

namespace game {
namespace {

using rules::IHai;
using rules::NakiType;
using Type = ReproductionActionType;

// Compares `OriginalID`, not the kind, so another tile of the same kind does not match by its kind
// alone.
bool Names(rules::HaiSpan tiles, int originalID) {
    return std::ranges::count(tiles, originalID, &IHai::OriginalID) > 0;
}

// Tiles beyond those of the action do not matter, and an action that lists no tiles passes.
bool IsAmong(const ReproductionAction& action, rules::HaiSpan tiles) {
    return std::ranges::all_of(action.haiOriginalIDList, [&](int id) { return Names(tiles, id); });
}

}  // namespace

bool PlayerBase::FollowsRecord() {
    // The restart comes first, so that the mode returned below is the one that holds after it.
    if (mahjongManager.JudgePointRestartHalfway()) mahjongManager.RestartHalfway();
    return ReproductionManager::IsPlay();
}

scene::Routine PlayerBase::PeproductionJudgeWait(Action finish, bool wait, int dif) {
    const GameState& state = MahjongManager::State();
    if (wait && state.TimeInterval > 0) co_await scene::RealSeconds(state.TimeInterval);
    // `dif` looks back from the cursor: at 8 with a `dif` of 1, the tutorial is asked about action
    // 7. It is asked again each frame until it lets go.
    while (state.TutorialMode &&
           mahjongManager.roles.tutorial->FlowWait(ReproductionManager::Data().NowIndex() - dif)) {
        co_await scene::NextFrame();
    }
    // Checked after the waiting, since the table may have begun to end in the meantime. An empty
    // `finish` makes this a plain pause.
    if (finish && !mahjongManager.IsEnding()) finish();
}

// The cursor moves only once the whole discard is found, so a resumed hand that goes live here records its riichi anew.
std::optional<IHai> PlayerBase::IsReproductionDahaiJudage() {
    ReproductionKyokuData& record = ReproductionManager::Data();
    const auto& actions = record.recordReproductionList;
    const auto isOwn = [&](int at, Type type) { return at < std::ssize(actions) && actions[at].Is(index_, type); };

    const bool declares = isOwn(record.NowIndex(), Type::Reach);
    // `declares` counts as 0 or 1. With the cursor at 5 on a riichi, the discard is looked for at
    // 6 and the cursor ends at 7; without a riichi these are 5 and 6.
    const int at = record.NowIndex() + declares;
    // A tutorial may leave the riichi button to the user, who has yet to press it.
    const bool reachFits = declares == thisTurnReach || MahjongManager::State().TutorialMode;
    if (ReproductionManager::IsPlay() && reachFits && isOwn(at, Type::Dahai) &&
        !actions[at].haiOriginalIDList.empty()) {
        for (const IHai hai : GetAllTeHai()) {
            if (hai.OriginalID() != actions[at].haiOriginalIDList.front()) continue;
            record.recordReproductionIndex = at + 1;
            return hai;
        }
    }
    mahjongManager.ReproductionError("打つ牌がないよお");
    return std::nullopt;
}

NakiType PlayerBase::IsReproductionNakiJudge(IHai hai, const Offers& offers) const {
    const ReproductionAction* next = ReproductionManager::NextAction();
    if (!next) return NakiType::NakiPass;
    // The first offer whose action is this seat's next one in the record wins. The cursor is only
    // read here, so the entry is still next afterwards.
    const auto offer =
        std::ranges::find_if(offers, [&](NakiType type) { return next->Is(index_, ToActionType(type)); });
    if (offer == offers.end()) return NakiType::NakiPass;

    // A call may use the concealed tiles and `hai`; for other offers only `hai` may be named by
    // the action.
    rules::HaiList usable = rules::IsCall(*offer) ? Hand() : rules::HaiList();
    usable.push_back(hai);
    // The tiles of the melds laid out earlier count too, because an added kan builds on a pon that
    // is no longer in the hand.
    if (*offer == NakiType::KaKan) {
        for (const tiles::HaiBase* view : NakiHai().HaiList()) usable.push_back(view->Hai());
    }
    return IsAmong(*next, usable) ? *offer : NakiType::NakiPass;
}

bool PlayerBase::ReproductionRonJudge(const PlayerBase& targetPlayer, IHai hai) {
    const ReproductionAction* next = ReproductionManager::NextAction();
    // Matched on the index of `targetPlayer`, not on this seat's own, and on the first tile
    // listed. Only a match moves the cursor on.
    if (!next || !next->Is(targetPlayer.Index(), Type::Ron) || next->haiOriginalIDList.empty() ||
        next->haiOriginalIDList.front() != hai.OriginalID()) {
        return false;
    }
    ReproductionManager::Data().ToNext();
    return true;
}

std::optional<rules::IMentsu> PlayerBase::ReproductionMentsuSelectionJudage(const rules::MentsuList& mentsuList,
                                                                            NakiType type) {
    const ReproductionAction* next = ReproductionManager::NextAction();
    if (next && next->Is(index_, ToActionType(type))) {
        for (const rules::IMentsu& candidate : mentsuList) {
            // The first candidate that holds all the recorded tiles is taken, so the order of
            // `mentsuList` decides between several that fit.
            if (IsAmong(*next, candidate.HaiList())) return candidate;
        }
    }
    mahjongManager.ReproductionError("鳴いた後の面子の取り方がおかしいよ");
    return std::nullopt;
}

}  // namespace game
