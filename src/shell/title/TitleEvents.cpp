// The title's two event tiles, which open once the event server and the remote settings have both answered.

#include "client/remote/GeneralController.h"
#include "online/daily/DailyManager.h"
#include "online/tournament/GetsureiKaiManager.h"
#include "scene/helpers/WhileAlive.h"
#include "shell/title/TitleManager.h"

namespace shell {
namespace {

using online::DailyManager;
using online::GetsureiKaiManager;

/// The values of `RemoteSettings::TitleGetsureiKaiType`.
enum TournamentLabel { kTimeLeft = 1, kServersText = 2 };

}  // namespace

void TitleManager::AskForEvents() {
    eventsAsked_ += 2;
    GetsureiKaiManager::GetGetsureiKai(scene::WhileAlive(this, [this](bool running) {
        getsureiKaiLoadSuccess = running;
        resumeOffer->getsureiKaiLoaded = true;
        --eventsAsked_;
    }));
    DailyManager::GetDaily([self = QPointer(this)](bool running) {
        if (self) self->dailyLoadSuccess = running;
        if (self) self->dailyLoaded = true;
        if (self) --self->eventsAsked_;
        if (running) online::DailyRewardManager::Collect(self ? self->dailyRewardManager : nullptr);
    });
}

bool TitleManager::ShowsOffline() const {
    const bool eventsAnswered = resumeOffer->getsureiKaiLoaded && dailyLoaded;
    return client::GeneralController::HasFailed() || (eventsAnswered && (!getsureiKaiLoadSuccess || !dailyLoadSuccess));
}

/// A server that was down, or a line that broke, is tried again now and then, so that the events show as soon as it
/// answers. An event that isn't running looks the same, and may begin meanwhile, as the daily one does at midnight.
void TitleManager::RetryWhileOffline() {
    if (!ShowsOffline()) {
        retryWait_ = kFirstRetrySeconds;
        retryAt_.reset();
        return;
    }
    if (eventsAsked_ > 0) return;
    const double now = platform::Platform::Current().clock->Elapsed();
    if (!retryAt_) retryAt_ = now + retryWait_;
    if (now < *retryAt_) return;
    retryWait_ = std::min(2 * retryWait_, kLongestRetrySeconds);
    AskAgain();
}

void TitleManager::AskAgain() {
    retryAt_.reset();
    if (client::GeneralController::HasFailed()) client::GeneralController::GeneralGet();
    if (!getsureiKaiLoadSuccess || !dailyLoadSuccess) AskForEvents();
}

void TitleManager::OnApplicationPause(bool paused) {
    if (!paused && ShowsOffline() && eventsAsked_ == 0) AskAgain();
}

void TitleManager::ShowGetsureiKaiTile() {
    const client::RemoteSettings& remote = client::Remote();
    if (!getsureiKaiLoadSuccess || !remote.ShowFlg)
        return getsureiKaiTile->Lock(LockReason(resumeOffer->getsureiKaiLoaded));
    switch (remote.TitleGetsureiKaiType) {
        case kTimeLeft: return getsureiKaiTile->Open("開催中 " + GetsureiKaiManager::GetRestTimeString());
        case kServersText: return getsureiKaiTile->Open(remote.TitleGetsureiKaiString);
        default: return getsureiKaiTile->SetActive(false);
    }
}

void TitleManager::ShowDailyTile() {
    if (!dailyLoadSuccess || !client::Remote().ShowFlg) return dailyTile->Lock(LockReason(dailyLoaded));
    if (!getsureiKaiLoadSuccess) return dailyTile->Lock("月例会の開催中に\n参加できます");
    dailyTile->Open(DailyManager::GetRestTimeString());
}

QString TitleManager::LockReason(bool answered) const {
    if (answered && client::Remote().ShowFlg) return "開催期間外か、\n通信できません";
    if (answered && client::GeneralController::HasFailed()) return "通信できないため\n参加できません";
    return "接続しています…";
}

}  // namespace shell
