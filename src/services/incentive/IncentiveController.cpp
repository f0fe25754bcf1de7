/*
 * A controller asks the shared list for its spot's due entry, keeps it, and tells its listeners
 * the outcome. Opening the link and noting a yes both act on that kept entry and do nothing
 * without one. The dialog fetches the list when its screen starts, judges once the answer is in,
 * and takes its texts from the kept entry. A flag that outlives the screen stops further fetches
 * once the dialog has opened.
 */
#include "services/incentive/IncentiveController.h"

#include "platform/Lasting.h"
#include "platform/Links.h"
#include "scene/helpers/WhileAlive.h"

namespace services {
namespace {

struct DialogState {
    bool openFlag = false;
};

}  // namespace

bool IncentiveController::Judge() {
    const auto incentive = Incentive::DefaultIncentive();
    if (!incentive || incentive->IncentiveDtoList.empty()) return false;
    incentiveDto_ = incentive->Judge(spot_);

    // Destroyed receivers leave null pointers behind, which the loop would otherwise call through.
    incentiveEventList.removeAll(nullptr);
    // Walks a copy, so that a receiver may change the list while it is being told.
    for (const auto& receiver : QList(incentiveEventList)) receiver->OnJudge(incentiveDto_.has_value(), *this);
    return incentiveDto_.has_value();
}

void IncentiveController::Last() {
    if (incentiveDto_) Incentive::Last(*incentiveDto_);
}

void IncentiveController::OpenUrl() {
    if (incentiveDto_) platform::OpenWebLink(incentiveDto_->url);
}

void IncentiveController::OnEnable() {
    if (onEnable) Judge();
}

void IncentiveEventBase::Last() {
    if (controller) controller->Last();
}

IncentiveManager2::IncentiveManager2(int spot) : IncentiveController(spot) {
    yesButtonText->OnClick([this] { Yes(); });
    noButtonText->OnClick([this] { No(); });
}

void IncentiveManager2::Start() {
    if (platform::Lasting<DialogState>().openFlag) return;
    // An answer that comes after the screen has gone is no occasion: it would use up a showing that nobody sees.
    Incentive::SetDefaultIncentive(scene::WhileAlive(this, [this](const client::IncentiveJson&) {
        if (IsRunning()) OpenIfDue();
    }));
}

void IncentiveManager2::OpenIfDue() {
    if (!Judge()) return;
    titleText->SetText(IncentiveDto()->title);
    messageText->SetText(IncentiveDto()->message);
    yesButtonText->SetText(IncentiveDto()->textOk);
    noButtonText->SetText(IncentiveDto()->textNg);
    incentiveDialog->SetActive(true);
    platform::Lasting<DialogState>().openFlag = true;
}

void IncentiveManager2::Yes() {
    OpenUrl();
    Last();
    incentiveDialog->SetActive(false);
}

}  // namespace services
