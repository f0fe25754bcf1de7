/*
 * Drives the app's life for tests: launching, quitting, killing and changing screens, each start
 * and change running on until loading and fading are over.
 */
#include "support/app/AppTest.h"

#include "scene/change/SceneChange.h"
#include "shell/tutorial/TutorialRecommendDialog.h"

AppTest::AppTest() {
    shell::TutorialRecommendDialog::TutorialRecommend.Set(1);
}

void AppTest::Launch() {
    app.emplace(scene::SceneName::Main);
    AfterLaunch();
    FinishSceneChange();
}

void AppTest::Quit() {
    app->Runtime().Quit();
    Kill();
}

// TearDown calls this too, so BeforeExit may run when the app is already gone.
void AppTest::Kill() {
    BeforeExit();
    app.reset();
}

void AppTest::Restart() {
    Quit();
    Launch();
}

void AppTest::Open(scene::SceneName name) {
    scene::SceneChange::FadeIn(name);
    FinishSceneChange();
}

void AppTest::FinishSceneChange() {
    EXPECT_TRUE(RunUntil([this] { return !app->Runtime().IsLoadPending() && !scene::SceneLoader::IsActive(); }));
}
