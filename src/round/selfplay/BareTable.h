#pragma once

#include "round/table/MahjongManager.h"
#include "scene/Simulation.h"

namespace game {

/// A run of its own, on a virtual device, that holds the round engine and nothing else: for tools, tests and
/// benchmarks. A computer player takes the user's seat unless `makeUser` is set.
class BareTable : public scene::Simulation {
public:
    explicit BareTable(std::uint32_t seed = 1);

    /// Picks an option of every house rule at random, for the games that `StartGame` starts.
    static void RandomizeRules();

    // Each of these loads a table and runs its first frame.
    void StartGame();
    void StartReplay(const ReproductionKyokuData& record);
    void StartStagedHand(const ReproductionKyokuData& record);
    void NextHand();
    /// For any other kind of game, after its initialiser.
    void OpenTable();

    /// Runs until the hand is settled. False when it is not: the replay failed, or the table waits for somebody.
    [[nodiscard]] bool FinishHand();
    /// Plays a normal game to its end and calls `afterHand` on each settled hand. False when one got stuck.
    [[nodiscard]] bool PlayGame(const std::function<void()>& afterHand = {});

    /// Only while the table screen is loaded.
    MahjongManager& Table() const;

    MahjongManager::SeatMaker makeUser;
    /// Given to every table.
    Roles roles;
    scene::Runtime runtime;

private:
    std::unique_ptr<scene::Object> Compose(scene::SceneName screen) const;
};

}  // namespace game
