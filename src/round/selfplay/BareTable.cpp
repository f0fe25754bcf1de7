/*
 * Runs hands and games on a bare round engine. Each start call fills the static game state through
 * a `MahjongManager` initialiser, then loads the table screen, for which `Compose` builds a
 * manager from `makeUser` and `roles`; both must therefore be set before the start. `FinishHand`
 * then runs frames until the hand settles, and `NextHand` presses the table's own button to go on.
 */
#include "round/selfplay/BareTable.h"

#include "store/saved/HouseRules.h"
#include "store/saved/SettingManager.h"

namespace game {
namespace {

/// Several times what the longest hand takes at the slowest pace.
constexpr double kLongestHandSeconds = 600;

}  // namespace

BareTable::BareTable(std::uint32_t seed)
    : Simulation(seed), runtime([this](scene::SceneName screen) { return Compose(screen); }) {}

std::unique_ptr<scene::Object> BareTable::Compose(scene::SceneName screen) const {
    if (screen != scene::SceneName::Game) return std::make_unique<scene::Object>();
    auto table = std::make_unique<MahjongManager>(makeUser);
    table->roles = roles;
    return table;
}

MahjongManager& BareTable::Table() const {
    // The cast to a reference throws `std::bad_cast` when another screen is loaded.
    return dynamic_cast<MahjongManager&>(*runtime.Screen());
}

void BareTable::RandomizeRules() {
    for (const store::HouseRule& rule : store::HouseRules()) {
        // The upper bound is exclusive: a rule with three options gets 0, 1 or 2.
        store::SettingManager::SetKey(rule.type, platform::Rng().Range(0, static_cast<int>(rule.options.size())));
    }
}

void BareTable::StartGame() {
    MahjongManager::Initialize();
    ReproductionManager::SetMode(ReproductionManageType::Record);
    OpenTable();
}

void BareTable::StartReplay(const ReproductionKyokuData& record) {
    MahjongManager::InitializeReproductionPlayMode(record);
    ReproductionManager::Data() = record;
    ReproductionManager::SetMode(ReproductionManageType::Play);
    OpenTable();
}

void BareTable::StartStagedHand(const ReproductionKyokuData& record) {
    MahjongManager::InitializeStagedHand(record);
    OpenTable();
}

void BareTable::NextHand() {
    Table().nextKyokuButtons->Click();
    Step();
}

void BareTable::OpenTable() {
    runtime.Load(scene::SceneName::Game);
    Step();
}

bool BareTable::FinishHand() {
    const MahjongManager& table = Table();
    // A replay fault ends the wait too, so `kyokuEnd` is asked again to tell a settled hand from a
    // failed replay.
    return RunUntil([&] { return table.kyokuEnd || !table.ReplayFault().isEmpty(); }, kLongestHandSeconds) &&
           table.kyokuEnd;
}

bool BareTable::PlayGame(const std::function<void()>& afterHand) {
    for (StartGame(); FinishHand(); NextHand()) {
        if (afterHand) afterHand();
        // No button means no further hand, and `shukyoku` tells whether the game really ended.
        if (!Table().nextKyokuButtons->IsActive()) return Table().shukyoku;
    }
    return false;
}

}  // namespace game
