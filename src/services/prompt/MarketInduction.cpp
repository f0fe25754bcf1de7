/*
 * Each update looks for a newly arrived notice, takes it once, and compares the server's version
 * with the device's. The dialog opens only if the notice is switched on, names a newer version,
 * and none has been shown in this run.
 */
#include "services/prompt/MarketInduction.h"

#include "client/remote/RemoteSettings.h"
#include "platform/Links.h"
#include "scene/helpers/ApplicationExtensions.h"
#include "store/saved/SaveData.h"

namespace services {
namespace {

struct PromptState {
    bool ShowFlg = false;
};

}  // namespace

MarketInduction::MarketInduction() {
    yesButtonText->OnClick([this] { YesButton(); });
    closeButton->OnClick([this] { NoButton(); });
}

void MarketInduction::YesButton() {
    platform::OpenWebLink(store::SaveData::MarketURL());
}

void MarketInduction::Update() {
    client::UpdateNotice& notice = client::Remote().update;
    // Taking the flag down makes later updates stop here until another notice raises it.
    if (!std::exchange(notice.ShowStart, false)) return;

    bool& shown = platform::Lasting<PromptState>().ShowFlg;
    const bool newer =
        scene::ApplicationExtensions::CompareVersion(notice.ServerAppVer, platform::ThisDevice().version) == 1;
    const bool due = !shown && notice.ServerAppShow == 1 && newer;
    titleSubText->SetText(notice.ServerAppMessage);
    yesButtonText->SetActive(platform::IsWebLink(store::SaveData::MarketURL()));
    closeButton->SetActive(notice.ServerAppForce == 0);
    // The reference points into lasting state, so a rebuilt screen still knows.
    if (due) dialogObject->SetActive(shown = true);
    platform::Log(due ? "更新あり" : "更新なし");
}

}  // namespace services
