/*
 * Makes a computer seat follow a staged list of actions by comparing it with the record of the
 * live hand. As long as the actions played look like the start of the script, each decision is
 * answered from the next staged action. Once they differ or the script is used up, discards and
 * offers go to the base class, the first possible meld is taken and a ron is accepted.
 */
#include "round/script/StagedSeat.h"

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "rules/tile/HaiUtility.h"

namespace game {
namespace {

using rules::IHai;
using rules::NakiType;

// Tiles are compared by their look, because a person may pick another copy than the script did.
std::vector<int> Looks(const std::vector<int>& originalIDs) {
    std::vector<int> looks;
    for (const int id : originalIDs) {
        looks.push_back(rules::HaiUtility::SortKey(IHai::FromOriginalID(id, MahjongManager::State().Akadora)));
    }
    // Sorted so that the order in which a meld lists its tiles does not matter.
    std::ranges::sort(looks);
    return looks;
}

bool LooksAlike(const ReproductionAction& a, const ReproductionAction& b) {
    return a.Is(b.playerIndex, b.actionType) && Looks(a.haiOriginalIDList) == Looks(b.haiOriginalIDList);
}

/// The staged action that comes next, or `ahead` after that; null once the hand has left the script or used it up.
const ReproductionAction* Cue(std::size_t ahead = 0) {
    const auto& script = MahjongManager::State().stagedHand.value().recordReproductionList;
    const auto& played = ReproductionManager::Data().recordReproductionList;
    const std::size_t index = played.size() + ahead;
    // The whole record is compared anew each time, so one deviation ends the script for the rest
    // of the hand.
    const bool onScript = index < script.size() && std::equal(played.begin(), played.end(), script.begin(), LooksAlike);
    return onScript ? &script[index] : nullptr;
}

}  // namespace

scene::Routine StagedSeat::DahaiSelectThink() {
    // A declared riichi is recorded only with its discard. Until then the next staged action is
    // the riichi itself and the discard is one further on, so the flag serves as an offset of 0 or
    // 1.
    if (const ReproductionAction* cue = Cue(thisTurnReach)) {
        // The very tile if the seat holds it, or else its like.
        const rules::HaiList tehai = GetAllTeHai();
        auto found = std::ranges::find_if(
            tehai, [&](IHai hai) { return cue->haiOriginalIDList == std::vector{hai.OriginalID()}; });
        if (found == tehai.end()) {
            found = std::ranges::find_if(
                tehai, [&](IHai hai) { return Looks(cue->haiOriginalIDList) == Looks({hai.OriginalID()}); });
        }
        if (cue->Is(Index(), ReproductionActionType::Dahai) && found != tehai.end() && !found->IsFixed()) {
            _daHai = *found;
            co_return;
        }
    }
    co_await TestAI::DahaiSelectThink();
}

void StagedSeat::ChooseOffer(IHai hai, std::function<void(NakiType)> answer) {
    const ReproductionAction* cue = Cue();
    if (!cue) return TestAI::ChooseOffer(hai, std::move(answer));
    const auto offer =
        std::ranges::find_if(nakiType, [&](NakiType type) { return cue->Is(Index(), ToActionType(type)); });
    // On script, an offer that the next action does not take up is passed, even if the base class
    // would accept it.
    answer(offer == nakiType.end() ? NakiType::NakiPass : *offer);
}

void StagedSeat::MentsuSelection(const rules::MentsuList& mentsuList, const NakiParam& /*param*/, NakiType type,
                                 MentsuCallback finishAction) {
    const ReproductionAction* cue = Cue();
    const auto found = std::ranges::find_if(mentsuList, [&](const rules::IMentsu& meld) {
        return cue && LooksAlike(*cue, ReproductionAction::Of(Index(), ToActionType(type), meld.HaiList()));
    });
    finishAction(found == mentsuList.end() ? mentsuList.at(0) : *found);
}

bool StagedSeat::TakesRon() const {
    const ReproductionAction* cue = Cue();
    // The seat in the staged action is not compared, because the script records a ron under the
    // seat on turn.
    return !cue || cue->actionType == ReproductionActionType::Ron;
}

}  // namespace game
