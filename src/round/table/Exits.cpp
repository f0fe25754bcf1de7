// The ways out of the table screen.

#include "round/table/MahjongManager.h"
#include "scene/change/SceneChange.h"

namespace game {
namespace {

using scene::SceneName;

constexpr int kYakuVideoTab = 3;

void Leave(SceneName screen) {
    ReproductionManager::CreateRecordData();
    scene::SceneChange::FadeIn(screen);
}

}  // namespace

void MahjongManager::Retry() {
    // A record holds one hand: there is no wall to deal another from.
    if (IsReplay()) return;
    RestartHalfway();
    State().RestartHalfwayMode = false;
    State().stagedHand.reset();
    // The finished hand stays saved until the next one is dealt: a kill in between loses nothing.
    ReproductionManager::CreateRecordData();
    scene::SceneChange::FadeIn(SceneName::Game);
}

void MahjongManager::IniRetry() {
    Initialize();
    ReproductionManager::SetMode(ReproductionManageType::Record);
    Retry();
}

void MahjongManager::Title() {
    GiveUpGame();
    Leave(SceneName::Title);
}

void MahjongManager::Record() {
    GiveUpGame();
    Leave(SceneName::Record);
}

void MahjongManager::Setting() {
    GiveUpGame();
    Leave(SceneName::Setting);
}

void MahjongManager::Tv() {
    GiveUpGame();
    Leave(SceneName::TV);
}

void MahjongManager::GetsureiKaiReturn() {
    GiveUpGame();
    Leave(SceneName::GetsureiKai);
}

void MahjongManager::ForceGetsureiKaiReturn() {
    GetsureiKaiReturn();
}

void MahjongManager::DailyReturn() {
    GiveUpGame();
    Leave(SceneName::Ikkyokusen);
}

void MahjongManager::Commentary() {
    GiveUpGame();
    scene::SceneChange::FadeIn(SceneName::Commentary);
}

void MahjongManager::CommentaryTv() {
    roles.setHelpTab(kYakuVideoTab);
    Commentary();
}

}  // namespace game
