/*
 * Runs the result graph screen. Awake sorts the saved games into one list per battle type, and
 * choosing a tab redraws nodes, averages and the growing columns from its list. Deleting or
 * reloading goes through a scene change, so that the lists are built afresh from the store.
 */
#include "online/record/RecordGrapthManager.h"

#include "online/text/NumberText.h"
#include "platform/Platform.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/saved/Saved.h"

namespace online {
namespace {

constexpr store::Saved<int> kHelpSeen{"RecordGrapthFirstOpenKey", 0, store::Write::WithNextSave};

}  // namespace

RecordGrapthManager::RecordGrapthManager() {
    backButton->OnClick([this] { Title(); });
    tabButton->OnChoose([this](int tab) { TabChenge(tab); });
    helpButton->OnClick([this] { helpDialog->SetActive(true); });
    helpCloseButton->OnClick([this] { helpDialog->SetActive(false); });
    askDeleteButton->OnClick([this] { deleteDialog->SetActive(true); });
    keepButton->OnClick([this] { deleteDialog->SetActive(false); });
    deleteButton->OnClick([this] { DataDeleteAndReload(); });
    debugInsertButton->OnClick([this] { Debug_InsertData(); });
    debugReloadButton->OnClick([this] { Debug_Reload(); });
}

void RecordGrapthManager::Awake() {
    debugRoot->SetActive(store::Debug().DebugMode);
    // The games must be loaded before the first tab is chosen, as that draws from dataList_.
    LoadGames();
    TabChenge(0);
    if (kHelpSeen() == 0) {
        helpDialog->SetActive(true);
        kHelpSeen.Set(1);
    }
}

void RecordGrapthManager::LoadGames() {
    for (const RecordGrapthData& game : RecordGrapthData::GetAllData()) {
        // The type comes from saved text and may be any number; it must be checked before it
        // serves as an index. Such a game is not shown but stays in the store.
        if (game.battleType < 0 || game.battleType >= std::ssize(dataList_)) continue;
        Games& games = dataList_[game.battleType];
        games.push_back(game);
        // Games are stored oldest first, so dropping the front one keeps the latest
        // recordGrapthMax of this type.
        if (games.size() > recordGrapthMax) games.erase(games.begin());
    }
}

void RecordGrapthManager::Update() {
    // An open dialog takes the back key for itself; only with none open does it leave the screen.
    if (scene::Inputs().back && !scene::Dialog::CloseFirst({deleteDialog, helpDialog})) Title();
}

void RecordGrapthManager::TabChenge(int tab) {
    if (tab == nowTab_ || tab < 0 || tab >= std::ssize(dataList_)) return;
    // Set before the button's value, so that a repeated call for the same tab ends at the check
    // above.
    nowTab_ = tab;
    tabButton->SetValue(tab);
    Redraw();
}

void RecordGrapthManager::Redraw() {
    const Games& games = dataList_[nowTab_];
    // The routine walks the nodes across frames, so it has to stop before Clear removes them.
    grapthRoutine_.Stop();
    recordGrapthNodeList->Clear();
    RecordGrapthNode* previous = nullptr;
    for (const RecordGrapthData& game : games) {
        RecordGrapthNode* node = recordGrapthNodeList->Add(game);
        if (previous) previous->LineTo(*node);
        previous = node;
    }
    ShowAverages(games);
    nonData->SetActive(games.empty());
    grapthRoutine_ = StartRoutine(GrowColumns());
}

void RecordGrapthManager::ShowAverages(const Games& games) {
    qint64 points = 0;
    double ranks = 0;
    for (const RecordGrapthData& game : games) {
        points += game.point;
        ranks += game.rank;
    }
    const int count = std::ssize(games);
    // Whole-number division drops the fraction: 31200 and 45601 average to 38400. Ranks are summed
    // as double to keep theirs: 2 and 1 give 1.5.
    pointAve->SetText(count == 0 ? " - " : QString::number(points / count));
    rankAve->SetText(count == 0 ? " - " : FixedText(ranks / count, 2));
}

scene::Routine RecordGrapthManager::GrowColumns() {
    // The frame that built the screen is a long one, and would swallow the first columns' growth.
    co_await scene::NextFrame();
    // Each column is awaited before the next starts, so they grow one by one from the oldest game.
    for (int i = 0; i < recordGrapthNodeList->Count(); ++i) co_await recordGrapthNodeList->At(i)->Animation();
}

void RecordGrapthManager::Title() {
    scene::SceneChange::FadeIn(scene::SceneName::Title);
}

void RecordGrapthManager::DataDeleteAndReload() {
    RecordGrapthData::ResetData();
    scene::SceneChange::FadeIn(scene::SceneName::RecordGrapth);
}

void RecordGrapthManager::Debug_InsertData() {
    bool isNumber = false;
    const int point = debugInputFieldPoint->Text().toInt(&isNumber);
    const int rank = debugInputFieldRank->Text().toInt();
    // Rank needs no flag of its own, since text that is no number becomes 0 and fails the range
    // check. For points 0 is possible, hence isNumber.
    if (!store::Debug().DebugMode || !isNumber || rank < 1 || rank > rules::kSeatCount) return;
    debugInputFieldPoint->SetText({});
    debugInputFieldRank->SetText({});
    // Only the store changes; the graph shows the new game once the scene is reloaded.
    RecordGrapthData::AddData({debugDropDown->Value(), rank, point});
}

void RecordGrapthManager::Debug_Reload() {
    scene::SceneChange::FadeIn(scene::SceneName::RecordGrapth);
}

}  // namespace online
