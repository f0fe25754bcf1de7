/*
 * Drives the developer's panel. The constructor wires the widgets to their handlers, Awake resets
 * the log and restores the folded or expanded state, and Update refreshes labels and enabled
 * states from the table and `store::Debug()`. The handlers for the interval and the log position
 * write to shared state, so the widgets that show it follow at the next Update.
 */
#include "devtools/panel/MahjongDebugManager.h"

#include "devtools/Commands.h"
#include "devtools/shapes/OutputFile.h"
#include "scene/Runtime.h"
#include "store/debug/IndexDictionary.h"
#include "store/debug/MahjongDebugManager.h"

namespace devtools {
namespace {

using game::MahjongManager;
using store::Debug;
using store::DebugSwitches;

constexpr std::array kIntervals{0.f, 0.1f, 0.5f, 1.f, 2.f};

// Each caption is paired with a pointer to its field, so AddSwitches builds and wires the toggles
// in one loop.
constexpr std::pair<const char*, bool DebugSwitches::*> kSwitches[] = {
    {"ドラ表示牌を一萬から順にする", &DebugSwitches::DoraTest},
    {"局の結果をサーバーへ送らない", &DebugSwitches::NotDataSend},
    {"牌譜をファイルに保存する", &DebugSwitches::ReproductionLocalSave},
};

QString OrientationText() {
    // The two enumerations number the four upright ways alike.
    constexpr std::array kHeld{"Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight",
                               "FaceUp",  "FaceDown"};
    const platform::Display& display = platform::Screen();
    // AutoRotation has no name in kHeld, so it is told apart before the lookup; `at` throws for a
    // value above 6.
    const bool turns = display.Orientation() == platform::ScreenOrientation::AutoRotation;
    return QString("screen : %1\ndevice : %2")
        .arg(turns ? "AutoRotation" : kHeld.at(static_cast<int>(display.Orientation())),
             kHeld.at(static_cast<int>(display.Held())));
}

}  // namespace

MahjongDebugManager::MahjongDebugManager(MahjongManager& table) : mahjongManager(table) {
    foldButton->OnClick([this] { ChengeDebugDialogActive(); });
    previousLogButton->OnClick([this] { ChengeLogIndex(-1); });
    nextLogButton->OnClick([this] { ChengeLogIndex(1); });
    AddForcing();
    AddSwitches();
    AddReadOuts();
    Add<store::IndexDictionaryInitializer>(":/assets/devtools/index.txt");
}

void MahjongDebugManager::AddSwitches() {
    QStringList captions;
    for (const float seconds : kIntervals) captions << QString("%1秒").arg(seconds);
    intervalDropDown->SetOptions(captions);
    intervalDropDown->OnChoose([this](int index) { SetTimeInterbal(kIntervals.at(index)); });

    switches->Add("全員の手牌を開く")->OnToggle([this](bool on) { Debug_TehaiAllOpen(on); });
    for (const auto& [caption, field] : kSwitches) {
        scene::Toggle* toggle = switches->Add(caption);
        // The stored value goes in before the handler is attached, so it does not pass through the
        // handler.
        toggle->SetIsOn(Debug().*field);
        toggle->OnToggle([flag = field](bool on) {
            Debug().*flag = on;
            // Runs when any of these switches flips; mkpath accepts a folder that is already
            // there.
            if (Debug().ReproductionLocalSave) MakeOutputFolder();
        });
    }
    AddCommands(*actions, {{"再生を実戦にする", [this] { ChengePlayModeDebugForce(); }},
                           {"牌リストの再作成", [this] { SetDropDown(); }}});
}

void MahjongDebugManager::Awake() {
    Debug().LogList.clear();
    // An index kept from an earlier log would point past the end of the emptied list.
    Debug().LogPrintIndex = 0;
    Debug().debugText = debugText;
    debugRoot->SetActive(Debug().startDebugDialogOpen);
    LoadForcing();
}

void MahjongDebugManager::Update() {
    if (std::ranges::count(scene::Inputs().keysDown, Qt::Key_S)) {
        mahjongManager.SaveRestartHalfwayData();
        platform::Log("SaveRestartHalfwayData");
    }

    const game::PlayerBase* current = mahjongManager.CurrentPlayer();
    if (current) currentPlayerText->SetText(current->FanName() + "家の番");
    for (scene::Button* button : readOuts->All()) button->SetInteractable(current != nullptr);
    tehaiStartButton->SetInteractable(current && !MahjongManager::IsReplay());
    deviceOrientalText->SetText(OrientationText());
    // The match is exact, which works because the dropdown stores an entry of kIntervals itself:
    // 0.5 gives index 2.
    intervalDropDown->SetValue(
        static_cast<int>(std::ranges::find(kIntervals, MahjongManager::State().TimeInterval) - kIntervals.begin()));

    const int lines = static_cast<int>(Debug().LogList.size());
    // The stored index counts from 0 and the display from 1: index 2 of 5 lines shows 3/5. The
    // minimum makes an empty log show 0/0, which also turns both buttons off.
    const int line = std::min(Debug().LogPrintIndex + 1, lines);
    logIndexPrint->SetText(QString("%1/%2").arg(line).arg(lines));
    previousLogButton->SetInteractable(line > 1);
    nextLogButton->SetInteractable(line < lines);
}

void MahjongDebugManager::ChengeDebugDialogActive() {
    // The state lives in the store, so the panel of the next hand opens as this one was left.
    Debug().startDebugDialogOpen = !Debug().startDebugDialogOpen;
    debugRoot->SetActive(Debug().startDebugDialogOpen);
}

void MahjongDebugManager::ChengeLogIndex(int step) {
    DebugSwitches& debug = Debug();
    // With no lines the upper bound would be -1, and std::clamp needs it to be no less than the
    // lower one.
    if (debug.LogList.isEmpty()) return;
    debug.LogPrintIndex = std::clamp(debug.LogPrintIndex + step, 0, static_cast<int>(debug.LogList.size()) - 1);
    debugText->SetText(debug.LogList[debug.LogPrintIndex]);
}

void MahjongDebugManager::Debug_TehaiAllOpen(bool open) {
    for (game::PlayerBase* seat : mahjongManager.AllPlayer()) seat->TeHaiOpen(open);
}

void MahjongDebugManager::SetTimeInterbal(float seconds) {
    MahjongManager::State().TimeInterval = seconds;
}

void MahjongDebugManager::ChengePlayModeDebugForce() {
    using game::ReproductionManager;
    if (!ReproductionManager::IsPlay()) return;
    // What is played from here on takes the place of the rest of the record.
    ReproductionManager::Data().recordReproductionList.resize(ReproductionManager::Data().NowIndex());
    // By the time RestartHalfway runs, the record is cut and the mode is Record. With NowIndex()
    // at 10, entries 0 to 9 are left.
    ReproductionManager::SetMode(game::ReproductionManageType::Record);
    mahjongManager.RestartHalfway();
    mahjongManager.HeaderToolsUpdate();
}

}  // namespace devtools
