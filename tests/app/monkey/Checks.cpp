// What must hold whatever the monkey does.

#include "app/monkey/AppMonkey.h"
#include "support/round/CheckTable.h"

namespace {

using game::MahjongManager;
using testing::AssertionFailure;

constexpr int kPatienceSteps = 1500;
constexpr int kPatienceLooks = 20;

const scene::Object* FindSpinner(const scene::Object& object) {
    if (!object.IsLive()) return nullptr;
    if (object.objectName().contains(u"loading")) return &object;
    for (const scene::Object* child : object.Children()) {
        if (const scene::Object* found = FindSpinner(*child)) return found;
    }
    return nullptr;
}

QString KindOfGame() {
    const game::GameState& state = MahjongManager::State();
    if (state.TutorialMode) return "tutorials";
    if (MahjongManager::IsReplay()) return "replays";
    return state.GetsureiKaiMode ? "tournament games" : state.DailyGameMode ? "daily hands" : "normal games";
}

}  // namespace

void AppMonkey::Check() {
    app::GameScreen* screen = TableScreen();
    // A table whose screen is being replaced holds no present hand: a replay left for a live game already reads as
    // live, but its hand was never played. Meanwhile no counter may move at all.
    const bool running = screen && screen->IsRunning();
    // A developer's buttons hand out tickets and tiles at will.
    if (!developer_) Expect(ledger_.Audit(running ? screen->mahjongManager : nullptr));
    if (running) CheckTableOf(*screen);
    if (mood_ == Mood::Leaving && stepsOnScreen_ > kPatienceSteps) Expect(AssertionFailure() << "there is no way out");
}

void AppMonkey::CheckTableOf(app::GameScreen& screen) {
    const MahjongManager& table = *screen.mahjongManager;
    if (watch_.screen != &screen) watch_ = {.screen = &screen, .lastChange = step_};
    if (table.kyokuEnd && !std::exchange(watch_.handOver, true)) ++reach_["finished hands"];
    const bool over = table.shukyoku || (table.kyokuEnd && MahjongManager::IsReplay());
    if (over && !std::exchange(watch_.gameOver, true)) ++reach_["finished " + KindOfGame()];

    // A replay that does not fit says so, and offers the way back.
    if (table.reproductionManager->loadfailureObject->IsActive() && mood_ == Mood::Playing) {
        ++reach_["broken replays"];
        mood_ = Mood::Curious;
        stepsOnScreen_ = 0;
    }

    const std::size_t events = MahjongManager::State().PlayLog.size();
    if (std::exchange(watch_.events, events) == events) {
        if (step_ - watch_.lastChange < kPatienceSteps) return;
        return Expect(AssertionFailure() << "the table is stuck in "
                                         << game::ReproductionManager::Data().GetStringFormat().toStdString());
    }
    watch_.lastChange = step_;
    if (developer_ || !HasJustDrawn(table)) return;
    // A record, which may have been tampered with, brings its own points.
    const bool ownPoints = damaging_ || MahjongManager::IsReplay();
    if (!watch_.pointTotal)
        watch_.pointTotal = ownPoints ? PointTotal(table) : 4 * MahjongManager::State().DefaultPlayerPoint;
    Expect(CheckTable(table, *watch_.pointTotal));
}

void AppMonkey::CheckSpinners() {
    const scene::Object* spinner = network_->IsIdle() ? FindSpinner(*app->Runtime().Screen()) : nullptr;
    looksAtSpinner_ = spinner ? looksAtSpinner_ + 1 : 0;
    if (looksAtSpinner_ > kPatienceLooks) {
        Expect(AssertionFailure() << spinner->objectName().toStdString() << " waits for nothing");
    }
}
