#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Lasting.h"
#include "scene/Object.h"
#include "scene/SceneName.h"

namespace scene {

/// Seconds since the run began, and the length of the present frame. Game time is real time times `scale`.
struct FrameTime {
    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    double scale = 1;
    std::int64_t frame = 0;
};

/// What happened outside any control since the last frame.
struct FrameInput {
    bool back = false;
    bool pointerDown = false;
    bool pointerUp = false;
    std::vector<Qt::Key> keysDown;
};

/// One run of the app: the frame loop, the loaded screen and the objects kept across loads. One exists at a time, and
/// when it goes, so does every `platform::Lasting` state.
class Runtime : public QObject {
    Q_OBJECT

public:
    /// Builds the object tree of a screen.
    using Composer = std::function<std::unique_ptr<Object>(SceneName)>;

    explicit Runtime(Composer composer);
    ~Runtime() override;

    static Runtime& Current();

    /// Runs one frame, at the platform clock's present time. Does nothing while paused.
    void Frame();

    /// Replaces the screen at the start of the next frame; the present one stops running at once.
    void Load(SceneName scene) { pendingLoad_ = scene; }
    bool IsLoadPending() const { return pendingLoad_.has_value(); }
    SceneName ActiveScene() const { return scene_; }
    /// The root of the loaded screen; null before the first load.
    Object* Screen() const { return screen_.get(); }
    Object& KeptRoot() { return *kept_; }

    /// The app goes to the background or comes back. Going there, like quitting, writes the saved values.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    void Quit();

    FrameTime time;
    FrameInput input;
    /// Collects the input of the next frame.
    FrameInput nextInput;

Q_SIGNALS:
    /// The screen is about to go: the last moment to let go of its objects.
    void unloading();
    /// The new screen has woken; its objects have not started yet.
    void loaded();

private:
    friend class Object;

    void AdvanceClocks();
    void LoadPendingScreen();
    void UnloadScreen();
    void RunStarts();
    void RunUpdates();
    void RunRoutines(bool endOfFrame);
    void SweepRoutines();
    void Notify(const std::function<void(Object&)>& notice);
    const std::vector<Object*>& LiveObjects();

    bool IsLeaving(const Object& object) const;
    void TreeChanged() { treeChanged_ = true; }
    void Bury(Object& object);
    RoutineHandle Launch(Object& host, Routine routine);

    Composer composer_;
    std::unique_ptr<Object> kept_;
    std::unique_ptr<Object> screen_;
    std::unique_ptr<QObject> graveyard_;
    SceneName scene_ = SceneName::Main;
    std::optional<SceneName> pendingLoad_;
    std::vector<Object*> liveObjects_;
    std::vector<std::shared_ptr<Task>> tasks_;
    double origin_;
    bool treeChanged_ = false;
    bool paused_ = false;
};

inline const FrameTime& Time() {
    return Runtime::Current().time;
}
inline void SetTimeScale(double scale) {
    Runtime::Current().time.scale = scale;
}
inline const FrameInput& Inputs() {
    return Runtime::Current().input;
}

/// The run's one `T`, an object kept across loads and made on first use.
template <class T>
T& Kept() {
    QPointer<T>& instance = platform::Lasting<QPointer<T>>();
    if (!instance || instance->IsDestroyed()) {
        auto made = std::make_unique<T>();
        instance = made.get();  // before it wakes, since its hooks may ask for it
        Runtime::Current().KeptRoot().Adopt(std::move(made));
    }
    return *instance;
}

}  // namespace scene
