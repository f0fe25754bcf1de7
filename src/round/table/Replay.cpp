// The table's side of following a record: noticing that it no longer fits, and going live after a resume.

#include <algorithm>

#include "platform/Log.h"
#include "round/Text.h"
#include "round/table/MahjongManager.h"

namespace game {

// What follows depends on the mode: live play only logs the text, a replay stops, and a resumed
// hand drops the rest of its record and goes live.
void MahjongManager::ReproductionError(const QString& text) {
    platform::Log(text);
    if (!ReproductionManager::IsPlay()) return;
    if (!State().RestartHalfwayMode) return StopReplay(text);

    ReproductionKyokuData& record = ReproductionManager::Data();
    // Cuts off the actions not yet played, so that live ones follow directly. Of 40 actions at
    // index 25, entries 0 to 24 stay.
    record.recordReproductionList.resize(record.NowIndex());
    HandNotes& notes = State().notes;
    // Refusals noted beyond the cut belong to actions that are gone. At index 25, position 25
    // stays and 26 goes.
    std::erase_if(notes.declinedRons, [&](const auto& ron) { return ron.position > record.NowIndex(); });
    // Every other note returns to its default.
    notes = {.declinedRons = notes.declinedRons};
    RestartHalfway();
}

void MahjongManager::StopReplay(const QString& fault) {
    // The first fault wins; later ones are ignored.
    if (!replayFault_.isEmpty()) return;
    replayFault_ = fault;
    ending_ = true;
    StopAllRoutines();
    for (PlayerBase* seat : seats_) seat->StopAllRoutines();
    // The routine that would have lifted the cover may just have been stopped.
    SetCover(false);
    reproductionManager->LoadFailure();
}

void MahjongManager::ReproductionNakiCheck(const rules::IMentsu& mentsu, const PlayerBase& player) {
    const ReproductionAction* next = ReproductionManager::NextAction();
    if (!next) return;
    const auto isInMeld = [&](int id) {
        return std::ranges::count(mentsu.HaiList(), id, &rules::IHai::OriginalID) > 0;
    };
    // The meld may hold more tiles than the record lists, but each listed one must be in it. Only
    // a match moves the record on.
    if (next->Is(player.Index(), ToActionType(mentsu.NakiType())) &&
        std::ranges::all_of(next->haiOriginalIDList, isInMeld)) {
        ReproductionManager::Data().ToNext();
    } else {
        ReproductionError(ToText(ToString(mentsu.NakiType())) + "だめだったよお");
    }
}

// For the ends that no seat declares. A record that goes on past one tells of some other hand.
bool MahjongManager::RecordEndsHere() {
    // In a resumed hand the error leads to live play and sets no fault, so the result is still
    // true.
    if (ReproductionManager::NextAction()) ReproductionError("牌譜の途中で局が終わったよ");
    return replayFault_.isEmpty();
}

bool MahjongManager::JudgePointRestartHalfway() const {
    return State().RestartHalfwayMode && ReproductionManager::IsPlay() && !ReproductionManager::Data().NextAble();
}

// Does nothing outside a resumed game, so `Retry` can call it for any live hand.
// `RestartHalfwayMode` stays set here; `Retry` clears it.
void MahjongManager::RestartHalfway() {
    if (!State().RestartHalfwayMode) return;
    platform::Log("The resumed game goes on live.");
    ReproductionManager::SetMode(ReproductionManageType::Record);
    HeaderToolsUpdate();
    RestartHalfwaySetUp(false);
}

void MahjongManager::RestartHalfwaySetUp(bool value) {
    restartHalfwayObjes->SetActive(value);
    SpeedUp(value);
    isRestarting = value;
}

}  // namespace game
