/*
 * Switching the object on refreshes the texts, counts the visit as its place demands, and shows
 * the card when the count fits the configured interval and the store link is usable. The title and
 * the end of a hand share one saved counter, while the help has its own. The install button
 * records the click, opens the link and closes the card.
 */
#include "services/prompt/InductionMahjongDialog.h"

#include "client/remote/RemoteSettings.h"
#include "platform/Links.h"
#include "scene/Runtime.h"
#include "services/analytics/GoogleAnalytics.h"
#include "store/saved/SaveData.h"

namespace services {
namespace {

// With an interval of 5, the counts 5 and 10 are due but 0 is not. An interval of zero or less is
// never due, and is caught before the division.
bool IsMultiple(int count, int every) {
    return count > 0 && every > 0 && count % every == 0;
}

}  // namespace

InductionMahjongDialog::InductionMahjongDialog(Place place) : place_(place) {
    auto* accepted = Add<GoogleAnalyticsEvent>("Click", "FullEdition");
    installButtonText->OnClick([this, accepted] {
        accepted->OnClick();
        OpenURL();
        dialog->SetActive(false);
    });
    closeButton->OnClick([this] { dialog->SetActive(false); });
}

void InductionMahjongDialog::OpenURL() {
    platform::OpenWebLink(store::SaveData::MarketMahjongURL());
}

void InductionMahjongDialog::OnEnable() {
    titleText->SetText(client::Remote().InductionTitle);
    messageText->SetText(client::Remote().InductionMessage);
    installButtonText->SetText(client::Remote().InductionInstall);
    // The counting stands first, since && would skip it whenever the link is unusable.
    dialog->SetActive(CountAndJudge() && platform::IsWebLink(store::SaveData::MarketMahjongURL()));
}

/// The back key is used up, so that the screen underneath stays.
void InductionMahjongDialog::Update() {
    if (dialog->IsActive() && std::exchange(scene::Runtime::Current().input.back, false)) dialog->SetActive(false);
}

bool InductionMahjongDialog::CountAndJudge() const {
    const auto& settings = client::Remote();
    switch (place_) {
        case Place::Title:
            // The title tests the count before raising it, the other two counting places after.
            if (!IsMultiple(InductionMahjongPlayCount(), settings.InductionKyokuEndCount)) return false;
            CountUpPlayCount();  // so that the next visit does not show it again
            return true;
        case Place::KyokuEnd:
            CountUpPlayCount();
            return settings.InductionActive && IsMultiple(InductionMahjongPlayCount(), settings.InductionKyokuEndCount);
        case Place::Help:
            InductionMahjongSceneCount.Increment();
            return settings.InductionActive &&
                   IsMultiple(InductionMahjongSceneCount(), settings.InductionHelpCommentaryCount);
        case Place::Always: break;
    }
    return true;
}

}  // namespace services
