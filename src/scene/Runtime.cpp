#include "scene/Runtime.h"

#include <algorithm>

#include "platform/Platform.h"
#include "scene/Task.h"

namespace scene {
namespace {

// After a stall or a pause the game goes on from where it was, rather than catching up in one leap.
constexpr double kLongestGameFrame = 1.0 / 3;

Runtime* current = nullptr;

double ClockNow() {
    return platform::Platform::Current().clock->Elapsed();
}

void CollectLive(Object& object, std::vector<Object*>& live) {
    if (!object.IsLive()) return;
    live.push_back(&object);
    for (Object* child : object.Children()) CollectLive(*child, live);
}

}  // namespace

Runtime::Runtime(Composer composer)
    : composer_(std::move(composer)),
      kept_(std::make_unique<Object>()),
      graveyard_(std::make_unique<QObject>()),
      origin_(ClockNow()) {
    if (current) qFatal("There is a scene runtime already.");
    current = this;
    kept_->root_ = true;
    kept_->Refresh();
}

Runtime::~Runtime() {
    UnloadScreen();
    kept_->SetActive(false);
    kept_->MarkDestroyed();
    tasks_.clear();
    kept_.reset();
    graveyard_.reset();
    platform::detail::EndRun();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) qFatal("There is no scene runtime.");
    return *current;
}

void Runtime::Frame() {
    if (paused_) return;
    AdvanceClocks();
    if (pendingLoad_) LoadPendingScreen();
    input = std::exchange(nextInput, {});
    RunStarts();
    RunUpdates();
    RunRoutines(false);
    RunRoutines(true);
    SweepRoutines();
}

void Runtime::AdvanceClocks() {
    const double realNow = ClockNow() - origin_;
    time.realDelta = realNow - std::exchange(time.realNow, realNow);
    time.delta = std::min(time.realDelta, kLongestGameFrame) * time.scale;
    time.now += time.delta;
    ++time.frame;
}

void Runtime::LoadPendingScreen() {
    UnloadScreen();
    scene_ = *std::exchange(pendingLoad_, std::nullopt);
    screen_ = composer_(scene_);
    screen_->root_ = true;
    screen_->Refresh();
    Q_EMIT loaded();
}

void Runtime::UnloadScreen() {
    if (!screen_) return;
    Q_EMIT unloading();
    screen_->SetActive(false);
    screen_->MarkDestroyed();
    SweepRoutines();
    liveObjects_.clear();
    treeChanged_ = true;
    screen_.reset();
    graveyard_ = std::make_unique<QObject>();
}

// Kept objects first, then the screen, each in tree order. The list only changes here, so a loop over it is safe
// from whatever the hooks do to the tree.
const std::vector<Object*>& Runtime::LiveObjects() {
    if (std::exchange(treeChanged_, false)) {
        liveObjects_.clear();
        CollectLive(*kept_, liveObjects_);
        if (screen_) CollectLive(*screen_, liveObjects_);
    }
    return liveObjects_;
}

void Runtime::RunStarts() {
    while (treeChanged_) {
        for (Object* object : LiveObjects()) {
            if (object->started_ || !object->IsRunning()) continue;
            object->started_ = true;
            object->Start();
        }
    }
}

void Runtime::RunUpdates() {
    for (Object* object : liveObjects_) {
        if (object->live_ && object->started_ && !IsLeaving(*object)) object->Update();
    }
}

void Runtime::RunRoutines(bool endOfFrame) {
    const std::size_t count = tasks_.size();  // those started from here on have had their turn
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.ended && !IsLeaving(task.host) && task.IsDue(endOfFrame)) task.Resume();
    }
}

void Runtime::SweepRoutines() {
    // Held until the list is in order again, because the destructors of their locals may do anything.
    std::vector<std::shared_ptr<Task>> ended;
    std::ranges::copy_if(tasks_, std::back_inserter(ended), &Task::ended);
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

RoutineHandle Runtime::Launch(Object& host, Routine routine) {
    const auto task = tasks_.emplace_back(std::make_shared<Task>(host, std::move(routine)));
    host.routines_.emplace_back(task);
    task->Resume();
    return RoutineHandle(task);
}

bool Runtime::IsLeaving(const Object& object) const {
    if (!pendingLoad_) return false;
    const Object* root = &object;
    while (root->Parent()) root = root->Parent();
    return root != kept_.get();
}

void Runtime::Bury(Object& object) {
    object.setParent(graveyard_.get());
}

// A screen that is about to be replaced hears this too: it may hold a game that must not be lost.
void Runtime::Notify(const std::function<void(Object&)>& notice) {
    // The screen that is leaving no longer speaks for the app: a game that was just started must be there to be saved.
    if (pendingLoad_) LoadPendingScreen();
    std::vector<Object*> live;
    CollectLive(*kept_, live);
    if (screen_) CollectLive(*screen_, live);
    for (Object* object : live) {
        if (object->live_) notice(*object);
    }
    platform::Prefs().Save();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    Notify([paused](Object& object) { object.OnApplicationPause(paused); });
}

void Runtime::Quit() {
    Notify([](Object& object) { object.OnApplicationQuit(); });
    paused_ = true;
}

}  // namespace scene
