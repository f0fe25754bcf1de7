/*
 * Lays a lesson over the table while a recorded hand is replayed. Start stages the steps, hands
 * them their texts and fits the dialogs to the way the lesson was entered. Update then keeps the
 * buttons, the cover and the marks in line with the shown step, while FlowWait tells whether a
 * group holds the replay at an action. The exits depend on CallSettingMode, which leads back to
 * the list instead of the title.
 */
#include "shell/tutorial/TutorialManager.h"

#include "scene/Runtime.h"
#include "shell/help/CommentaryDialog.h"
#include "shell/tutorial/TutorialMarks.h"
#include "shell/tutorial/TutorialParts.h"

namespace shell {
namespace {

using game::MahjongManager;

constexpr TutorialObjectInfo kLastTutorial{kTutorialCount - 1};

}  // namespace

bool TutorialObjectInfo::CheckState() const {
    return MahjongManager::State().TutorialMode && TutorialManager::TutorialID() == targetTutorialID;
}

TutorialManager::TutorialManager(table::TableDialogs& dialogs, table::Player& user)
    : handEnd_(*dialogs.handEnd), user_(user), mahjongManager(*dialogs.mahjongManager) {
    mahjongManager.roles.tutorial = this;
    handEnd_.tutorialEnd = [this] {
        handEnd_.pointChengeDialog->SetActive(false);
        resultsClosed_->SetActive(true);
    };
    skipDialog->closeButton->SetText("続ける");
    skipButton->OnClick([this] { skipDialog->SetActive(true); });
    // Leaving for the list reports no progress, while leaving for the title does.
    leaveButton->OnClick([this] { CallSettingMode() ? ReturnTutorialCommentary() : TutorialSkip(); });
    nextTutorialButton->OnClick([this] { NextTutorial(); });
    listButton->OnClick([this] { EndTutorial(); });
    playButton->OnClick([this] { RightNowPlay(); });
    titleButton->OnClick([this] { kLastTutorial.CheckState() ? EndTutorial() : TutorialSkip(); });
}

void TutorialManager::Start() {
    // At an ordinary table rootCanvas stays off, which also makes Update return at once.
    if (!MahjongManager::State().TutorialMode) return;
    Stage(TutorialScript::Of(TutorialID()));
    // Initialize walks the list of steps, so they must be staged before it.
    tutorialFlowRoot->Initialize(TutorialTextData(TutorialID()));
    for (scene::Object* object : settingModeObjes) object->SetActive(CallSettingMode());
    for (scene::Object* object : startModeObjes) object->SetActive(!CallSettingMode());
    WriteDialogs();
    cover->SetActive(true);
    rootCanvas->SetActive(true);
}

void TutorialManager::WriteDialogs() {
    skipText->SetText(
        QString("チュートリアルを終了して、%1へ戻りますか？\n「ヘルプ」の「入門書」からいつでもやり直せます。")
            .arg(CallSettingMode() ? "一覧" : "タイトル"));
    endTitle->SetText(QString("チュートリアル%1 クリア！").arg(TutorialID() + 1));
    const bool last = kLastTutorial.CheckState();
    nextTutorialButton->SetActive(!last);
    // The next title is looked up only when there is a next tutorial, since the last one has no
    // successor to name.
    endText->SetText(
        last ? "チュートリアルはこれでおしまいです。\nさっそく対局してみましょう！"
             : QString("よくできました！\n次は「%1」です。").arg(TutorialScript::Of(TutorialID() + 1).title));
}

void TutorialManager::Update() {
    if (!rootCanvas->IsActive()) return;
    // The results have buttons of their own, and so has the notice of a replay that failed.
    if (mahjongManager.IsEnding()) cover->SetActive(false);
    // During the hand's end the skip button stays only while a step is still shown.
    skipButton->SetActive(!endDialog->IsActive() && (!mahjongManager.IsEnding() || ShownStep()));
    if (scene::Inputs().back && !endDialog->IsActive()) skipDialog->SetActive(!skipDialog->IsActive());
    Point();
}

void TutorialManager::Point() {
    const TutorialFlow* shown = ShownStep();
    // Targets are given only when the step waits for the user's discard or call button; a step
    // that a tap closes gets none.
    const bool byHand = shown && (shown->playerDahaiNext || shown->objectCloseNext == user_.nakiButton);
    SetMarks(shown ? TutorialMarks::Find(shown->step.marks, mahjongManager, user_) : QVariantList());
    SetTargets(byHand ? TutorialMarks::Targets(user_) : QVariantList());
}

bool TutorialManager::FlowWait(int recordIndex) {
    if (!tutorialFlowRoot->IndexJudge(recordIndex)) return false;
    // Repeated calls for the same action find the root already on and do not restart the group.
    // For a group at 3, the first call opens it and answers true; once FlowNext has ended it,
    // endFlow is 3 and the check above answers false.
    if (!tutorialFlowRoot->IsActive()) tutorialFlowRoot->OpenTutorialFlow(recordIndex);
    return tutorialFlowRoot->tutorialFlowWait;
}

void TutorialManager::NextTutorial() {
    if (TutorialID() + 1 < kTutorialCount) TutorialStart(TutorialID() + 1);
}

void TutorialManager::EndTutorial() {
    if (CallSettingMode()) return ReturnTutorialCommentary();
    // Reports the full count, whichever tutorial was the current one.
    SkipTutorialProgress();
    mahjongManager.Title();
}

void TutorialManager::ReturnTutorialCommentary() {
    CommentaryDialog::OpenTab() = CommentaryDialog::kTutorials;
    mahjongManager.Commentary();
}

void TutorialManager::TutorialSkip() {
    // Numbers start at 0, so leaving tutorial 2 reports 3.
    UpdateTutorialProgress(TutorialID() + 1);
    mahjongManager.Title();
}

void TutorialManager::RightNowPlay() {
    UpdateTutorialProgress(TutorialID() + 1);
    mahjongManager.IniRetry();
}

}  // namespace shell
