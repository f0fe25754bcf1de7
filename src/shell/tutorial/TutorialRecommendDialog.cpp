/*
 * Shows the invitation on the first update where the user is newly registered, the remote settings
 * allow it, it has not been shown before and nothing else occupies the screen. Either button
 * closes it.
 */
#include "shell/tutorial/TutorialRecommendDialog.h"

#include "client/remote/RemoteSettings.h"
#include "shell/boot/MainManager.h"
#include "shell/tutorial/TutorialManager.h"

namespace shell {

TutorialRecommendDialog::TutorialRecommendDialog() {
    startButton->OnClick([this] { root->SetActive(false); });
    skipButton->OnClick([this] { SkipTutorialProgress(); });
}

void TutorialRecommendDialog::SkipTutorialProgress() {
    root->SetActive(false);
    TutorialManager::SkipTutorialProgress();
}

void TutorialRecommendDialog::Update() {
    const bool newcomer = MainManager::InitialActivation() == MainManager::Activation::Registered;
    const bool allowed = client::Remote().ShowFlg && client::Remote().TutorialRecommendActive;
    if (!newcomer || !allowed || TutorialRecommend() != 0 || occupied()) return;
    // Set before the dialog opens, so that later updates stop at the check above instead of
    // reopening it once it is closed.
    TutorialRecommend.Set(1);
    root->SetActive(true);
}

}  // namespace shell
