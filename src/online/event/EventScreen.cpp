/*
 * Runs what the event screens share: the buttons, the countdown, the first-visit help and the
 * outcome of an entry. Update polls CurrentPeriod and CanEnter, which derived screens supply or
 * override, so a change there reaches the buttons without any signal. A derived screen reports its
 * loading through ShowLoadResult and its entry through FinishEntry.
 */
#include "online/event/EventScreen.h"

#include "client/request/Booking.h"
#include "online/event/EventRequests.h"
#include "round/record/ReproductionManager.h"
#include "scene/Runtime.h"
#include "scene/change/SceneChange.h"

namespace online {

EventScreen::EventScreen(const char* helpFlagPrefs) : helpSeen_(helpFlagPrefs, 0, store::Write::WithNextSave) {
    backButton->OnClick([this] { Title(); });
    helpButton->OnClick([this] { helpDialog->SetActive(true); });
}

void EventScreen::Title() {
    scene::SceneChange::FadeIn(scene::SceneName::Title);
}

void EventScreen::Back() {
    // The back key is ignored while a request is awaited, so the player cannot leave halfway
    // through an entry.
    if (loadingObje->IsActive() || Entering()) return;
    // One press does one thing: it closes a shared dialog, else one of the event's own, and only
    // with none open does it leave for the title.
    if (!scene::Dialog::CloseFirst({playErrorDialog, startLoadErrorDialog, helpDialog}) && !BackInDialogs()) Title();
}

void EventScreen::Update() {
    if (scene::Inputs().back) Back();

    const std::optional<Period> period = CurrentPeriod();
    playButton->SetInteractable(CanEnter());
    rankingButton->SetInteractable(period && !Entering());
    if (!period) return;

    durationText->SetText("[今回の開催期間]\n" + period->startDateTime + " ～ " + period->endDateTime);
    durationRemainingText->SetText(RestTimeString(period->endTime));
    durationRemainingText->SetActive(true);
    // SecondsUntil does not go below 0, so the screen is left as soon as the period has run out.
    if (SecondsUntil(period->endTime) <= 0) Title();
}

void EventScreen::ShowLoadResult(bool running) {
    loadingObje->SetActive(false);
    startLoadErrorDialog->SetActive(!running);
    // Opens the help unasked while the saved flag is 0. The flag is set even if loading failed, so
    // this happens once.
    helpDialog->SetActive(helpSeen_() == 0);
    helpSeen_.Set(1);
}

void EventScreen::FinishEntry(bool accepted, void (*initialize)()) {
    // The answer may come after the screen has stopped; it must not start a game then.
    if (!IsRunning()) return;
    loadingObje->SetActive(false);
    if (accepted) return StartLiveGame(initialize);
    SetEntering(false);
    // Tells a refused entry from one whose fate is unknown and from one still waiting to be sent
    // again, since the last two may yet count.
    switch (client::Booking::LastOutcome()) {
        case client::Booking::Outcome::Answered:
            playErrorText->SetText(
                "対局の受付ができませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。");
            break;
        case client::Booking::Outcome::Unconfirmed:
            playErrorText->SetText("対局の受付ができたか、\n確かめられませんでした。\n通信環境をご確認ください。");
            break;
        case client::Booking::Outcome::Pending:
            playErrorText->SetText("対局の受付ができませんでした。\n受付が届いていれば、\n次の起動時に記録します。");
            break;
    }
    playErrorDialog->SetActive(true);
}

void StartLiveGame(void (*initialize)()) {
    initialize();
    game::ReproductionManager::SetMode(game::ReproductionManageType::Record);
    scene::SceneChange::FadeIn(scene::SceneName::Game);
}

}  // namespace online
