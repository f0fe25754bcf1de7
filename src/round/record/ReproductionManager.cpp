/*
 * Holds the current hand record and its mode in one lasting value, which the static methods share
 * without needing an instance. In Record mode a hand starts from CreateRecordData, then the wall
 * and the actions are appended; in Play mode LoadReproductionData fills the record and NextAction
 * shows the action that is due. The instance part is the speed button, whose choice goes to the
 * settings and to the game state.
 */
#include "round/record/ReproductionManager.h"

#include "platform/Lasting.h"
#include "platform/Log.h"
#include "round/table/MahjongManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SettingManager.h"

namespace game {
namespace {

struct Reproduction {
    ReproductionManageType mode = ReproductionManageType::Play;
    ReproductionKyokuData data;
};

struct Speed {
    float timeInterval;
    const char* caption;
};

// The position in this array is what the settings store, so reordering the entries would change
// the meaning of a saved choice.
constexpr std::array<Speed, 3> timeIntervalParams = {
    {{0.035f, "速度\n高速"}, {0.1f, "速度\n中速"}, {0.35f, "速度\n低速"}}};

}  // namespace

ReproductionManager::ReproductionManager() {
    timeIntervalParamsText->OnClick([this] { TimeInterbalChenge(1); });
}

ReproductionManageType ReproductionManager::Mode() {
    return platform::Lasting<Reproduction>().mode;
}

void ReproductionManager::SetMode(ReproductionManageType mode) {
    platform::Lasting<Reproduction>().mode = mode;
    // IsPlay reads the mode just stored, so the assignment above must come first.
    store::RecordData::SetPlayMode(IsPlay());
}

ReproductionKyokuData& ReproductionManager::Data() {
    return platform::Lasting<Reproduction>().data;
}

int ReproductionManager::LoadReproductionData(const QString& text) {
    // Parsing does not touch userName and paifuPicUpDto, so without this reset they would survive
    // from the previous record.
    CreateRecordData();
    return Data().Load(text);
}

void ReproductionManager::CreateRecordData() {
    Data() = {};
}

// Appends, whatever the mode, so the record must be emptied before each new wall. A second wall on
// top of the first would make the record one that FindFault refuses.
void ReproductionManager::RecordStartYamaHai(rules::HaiSpan yama) {
    for (const rules::IHai hai : yama) Data().startYamaHaiOriginalIDList.push_back(hai.OriginalID());
}

void ReproductionManager::RecordReproductionAction(ReproductionAction action) {
    if (IsRecord()) Data().recordReproductionList.push_back(std::move(action));
}

// Only looks: the index moves when the caller uses ToNext. The pointer leads into the record's own
// list, so it must not be kept once the record is replaced or extended.
const ReproductionAction* ReproductionManager::NextAction() {
    return IsPlay() && Data().NextAble() ? &Data().GetNext() : nullptr;
}

void ReproductionManager::RecordSaveLocal() {
    store::MahjongDebugManager::SaveText(store::MahjongDebugManager::kLocalRecordFile, Data().GetStringFormat() + '\n');
}

void ReproductionManager::KyokuDataPrint() {
    platform::Log(Data().startYamaHaiOriginalIDList.empty() ? "KyokuData is Empty!!" : Data().GetStringFormat());
}

void ReproductionManager::Start() {
    if (!MahjongManager::IsReplay() || MahjongManager::State().TutorialMode) return;
    nowTimeIntevalIndex = store::SettingManager::GetTimeInterval();
    // A step of 0 applies the saved speed to the caption and the state, and brings a saved index
    // outside the array back to 0.
    TimeInterbalChenge(0);
}

void ReproductionManager::TimeInterbalChenge(int step) {
    nowTimeIntevalIndex += step;
    // Stepping past the last speed starts over: 2 + 1 = 3 becomes 0. A negative index also becomes
    // 0, not the last entry.
    if (nowTimeIntevalIndex < 0 || nowTimeIntevalIndex >= std::ssize(timeIntervalParams)) nowTimeIntevalIndex = 0;
    const Speed& speed = timeIntervalParams[nowTimeIntevalIndex];
    timeIntervalParamsText->SetText(speed.caption);
    store::SettingManager::SetTimeInterval(nowTimeIntevalIndex);
    MahjongManager::State().TimeInterval = speed.timeInterval;
}

void ReproductionManager::LoadFailure() {
    loadfailureObject->SetActive(true);
}

}  // namespace game
