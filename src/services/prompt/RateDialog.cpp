/*
 * Two routes lead to the review card: visits to the title, and finished games, where a question
 * about enjoying the game comes first. Each has its own saved count, compared with a limit from
 * the remote settings. Accepting or refusing sets AppRateFlg, which keeps both routes from asking
 * again, while "later" only resets the count of the card's own route.
 */
#include "services/prompt/RateDialog.h"

#include "client/user/User.h"
#include "platform/Links.h"
#include "services/advert/Banners.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/support/FeedBackManager.h"
#include "store/saved/SaveData.h"

namespace services {

using client::Remote;
namespace SaveData = store::SaveData;

namespace {

bool HasStorePage() {
    return platform::IsWebLink(SaveData::MarketURL());
}

}  // namespace

RateDialog::RateDialog() {
    auto* rated = Add<GoogleAnalyticsEvent>("Click", "Review");
    rateButtonText->OnClick([this, rated] {
        rated->OnClick();
        RatePositive();
    });
    laterButtonText->OnClick([this] { RateNeutral(); });
    refuseButtonText->OnClick([this] { RateNegative(); });
}

void RateDialog::OnEnable() {
    // The virtual IsOnTitle picks the texts here, and also the place reported to the banners and
    // the count that "later" resets.
    const client::RateDialogTexts& texts = IsOnTitle() ? Remote().rateDialog2 : Remote().rateDialog;
    titleText->SetText(texts.titleStringJP);
    messageText->SetText(texts.messageStringJP);
    rateButtonText->SetText(texts.rateButtonStringJP);
    laterButtonText->SetText(texts.laterButtonStringJP);
    refuseButtonText->SetText(texts.refuseButtonStringJP);
    Banners::Instance().SetRateDialogOpen(true, IsOnTitle());
}

void RateDialog::OnDisable() {
    Banners::Instance().SetRateDialogOpen(false, IsOnTitle());
}

void RateDialog::RatePositive() {
    SaveData::AppRateFlg.Set(1);
    SecondRateDialog::FirstAppRateFlg.Set(1);
    // Saved before the link opens, because the system may end the app while the store is in front.
    SaveAndClose();
    platform::OpenWebLink(SaveData::MarketURL());
}

void RateDialog::RateNegative() {
    SaveData::AppRateFlg.Set(1);
    SaveAndClose();
}

void RateDialog::RateNeutral() {
    (IsOnTitle() ? SaveData::AppTitleRateCount : SaveData::AppRateCount).Set(0);
    SaveAndClose();
}

void RateDialog::SaveAndClose() {
    platform::Prefs().Save();
    SetActive(false);
}

void TitleRateDialog::Update() {
    // Waits for the remote settings, since the limit below comes from them. After that this object
    // counts no second visit, even if the dialog was not due.
    if (opened || !Remote().ShowFlg) return;
    opened = true;
    const int visits = SaveData::AppTitleRateCount.Increment();
    platform::Prefs().Save();
    dialog->SetActive(visits >= Remote().TitleRateDialogShowCount && SaveData::AppRateFlg() != 1 && HasStorePage());
}

SecondRateDialog::SecondRateDialog() {
    yesButton->OnClick([this] { DialogPositive1(); });
    noButton->OnClick([this] { Dialognegative1(); });
    sendButton->OnClick([this] { DialogPositive2(); });
    cancelButton->OnClick([this] { Dialognegative2(); });
    closeButton->OnClick([this] { DialogPositive3(); });

    // The field starts empty and textChanged reports only changes, so the first state has to be
    // set by hand.
    sendButton->SetInteractable(false);
    connect(inputField, &scene::Input::textChanged, this,
            [this] { sendButton->SetInteractable(!inputField->Text().isEmpty()); });
}

bool SecondRateDialog::RateCheck(bool win) {
    SaveData::AppRateCount.Increment();
    SecondAppRateCount.Increment();
    // Both counts have already risen, so this game is included: with a limit of 5, the first four
    // games stop here and the fifth goes on.
    if (SaveData::AppRateFlg() == 1 || SaveData::AppRateCount() < Remote().RateDialogShowCount) return false;
    return Initialize(win && Remote().RateDialogShowWin != 0);
}

bool SecondRateDialog::Initialize(int result) {
    if (result != 0 || ServerSecondRateUseFlg == 0 || SecondAppRateFlg() == 1) return false;
    // Marked when the question opens, not when it is answered, so closing it with the back key
    // uses it up as well.
    SecondAppRateFlg.Set(1);
    dialog1->SetActive(true);
    return true;
}

void SecondRateDialog::DialogPositive1() {
    dialog1->SetActive(false);
    (HasStorePage() ? rateDialog : dialog3)->SetActive(true);
}

void SecondRateDialog::Dialognegative1() {
    dialog1->SetActive(false);
    dialog2->SetActive(true);
}

void SecondRateDialog::DialogPositive2() {
    // The button is already disabled for empty text; this also covers a call that does not come
    // from it.
    if (inputField->Text().isEmpty()) return;
    dialog2->SetActive(false);
    // The thanks appear without waiting to learn how the sending went.
    dialog3->SetActive(true);
    FeedBackManager::Send(client::User::GenerateId(), 0, inputField->Text(), platform::ThisDevice().version);
}

}  // namespace services
