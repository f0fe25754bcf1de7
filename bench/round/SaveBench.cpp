#include <benchmark/benchmark.h>

#include <QFileInfo>

#include "platform/Platform.h"
#include "round/selfplay/BareTable.h"
#include "store/saved/SaveData.h"

namespace {

using game::ReproductionActionType;

/// What a save costs the game's thread, on the longest hand there is: its record holds four kans, a draw for every
/// tile of the wall and a discard for each, four riichi and two declined rons; and the saved values hold the
/// statistics and the result graph of a long time of play, on the disk.
class LongestHand {
public:
    LongestHand() {
        bare.device.prefs = platform::KeyValueStore(platform::ThisDevice().dataPath + "/saved.json");
        for (int number = 0; number <= 1400; ++number)
            platform::Prefs().SetInt(QString("Record%1").arg(number), 99'999);
        store::SaveData::RecordGrapthData.Set(QString("2^1^3^-12300,").repeated(100));
        platform::Prefs().Save();

        bare.StartGame();
        ok = bare.FinishHand();
        auto& actions = game::ReproductionManager::Data().recordReproductionList;
        actions.clear();
        for (int turn = 0; turn < 74; ++turn) {
            const int seat = turn % 4;
            const int tile = 52 + turn;
            actions.push_back({seat, ReproductionActionType::Tsumo, {tile}});
            if (turn < 4)
                actions.push_back(
                    {seat, ReproductionActionType::AnKan, {4 * turn, 4 * turn + 1, 4 * turn + 2, 4 * turn + 3}});
            if (turn >= 4 && turn < 8) actions.push_back({seat, ReproductionActionType::Reach});
            actions.push_back({seat, ReproductionActionType::Dahai, {tile}});
        }
        auto& notes = game::MahjongManager::State().notes;
        notes.declinedRons = {{40, 1, 60}, {90, 2, 100}};
        notes.booked = false;
    }

    /// Each time a different hand, as after an action.
    void Change() {
        auto& actions = game::ReproductionManager::Data().recordReproductionList;
        if (changed_ = !changed_; changed_) {
            actions.push_back({0, ReproductionActionType::Ron, {3, 100}});
        } else {
            actions.pop_back();
        }
    }

    game::BareTable bare;
    bool ok = false;

private:
    bool changed_ = false;
};

/// A frame after an action: the text is made and compared, the value set, and the file handed to its writer.
void SaveAfterAnAction(benchmark::State& state) {
    LongestHand hand;
    if (!hand.ok) return state.SkipWithError("the table is stuck");
    for ([[maybe_unused]] auto save : state) {
        hand.Change();
        if (!hand.bare.Table().SaveAsItGoes()) return state.SkipWithError("nothing was saved");
    }
    platform::Prefs().FinishWriting();
    state.counters["text bytes"] = static_cast<double>(store::SaveData::RestartHalfwayData().size());
}
BENCHMARK(SaveAfterAnAction)->Unit(benchmark::kMicrosecond);

/// Most frames change nothing: the text is made and found the same.
void SaveAfterAFrameWithoutChange(benchmark::State& state) {
    LongestHand hand;
    if (!hand.ok) return state.SkipWithError("the table is stuck");
    hand.bare.Table().SaveAsItGoes();
    for ([[maybe_unused]] auto save : state) {
        if (hand.bare.Table().SaveAsItGoes()) return state.SkipWithError("saved again");
    }
    platform::Prefs().FinishWriting();
}
BENCHMARK(SaveAfterAFrameWithoutChange)->Unit(benchmark::kMicrosecond);

/// What writing the file on the frame would cost: the whole store made into text, written, synced and renamed.
void SaveAtOnce(benchmark::State& state) {
    LongestHand hand;
    if (!hand.ok) return state.SkipWithError("the table is stuck");
    hand.bare.Table().SaveAsItGoes();
    platform::Prefs().FinishWriting();
    for (int count = 0; [[maybe_unused]] auto save : state) {
        platform::Prefs().SetInt("count", ++count);
        if (!platform::Prefs().Save()) return state.SkipWithError("the file was not written");
    }
    state.counters["file bytes"] =
        static_cast<double>(QFileInfo(platform::ThisDevice().dataPath + "/saved.json").size());
}
BENCHMARK(SaveAtOnce)->Unit(benchmark::kMicrosecond);

}  // namespace
