/*
 * Fixes the life cycle of scene objects: the order of their hooks, what switching, destroying,
 * loading and pausing do to them, and how lists, inputs and lasting state behave. Probe objects
 * write each hook into a shared event list, and the tests drive the runtime and compare that list.
 * Take empties it, so a test calls it after the setup to leave the mounting hooks out of its
 * expectation. Loads are requested first and carried out in the following Step.
 */
#include "scene/widgets/Widgets.h"
#include "support/scene/SceneTest.h"

namespace {

using scene::Object;
using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Notes each of its hooks as "name.hook".
class Probe : public Object {
public:
    // The list is held by reference and must outlive the probe, including its last OnDestroy.
    Probe(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    // Does nothing by default, so OnEnable can call it without a check.
    std::function<void()> onEnable = [] {};

private:
    void Note(const char* hook) { events_.push_back(name_ + "." + hook); }
    void Awake() override { Note("awake"); }
    void OnEnable() override {
        Note("enable");
        onEnable();
    }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }

    std::string name_;
    Events& events_;
};

class Objects : public SceneTest {
protected:
    // Ends the runtime while the event list still exists. Members of this class die before those
    // of the base, so probes destroyed later would write into a dead list.
    ~Objects() override { runtime.reset(); }
    Events Take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(Objects, ALoadWakesAllBeforeItStartsAny) {
    compose = [this](scene::SceneName) {
        auto screen = std::make_unique<Probe>("a", events);
        screen->Add<Probe>("b", events);
        screen->Add<Probe>("hidden", events)->SetActive(false);
        return screen;
    };
    runtime->Load(scene::SceneName::Title);
    Step();
    // Waking and enabling go together, object by object, and starting waits until the whole screen
    // has been woken. The hidden probe gets no hook at all, not even awake.
    EXPECT_THAT(Take(), ElementsAre("a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start", "a.update",
                                    "b.update"));
}

TEST_F(Objects, HooksFireOnRealChangesOnly) {
    auto& parent = Mount<Object>();
    auto& child = *parent.Add<Probe>("child", events);
    Take();

    parent.SetActive(false);
    parent.SetActive(false);
    // IsActive is the object's own switch, while IsLive also depends on its parents. Flipping the
    // child's switch under an inactive parent therefore causes no hook.
    EXPECT_TRUE(child.IsActive());
    EXPECT_FALSE(child.IsLive());
    child.SetActive(false);
    child.SetActive(true);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child.disable", "child.enable"));
}

TEST_F(Objects, AHookMaySwitchAddAndDestroySiblings) {
    auto parent = std::make_unique<Object>();
    auto* first = parent->Add<Probe>("first", events);
    auto* switched = parent->Add<Probe>("switched", events);
    auto* destroyed = parent->Add<Probe>("destroyed", events);
    // The hook runs in the middle of waking the siblings. Those switched off or destroyed by it
    // have not been woken yet and so leave no notes, while the one added is still woken.
    first->onEnable = [&] {
        switched->SetActive(false);
        destroyed->Destroy();
        // The parent is reached through first because the local pointer gives up its ownership in
        // the Adopt call that triggers this hook.
        first->Parent()->Add<Probe>("added", events);
    };
    runtime->Screen()->Adopt(std::move(parent));

    EXPECT_THAT(Take(), ElementsAre("first.awake", "first.enable", "added.awake", "added.enable"));
    EXPECT_EQ(destroyed->Parent(), nullptr);
}

TEST_F(Objects, ADestroyedObjectsMemoryLivesUntilTheUnload) {
    const QPointer<Probe> probe = &Mount<Probe>("p", events);
    Take();
    probe->Destroy();
    // Activating a destroyed object has no effect, so no second enable appears.
    probe->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("p.disable", "p.destroy"));
    // A QPointer turns null when its object is deleted, which shows here that the memory is still
    // there. Only the load below frees it.
    EXPECT_FALSE(probe.isNull());

    runtime->Load(scene::SceneName::Main);
    Step();
    EXPECT_TRUE(probe.isNull());
}

TEST_F(Objects, AScreenStopsOnceALoadIsAskedForButKeptObjectsGoOn) {
    Mount<Probe>("old", events);
    Mount<Probe>("kept", events).KeepAcrossLoads();
    auto& button = Mount<scene::Button>();
    int clicks = 0;
    button.OnClick([&] {
        ++clicks;
        runtime->Load(scene::SceneName::Title);
    });
    // Gets the start hooks and first updates out of the way, so that they do not appear among the
    // events of the load.
    Step();
    Take();

    button.Click();
    // The load requested by the first click has already stopped the screen, so this click is
    // ignored. The old probe likewise gets no further update before it is destroyed.
    button.Click();
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Take(), ElementsAre("old.disable", "old.destroy", "kept.update"));
}

TEST_F(Objects, NothingRunsWhilePaused) {
    Mount<Probe>("p", events);
    Take();
    runtime->SetPaused(true);
    Step(5);
    runtime->SetPaused(false);
    EXPECT_THAT(Take(), ElementsAre("p.pause", "p.resume"));
}

TEST_F(Objects, TheListModelFollowsEachChange) {
    auto& list = Mount<scene::List<scene::Label>>();
    const QAbstractItemModel& model = *list.Items();
    int insertions = 0;
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { ++insertions; });
    for (const char* text : {"a", "b", "c"}) list.Add(text);
    // Moves a to the end, giving b, c, a; destroying the first then leaves c, a. The move must not
    // be reported as an insertion, which is why the count stays at 3.
    list.At(0)->SetSiblingIndex(2);
    list.At(0)->Destroy();

    QString shown;
    for (int row = 0; row < model.rowCount(); ++row) shown += model.index(row, 0).data().value<scene::Label*>()->Text();
    EXPECT_EQ(shown, "ca");
    EXPECT_EQ(insertions, 3);
}

TEST_F(Objects, AnInputIsNeverCutInsideACharacter) {
    auto& input = Mount<scene::Input>(3);
    // The tile character takes two UTF-16 units, so the text has four. A cut at three would split
    // it, and it is dropped whole instead.
    input.Edit("麻雀🀄");
    EXPECT_EQ(input.Text(), "麻雀");
}

TEST_F(Objects, LastingStateSurvivesALoadButNotTheRun) {
    platform::Lasting<Events>().push_back("kept");
    runtime->Load(scene::SceneName::Title);
    Step();
    EXPECT_THAT(platform::Lasting<Events>(), ElementsAre("kept"));
    // A new run starts with fresh lasting state, whereas a load keeps it.
    Relaunch();
    EXPECT_THAT(platform::Lasting<Events>(), IsEmpty());
}

}  // namespace
