/*
 * Covers the changes of screen with a fading overlay, both those that load at once and those that
 * cover the old screen first. A change puts an effect under the overlay holder, loads the target
 * and removes the effect when the new screen is uncovered. The tests follow this through the alpha
 * of the overlay, the active scene and SceneLoader.
 */
#include "scene/change/SceneChange.h"

#include "support/scene/SceneTest.h"

namespace {

using namespace scene;

class SceneChanges : public SceneTest {
protected:
    // Gives null once the effect has gone, which the tests use as the sign that the fade is over.
    static auto* Overlay() { return SceneChange::OverlayHolder().Find<SceneChangeEffect::FadeInOut>(); }
};

TEST_F(SceneChanges, FadeInLoadsAtOnceAndUncoversInAThirdOfASecond) {
    SceneChange::FadeIn("Title");
    EXPECT_EQ(Overlay()->Alpha(), 1);
    Step();
    EXPECT_EQ(runtime->ActiveScene(), SceneName::Title);
    RunFor(0.25);
    EXPECT_GT(Overlay()->Alpha(), 0);
    RunFor(0.15);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(SceneLoader::IsActive());
}

TEST_F(SceneChanges, OfTwoInOneFrameTheSecondWins) {
    SceneChange::FadeIn(SceneName::Title);
    SceneChange::FadeIn(3);
    Step();
    EXPECT_EQ(runtime->ActiveScene(), SceneName::Setting);
    // The second change replaces the overlay of the first, so two do not pile up.
    EXPECT_EQ(SceneChange::OverlayHolder().Children().size(), 1);
}

TEST_F(SceneChanges, TheGradualFormsCoverFirstAndLetNoOtherBegin) {
    for (const auto& [change, target] : {std::pair(&SceneChange::FadeInOut, SceneName::Record),
                                         std::pair(&SceneChange::FadeInOutAsync, SceneName::TV)}) {
        change(target);
        Step(5);
        // Asked for while the first change is still covering the screen, this one is dropped: the
        // final scene is the target, not Game.
        change(SceneName::Game);
        // Stops at the moment the load is requested, when the overlay must be fully opaque to hide
        // the swap.
        ASSERT_TRUE(RunUntil([&] { return runtime->IsLoadPending(); }));
        EXPECT_EQ(Overlay()->Alpha(), 1);
        ASSERT_TRUE(RunUntil([] { return !SceneLoader::IsActive(); }));
        EXPECT_EQ(runtime->ActiveScene(), target);
    }
}

TEST_F(SceneChanges, AnUnknownScreenIsLoggedAndTheOldOneUncovered) {
    SceneChange::FadeIn("Nowhere");
    RunFor(1);
    // Main was active before and stays so. The overlay must still go away, or the screen would
    // remain covered after the failed load.
    EXPECT_EQ(runtime->ActiveScene(), SceneName::Main);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(device.errors.size(), 1);
}

}  // namespace
