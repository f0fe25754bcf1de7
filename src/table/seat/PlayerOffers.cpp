/*
 * Shows the user the calls that are open and carries the answer back to the table. The judges hand
 * the offer to PlayerBase, then either open the panel or answer from the record. A press ends in
 * AnswerAndGoOn, which answers and runs nakiFinishAction; a call does so only after
 * MentsuSelection has its meld. Riichi is the exception: it is marked at once, can be cancelled,
 * and lets the table go on with the discard.
 */
#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"
#include "table/seat/Player.h"

namespace table {

using game::MahjongManager;
using game::ReproductionManager;
using rules::NakiType;

namespace {

bool InTutorial() {
    return MahjongManager::State().TutorialMode;
}

}  // namespace

void Player::ShowOffers(game::Offers offers) {
    offers.push_back(NakiType::NakiPass);
    nakiButton->On(offers);
}

void Player::JudgeNakiBefore(rules::IHai hai, game::Offers offers, int who, game::Action finishAction) {
    reachInfoDialog->Initialize();
    // The base gets an empty action because the real one is kept here, for PlayerNakiFinish to run
    // after the answer.
    PlayerBase::JudgeNakiBefore(hai, offers, who, {});
    nakiFinishAction = std::move(finishAction);
    ownDrawOffer_ = true;
    if (!FollowsRecord()) {
        if (std::ranges::count(offers, NakiType::Reach) > 0) Trail("立直判定");
        ShowOffers(offers);
        SetSafePai();
        // A discard is also an answer: ConfirmDiscard passes the open offer first, so tiles take
        // taps while the panel is up.
        SetAskedToDiscard(true);
        return;
    }
    recordedAnswer_ = IsReproductionNakiJudge(hai, offers);
    if (InTutorial()) ShowOffers(offers);
    const auto answer = [this] {
        // A lesson that has left the call to the user waits for the press, unless it came before the lesson said so.
        const bool pressed = !nakiButton->IsActive();
        if (InTutorial() && mahjongManager.roles.tutorial->NotCallNakiBeforeFinish() && !pressed) return;
        // A press may have answered already. AnswerAndGoOn clears recordedAnswer_ first, so the
        // answer is not given twice.
        if (recordedAnswer_) AnswerAndGoOn(*recordedAnswer_);
    };
    StartRoutine(PeproductionJudgeWait(answer, true, 0));
}

void Player::JudgeNakiAfter(rules::IHai daHai, game::Offers offers, int who, PlayerBase& targetPlayer) {
    reachInfoDialog->Initialize();
    PlayerBase::JudgeNakiAfter(daHai, std::move(offers), who, targetPlayer);
    // An action left from an earlier offer must not run after this one.
    nakiFinishAction = {};
    ownDrawOffer_ = false;
    const bool recorded = FollowsRecord();
    // The skip setting counts only in live play; a recorded call is made regardless of it.
    if (nakiType.empty() || (!recorded && store::SaveData::NakiSkip())) return NakiPass();
    const NakiType answer = recorded ? IsReproductionNakiJudge(daHai, nakiType) : NakiType::NakiPass;
    if (recorded && !InTutorial()) return Answer(answer);

    ShowOffers(nakiType);
    AttentionHaiActive(targetPlayer, daHai);
    if (!recorded) return;
    recordedAnswer_ = answer;
    StartRoutine(PeproductionJudgeWait([this, answer] { AnswerAndGoOn(answer); }, true, -1));
}

void Player::JudgeRon(PlayerBase& targetPlayer, rules::IHai hai) {
    reachInfoDialog->Initialize();
    PlayerBase::JudgeRon(targetPlayer, hai);
    ownDrawOffer_ = false;
    const bool recorded = FollowsRecord();
    const NakiType answer = recorded && ReproductionRonJudge(targetPlayer, hai) ? NakiType::Ron : NakiType::NakiPass;
    if (recorded && !InTutorial()) return Answer(answer);

    ShowOffers({NakiType::Ron});
    AttentionHaiActive(targetPlayer, hai);
    if (!recorded) return;
    recordedAnswer_ = answer;
    StartRoutine(PeproductionJudgeWait([this, answer] { AnswerAndGoOn(answer); }, false, 0));
}

// In a tutorial only the recorded button works. It closes the panel, which the lesson is waiting for; the record then
// makes the call, unless the lesson has left that to the user.
void Player::Press(NakiType type) {
    if (ReproductionManager::IsRecord()) return type == NakiType::Reach ? ChengeReach() : AnswerAndGoOn(type);
    // With no recorded answer the two never compare equal, so the press is ignored.
    if (type != recordedAnswer_) return;
    NakiButtonOff();
    if (ownDrawOffer_ && mahjongManager.roles.tutorial->NotCallNakiBeforeFinish()) AnswerAndGoOn(type);
}

void Player::AnswerAndGoOn(NakiType type) {
    recordedAnswer_.reset();
    SetAskedToDiscard(false);
    if (type != NakiType::NakiPass) {
        NakiButtonOff();
        reachInfoDialog->Close(false);
    }
    // This answer ends the hand, so the turn that was to follow is dropped.
    if (type == NakiType::KyushuKyuhai) nakiFinishAction = {};
    Answer(type);
    if (!rules::IsCall(type)) PlayerNakiFinish();  // a call goes on once its meld is chosen
}

void Player::PlayerNakiFinish() {
    // The action is taken out before it runs. A second call then finds nothing, and an action that
    // stores a new one does not lose it.
    if (nakiFinishAction) std::exchange(nakiFinishAction, {})();
}

void Player::NakiPass() {
    PlayerBase::NakiPass();
    // Logged before the panel closes, since the line tells whether it was open.
    Trail("nakiPass", nakiButton->IsActive() ? " activeTrue" : " activeFalse");
    NakiButtonOff();
}

void Player::MentsuSelection(const rules::MentsuList& mentsuList, const game::NakiParam& param, NakiType type,
                             game::MentsuCallback finishAction) {
    // Holds finishAction by value, because the chooser runs this after the method has returned.
    // The lifted tile belongs to the hand before the call, so _daHai is emptied before the table
    // goes on.
    const auto finish = [this, finishAction](const rules::IMentsu& chosen) {
        mentsuSelectManager->Close();
        ResetDaHai();
        ResetSafePai();
        _daHai.reset();
        finishAction(chosen);
        PlayerNakiFinish();
    };
    // The chooser opens only for two or more melds outside a replay; otherwise the base gets the
    // same finish.
    if (ReproductionManager::IsPlay() || mentsuList.size() < 2) {
        return PlayerBase::MentsuSelection(mentsuList, param, type, finish);
    }
    ResetDaHai();
    mentsuSelectManager->SetInfo(finish, Hand(), param, mentsuList, type);
}

void Player::NakiCancel() {
    mentsuSelectManager->Close();
    nakiButton->Reopen();
    // Answering had closed the discard question. It opens again only for an offer on the user's
    // own draw, not for one on another seat's tile.
    SetAskedToDiscard(ownDrawOffer_);
}

void Player::ChengeReach() {
    thisTurnReach ? ReachCancel() : Reach();
}

// The table goes on only with the discard, so that after a cancel every offer of this draw still stands.
void Player::Reach() {
    PlayerBase::Reach();
    ResetDaHai();
    for (tiles::HaiBase* view : GetAllTeHaiBase()) {
        // Only a tile that may still be discarded is lifted, the first one found, and its
        // information is shown as if it had been touched.
        if (view->IsFixed() || !view->IsActive()) continue;
        SetDahai(static_cast<tiles::Hai2D*>(view));
        OnPointerEnterTehai(static_cast<tiles::Hai2D*>(view));
        break;
    }
    recordReachTurn = mahjongManager.GetBestTurn();
    reachCancelButton->SetActive(ReproductionManager::IsRecord());
    NakiButtonOff();
    playerTehaiScroller->ResetList();
    Trail("naki_reach");
}

void Player::ReachCancel() {
    thisTurnReach = false;
    _reach = false;
    for (tiles::HaiBase* view : GetAllTeHaiBase()) {
        // Tiles under daHaiRestriction are barred for a reason other than riichi, so they stay
        // fixed.
        if (std::ranges::count(daHaiRestriction, view->Id()) == 0) view->SetIsFixed(false);
    }
    TeHaiFixedPrintUpdate();
    // Has to follow the release above, since it passes over fixed tiles.
    SelectionUpdate();
    recordReachTurn = -1;
    reachCancelButton->SetActive(false);
    nakiButton->Reopen();
    reachInfoDialog->Close(false);
    playerTehaiScroller->ResetList();
    Trail("naki_reachCancel");
}

void Player::ReachEffect() {
    reachInfoDialog->Close(false);
    PlayerBase::ReachEffect();
    reachCancelButton->SetActive(false);
}

void Player::AttentionHaiActive(PlayerBase& targetPlayer, rules::IHai hai) {
    attentionHai = targetPlayer.seatTiles->GetTargetHaiBase(hai);
    if (!attentionHai) return;
    attentionHai->AttentionStart();
    // On another seat's tile, all that is left to do here after the answer is to stop the
    // blinking.
    nakiFinishAction = [this] { AttentionHaiStop(); };
}

void Player::AttentionHaiStop() {
    if (attentionHai) attentionHai->AttentionStop();
}

void Player::JudgeAgariDome(std::function<void(bool)> finish) {
    if (ReproductionManager::IsPlay()) return PlayerBase::JudgeAgariDome(std::move(finish));
    agaridomeFinishAction = std::move(finish);
    agariDomeJudge->SetActive(true);
}

void Player::DecideAgariDome(bool stop) {
    agariDomeJudge->SetActive(false);
    // Taken out before it runs, so that a second press gives no second answer.
    if (agaridomeFinishAction) std::exchange(agaridomeFinishAction, {})(stop);
}

}  // namespace table
