/*
 * Runs the title screen: it wires the buttons, keeps the labels and event tiles up to date and
 * decides what the back key does. Buttons that lead to a scene, a game, the calendar or the
 * tutorial pass through `resumeOffer`, so their action waits while a suspended game is saved.
 * `Start` clears what an earlier game left in the shared state and asks the server about the
 * events. `Update` then reads the current values at each call, so answers that come late show
 * without any further signal.
 */
#include "shell/title/TitleManager.h"

#include "online/event/EventScreen.h"
#include "online/event/LateBookings.h"
#include "online/level/MstRankInfo.h"
#include "platform/Links.h"
#include "round/script/HandScript.h"
#include "round/table/MahjongManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"
#include "shell/tutorial/TutorialManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"
#include "store/saved/SettingManager.h"

namespace shell {
namespace {

using game::MahjongManager;
using game::ReproductionManager;
using game::ReproductionManageType;
using scene::SceneName;
using store::SettingType;

QString ReproductionDataTextTest() {
    const game::HandScript hand{.hands = {"234m567p2345s88s1z"},
                                .moves = ".3 +9p - .3 +4s riichi -1z .3 +1m - .3 +6s tsumo",
                                .userFan = rules::Fan::Pe,
                                .kyoku = 4,
                                .points = {38500, 23000, 19400, 26900}};
    return hand.ToRecord().GetStringFormat();
}

// The stored key is the index of the option, whose text is shown.
QString ChosenOption(SettingType rule) {
    return store::HouseRuleOf(rule).options[store::SettingManager::GetKey(rule)].text;
}

}  // namespace

TitleManager::TitleManager() {
    const std::pair<scene::Button*, SceneName> ways[] = {
        {getsureiKaiTile->open, SceneName::GetsureiKai},
        {dailyTile->open, SceneName::Ikkyokusen},
        {commentaryButton, SceneName::Commentary},
        {tvButton, SceneName::TV},
        {recordButton, SceneName::Record},
        {recordGrapthButton, SceneName::RecordGrapth},
        {settingButton, SceneName::Setting},
    };
    // The scene is copied into each handler, as `ways` is gone once the constructor returns.
    for (const auto& [button, screen] : ways) button->OnClick([this, to = screen] { SceneChenge(to); });
    playButton->OnClick([this] { NormalPlay(); });
    calendarButton->OnClick([this] { OpenCalendarDialog(); });
    tutorialRecommend->startButton->OnClick([this] { TutorialPlay(0); });
    tutorialRecommend->occupied = [this] { return AnyDialogOpen() || prompts->exitDialog->IsActive(); };
    marketButton->OnClick([this] { OpenMahjongMarket(); });
    prompts->exitDialog->rightButton->OnClick([this] { ExitButton(); });
    prompts->exitDialog->leftButton->OnClick([this] { prompts->exitDialog->SetActive(false); });

    // `AnyDialogOpen` and `Back` both go by this list. A dialog missing from it would stay open on
    // the back key, and the exit dialog would come up as well.
    exitObjectList = {calendarManager,
                      dailyRewardManager->dialog,
                      dailyRewardManager->ticketShowDialog,
                      loginBonusManager->dialog,
                      ticketVideoManager->ticketShowStartDialog,
                      ticketVideoManager->ticketShowResultDialog,
                      ticketVideoManager->getTicketDialog,
                      ticketVideoManager->failureDialog,
                      tutorialRecommend->root};
    std::ranges::copy(resumeOffer->Closable(), std::back_inserter(exitObjectList));
    std::ranges::copy(prompts->Closable(), std::back_inserter(exitObjectList));
}

void TitleManager::Start() {
    struct Greeting {
        bool given = false;
    };
    // The title's chime greets the player once a run, and not at every return.
    if (!std::exchange(platform::Lasting<Greeting>().given, true))
        store::SoundManager::PlaySe(store::Sound::Name::title2);
    debugObject->SetActive(store::Debug().DebugMode);
    // Calls are no longer skipped and the furiten option is off after each visit to the title,
    // whatever the last game or tutorial set.
    store::SaveData::NakiSkip.Set(false);
    store::SettingManager::SetKey(SettingType::FuritenAgari, store::kOptionOff);
    // No event is being played any more; the settings would go on showing its layout.
    MahjongManager::State().GetsureiKaiMode = false;
    MahjongManager::State().DailyGameMode = false;
    online::RepeatUnansweredBookings();
    AskForEvents();
    ShowPlayer();
}

void TitleManager::ShowPlayer() {
    using online::MstRankInfo;
    const int points = MstRankInfo::UserPoints();
    // The points decide both the text and the gauge, so the two are taken from the same reading.
    levelInfoText->SetText(QString("Lv.%1 %2").arg(MstRankInfo::UserRank()).arg(MstRankInfo::NeedPointString(points)));
    levelGauge->SetFillAmount(MstRankInfo::NeedPointProgerss(points));
    versionText->SetText("Ver. " + platform::ThisDevice().version);
}

void TitleManager::Update() {
    if (scene::Inputs().back) Back();
    // Goes by whether the saved text is empty and doesn't parse it. Once the game is discarded,
    // the next update names the chosen game length again.
    playInfoText->SetText(store::SaveData::RestartHalfwayData().isEmpty()
                              ? "CPUと" + ChosenOption(SettingType::BattleType)
                              : "中断した対局があります");
    // `OpenMahjongMarket` opens the stored address without a test of its own, so the button shows
    // only while that address is a web link.
    marketButton->SetActive(platform::IsWebLink(store::SaveData::MarketMahjongURL()));
    ShowGetsureiKaiTile();
    ShowDailyTile();
    RetryWhileOffline();
    // The exchange stands behind the flag, so `generalChecked` stays false while the remote
    // settings are awaited. The first update that finds the flag set opens the video icon, and
    // later ones skip it.
    if (client::Remote().ShowFlg && !std::exchange(generalChecked, true)) {
        ticketVideoManager->OpenVideoIcon([this] { ticketVideoManager->OpenIconComment(); });
    }
}

bool TitleManager::AnyDialogOpen() const {
    return std::ranges::any_of(exitObjectList, &scene::Object::IsActive);
}

void TitleManager::Back() {
    // Asked before the loop, which closes everything. With the calendar open, the first press
    // closes it, the second shows the exit dialog and the third hides that again; asked
    // afterwards, the first press would already bring up the exit dialog.
    const bool anyOpen = AnyDialogOpen();
    for (scene::Object* dialog : exitObjectList) dialog->SetActive(false);
    if (!anyOpen) prompts->exitDialog->SetActive(!prompts->exitDialog->IsActive());
}

void TitleManager::NormalPlay() {
    // `NormalStart` deletes the saved game, so it must be reached through the offer and not called
    // directly from a button.
    resumeOffer->Before([this] { NormalStart(); });
}

void TitleManager::NormalStart() {
    MahjongManager::DeleteRestartData();
    // The initializer is handed over as a function and isn't called here.
    online::StartLiveGame(MahjongManager::Initialize);
}

void TitleManager::SceneChenge(SceneName scene) {
    resumeOffer->Before([scene] { scene::SceneChange::FadeIn(scene); });
}

void TitleManager::OpenCalendarDialog() {
    resumeOffer->Before([this] { calendarManager->Open(); });
}

void TitleManager::OpenMahjongMarket() {
    // This skips the offer, since a web link starts no game and changes no scene.
    platform::OpenWebLink(store::SaveData::MarketMahjongURL());
}

void TitleManager::TutorialPlay(int tutorialID) {
    resumeOffer->Before([tutorialID] {
        // The accessor returns a reference, and the flag is cleared through it before the tutorial
        // starts.
        TutorialManager::CallSettingMode() = false;
        TutorialManager::TutorialStart(tutorialID);
    });
}

// The record is loaded only after the offer, since discarding a suspended game empties the current one.
void TitleManager::ReproductionPlay() {
    resumeOffer->Before([] {
        // Any result but 0 is an error: it is logged and the title stays, with no game set up.
        if (const int errorNum = ReproductionManager::LoadReproductionData(ReproductionDataTextTest())) {
            return platform::LogError(QString("読み込めなかったよ・・\nerrorNum = %1").arg(errorNum));
        }
        // The order matters: `Data` holds the record only after the load above, and the game and
        // its play mode must be set before the game scene comes in.
        MahjongManager::InitializeReproductionPlayMode(ReproductionManager::Data());
        ReproductionManager::SetMode(ReproductionManageType::Play);
        scene::SceneChange::FadeIn(SceneName::Game);
    });
}

void TitleManager::ExitButton() {
    platform::ThisDevice().Quit();
}

}  // namespace shell
