#pragma once

#include "online/calendar/CalendarManager.h"
#include "online/daily/DailyRewardManager.h"
#include "online/ticket/LoginBonusManager.h"
#include "online/ticket/TicketVideoManager.h"
#include "scene/SceneName.h"
#include "services/TitlePrompts.h"
#include "shell/title/EventTile.h"
#include "shell/title/ResumeOffer.h"
#include "shell/tutorial/TutorialRecommendDialog.h"

namespace shell {

/// The title screen, from which everything else is one tap away. Whatever leaves it goes through the resume offer.
class TitleManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, playButton, "対局開始")
    /// What the play button leads to: the chosen length of game, or a game that is waiting to be resumed.
    SCENE_CHILD(scene::Label, playInfoText)
    SCENE_CHILD(shell::EventTile, getsureiKaiTile)
    SCENE_CHILD(shell::EventTile, dailyTile)

    SCENE_CHILD(scene::Button, commentaryButton, "ヘルプ")
    SCENE_CHILD(scene::Button, tvButton, "牌譜TV")
    SCENE_CHILD(scene::Button, calendarButton, "カレンダー")
    SCENE_CHILD(scene::Button, recordButton, "戦績")
    SCENE_CHILD(scene::Button, recordGrapthButton, "成績グラフ")
    SCENE_CHILD(scene::Button, settingButton, "設定")
    SCENE_CHILD(scene::Button, marketButton, "本格版はこちら")

    SCENE_CHILD(scene::Label, levelInfoText)
    SCENE_CHILD(scene::Image, levelGauge)
    SCENE_CHILD(scene::Label, versionText)
    /// Shown in developer mode only.
    SCENE_HIDDEN(scene::Object, debugObject)

    SCENE_CHILD(shell::ResumeOffer, resumeOffer)
    SCENE_HIDDEN(online::CalendarManager, calendarManager)
    SCENE_CHILD(online::TicketVideoManager, ticketVideoManager)
    SCENE_CHILD(online::DailyRewardManager, dailyRewardManager)
    SCENE_CHILD(online::LoginBonusManager, loginBonusManager)
    SCENE_CHILD(shell::TutorialRecommendDialog, tutorialRecommend)
    SCENE_CHILD(services::TitlePrompts, prompts)

public:
    TitleManager();

    void NormalPlay();
    /// Starts a normal game without asking: a suspended game is lost.
    void NormalStart();
    void SceneChenge(scene::SceneName scene);
    void OpenCalendarDialog();
    void OpenMahjongMarket();
    void TutorialPlay(int tutorialID);
    /// Replays the built-in test hand.
    void ReproductionPlay();
    void ExitButton();

    /// The dialogs that the back key closes. With none of them open, it asks whether to quit.
    std::vector<scene::Object*> exitObjectList;

    /// While the title shows an event as offline, it asks again after these seconds, twice as long each time.
    static constexpr double kFirstRetrySeconds = 5;
    static constexpr double kLongestRetrySeconds = 60;

protected:
    void Start() override;
    void Update() override;
    /// A window shown again asks at once.
    void OnApplicationPause(bool paused) override;

private:
    void ShowPlayer();
    bool AnyDialogOpen() const;
    void Back();

    // TitleEvents.cpp
    void AskForEvents();
    void ShowGetsureiKaiTile();
    void ShowDailyTile();
    /// Why a tile is locked. Until its own request and the settings' have answered, nothing has failed yet.
    QString LockReason(bool answered) const;
    /// An answer has come, and it opened no tile.
    bool ShowsOffline() const;
    void RetryWhileOffline();
    void AskAgain();

    bool getsureiKaiLoadSuccess = false;
    bool dailyLoadSuccess = false;
    bool dailyLoaded = false;
    bool generalChecked = false;
    int eventsAsked_ = 0;  ///< The event requests on their way.
    double retryWait_ = kFirstRetrySeconds;
    std::optional<double> retryAt_;
};

}  // namespace shell
