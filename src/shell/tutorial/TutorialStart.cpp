// What the tutorials keep from screen to screen, how one is started, and what the server is told.

#include <QFile>

#include "client/request/Url.h"
#include "client/request/WebRequestExtensions.h"
#include "client/user/User.h"
#include "platform/Lasting.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "scene/change/SceneChange.h"
#include "shell/tutorial/TutorialManager.h"

namespace shell {
namespace {

using game::ReproductionManager;

// A hand's position among the non-empty lines, counted from 0, is its tutorial ID; blank lines
// take up no ID. If the file can't be opened, the list is empty.
QStringList ReadHands() {
    QFile file(":/assets/hands/tutorials.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

struct TutorialState {
    int tutorialID = 0;
    bool callSettingMode = false;
    QStringList hands = ReadHands();
};

QString CounterKey(int tutorialID) {
    return TutorialManager::TutorialPrefsKey + QString::number(tutorialID);
}

}  // namespace

int& TutorialManager::TutorialID() {
    return platform::Lasting<TutorialState>().tutorialID;
}

bool& TutorialManager::CallSettingMode() {
    return platform::Lasting<TutorialState>().callSettingMode;
}

// Hands out the kept list itself, so a change made through the reference lasts for later starts.
QStringList& TutorialManager::TutorialReproductionData() {
    return platform::Lasting<TutorialState>().hands;
}

// Flattens the groups into one list in lesson order, with the display markup already applied.
QStringList TutorialManager::TutorialTextData(int tutorialID) {
    QStringList texts;
    for (const TutorialGroup& group : TutorialScript::Of(tutorialID).groups) {
        for (const TutorialStep& step : group.steps) texts << step.Text();
    }
    return texts;
}

int TutorialManager::StartCount(int tutorialID) {
    return platform::Prefs().GetInt(CounterKey(tutorialID), 0);
}

void TutorialManager::TutorialStart(int tutorialID) {
    // `value` gives an empty string for an ID outside the list instead of reading out of range.
    // Any error number other than 0 ends the start here, before the ID, the counter or the scene
    // has changed.
    if (const int errorNum = ReproductionManager::LoadReproductionData(TutorialReproductionData().value(tutorialID))) {
        return platform::LogError(QString("チュートリアル 読み込めなかったよ・・\nerrorNum = %1").arg(errorNum));
    }
    TutorialID() = tutorialID;
    // Capping before the addition keeps the counter from overflowing: 2147483647 is first lowered
    // to 2147483646, then raised back to 2147483647.
    platform::Prefs().SetInt(CounterKey(tutorialID), std::min(StartCount(tutorialID), INT_MAX - 1) + 1);
    platform::Prefs().Save();
    // Uses the data that the load above put in place, so it can't move ahead of it. Table and
    // replay mode are both set before the change to the game scene is requested.
    game::MahjongManager::InitializeTutorialMode(ReproductionManager::Data());
    ReproductionManager::SetMode(game::ReproductionManageType::Play);
    scene::SceneChange::FadeIn(scene::SceneName::Game);
}

void TutorialManager::UpdateTutorialProgress(int progress) {
    // The reply is only logged: the caller gets no result, and a failed post is not repeated here.
    client::WebRequestExtensions::Post<client::MessagePackObjectBase>(
        client::Url::User("UpdateTutorialProgress"),
        {{"generateId", client::User::GenerateId()}, {"progress", progress}},
        [](const auto& reply) { platform::Log(reply ? "success" : "failure"); });
}

}  // namespace shell
