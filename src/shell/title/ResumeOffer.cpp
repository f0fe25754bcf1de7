/*
 * Holds back what a title button does while a suspended game is saved. `Before` reads the saved
 * game; if there is one, it parks the action and opens the dialog that fits. Resuming goes to the
 * game scene and leaves the action parked, while discarding deletes the save, closes the dialogs
 * and runs the action. `restartHalfwayData` is filled by the read and tells the later steps
 * whether there is still a game to act on.
 */
#include "shell/title/ResumeOffer.h"

#include "online/tournament/GetsureiKaiManager.h"
#include "round/Text.h"
#include "round/suspend/SuspendedHand.h"
#include "round/table/MahjongManager.h"
#include "rules/util/Kansuji.h"
#include "scene/change/SceneChange.h"
#include "store/saved/SaveData.h"

namespace shell {
namespace {

using game::MahjongManager;

QString Warning(bool tournament) {
    return QString("保存していた対局データは削除され、\n再開することができなくなります。\n") +
           (tournament ? "また、月例会を途中離脱すると\n順位は四位として記録されます。\n" : "") + "よろしいですか？";
}

QString Describe(const game::ReproductionKyokuData& hand, bool tournament) {
    const bool eastOnly = hand.Rules()[rules::SettingType::BattleType] == 1;
    QString text = "再開する対局\n";
    text += tournament ? "月例会 " : eastOnly ? "通常対局 東風戦 " : "通常対局 半荘戦 ";
    text += game::KyokuText(hand.ba, hand.kyoku);
    // The first hand of a round, with a honba of 0, shows no honba text.
    if (hand.honba > 0) text += " " + game::HonbaText(hand.honba);
    // The rank counts from 0, so a rank of 0 is shown as first place.
    return text + " 現状" + game::ToText(rules::MahjongUtil::GetKansuji(hand.GetPaifuUserRank() + 1)) + "位";
}

}  // namespace

ResumeOffer::ResumeOffer() {
    resumeButton->OnClick([this] { RestartHalway(); });
    declineButton->OnClick([this] { nonRestartDialog->SetActive(true); });
    discardButton->OnClick([this] { NonRestartHalway(); });
}

void ResumeOffer::Before(Action action) {
    if (!HaveRestartHalfwayData()) return action();
    // Parked before the dialog opens. If the user closes the dialog instead, the action stays here
    // unused until the next call replaces it.
    nonRestartAction = std::move(action);
    CheckRestartMode();
}

bool ResumeOffer::HaveRestartHalfwayData() {
    const QString text = store::SaveData::RestartHalfwayData();
    restartHalfwayData = game::RestartHalfwayData::Create(text);
    const auto suspended = restartHalfwayData ? game::SuspendedHand::Read(*restartHalfwayData) : std::nullopt;
    // Both steps have to succeed: the saved text must parse, and the hand in it must be readable.
    // Text that fails either is erased, so it isn't offered again and the title stops announcing a
    // suspended game. An empty text just means that there is none.
    if (!suspended) {
        restartHalfwayData.reset();
        if (!text.isEmpty()) store::SaveData::RestartHalfwayData.Reset();
        return false;
    }
    restartHalfwayInfo->SetText(Describe(suspended->record, restartHalfwayData->getsureiMode));
    nonRestartTextInfo->SetText(Warning(restartHalfwayData->getsureiMode));
    return true;
}

void ResumeOffer::CheckRestartMode() {
    const auto& tournament = online::GetsureiKaiManager::GetsureiKaiJsonData();
    // An ordinary game needs nothing from the server, so it is settled first. For a tournament
    // game the answer must have come and hold a tournament before the event ids can be compared.
    if (!restartHalfwayData->getsureiMode) {
        restartHalfwayDialog->SetActive(true);
    } else if (!getsureiKaiLoaded) {
        restartHalfwayLoadingGetsureikaiDialog->SetActive(true);
    } else if (!tournament) {
        restartHalfwayNullGetsureikaiDialog->SetActive(true);
    } else if (tournament->eventId == restartHalfwayData->getsureikaiEventId) {
        restartHalfwayDialog->SetActive(true);
    } else {
        restartHalfwayEventIdOverGetsureikaiDialog->SetActive(true);
        // The tournament has moved on, so the game is deleted here without a choice. The parked
        // action doesn't run; the next press finds no saved game and goes straight on.
        restartHalfwayData.reset();
        MahjongManager::DeleteRestartData();
    }
}

void ResumeOffer::RestartHalway() {
    // The game stays saved: a crash while it is replayed, or soon after, offers it again.
    if (!restartHalfwayData || !MahjongManager::InitializeResumedGame(*restartHalfwayData)) return;
    // Reached only when the saved game was set up; if that fails, the title and its dialog stay as
    // they are.
    scene::SceneChange::FadeIn(scene::SceneName::Game);
}

void ResumeOffer::NonRestartHalway() {
    // The exchange empties the data, so a second tap on the button finds nothing and can't run the
    // action twice.
    if (!std::exchange(restartHalfwayData, {})) return;
    MahjongManager::DeleteRestartData();
    for (scene::Object* dialog : Closable()) dialog->SetActive(false);
    // Moved out before it is called, so the action may itself call `Before` and park another one
    // without overwriting the function that is running. The save is already deleted by this point,
    // which actions that load a game rely on.
    if (const Action action = std::exchange(nonRestartAction, {})) action();
}

std::vector<scene::Object*> ResumeOffer::Closable() const {
    return {nonRestartDialog, restartHalfwayDialog, restartHalfwayLoadingGetsureikaiDialog,
            restartHalfwayNullGetsureikaiDialog, restartHalfwayEventIdOverGetsureikaiDialog};
}

}  // namespace shell
