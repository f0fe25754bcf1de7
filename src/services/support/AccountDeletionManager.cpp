/*
 * Takes an account deletion from the dialogs to the server, then clears this device. The
 * persistent deletion mark ties the steps together: it is set before the request goes out, put
 * back if the request fails, and read at launch to finish a wipe still outstanding. Both paths end
 * in the same static wipe, which needs no dialog to be alive.
 */
#include "services/support/AccountDeletionManager.h"

#include "client/request/Booking.h"
#include "client/request/Url.h"
#include "client/user/User.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace services {

using namespace client;

void AccountDeletionManagerBase::WipeIfRequested() {
    if (DeletionMark::IsRequested()) Wipe();
}

bool AccountDeletionManagerBase::Wipe() {
    auto& prefs = platform::Prefs();
    // The files set aside are removed even when the reset failed, so a partial failure still
    // clears as much as it can.
    const bool reset = User::Reset();
    // Files that couldn't be read, kept in case they can be mended, may still hold the id and the statistics.
    const bool removed = platform::RemoveSetAside(platform::ThisDevice().dataPath);
    if (!removed) platform::LogError("A file that was set aside can't be deleted.");
    const bool emptied = reset && removed;
    if (!emptied) Booking::ForgetAll();
    // Clearing everything after a partial failure would lose the mark as well, and the next launch
    // wouldn't try again. Only the id key goes then.
    emptied ? prefs.DeleteAll() : prefs.DeleteKey(User::GenerateIdKey);
    return prefs.Save() && emptied;
}

void AccountDeletionManagerBase::OnClickQuitButton() {
    platform::ThisDevice().Quit();
}

AccountDeletionManager::AccountDeletionManager() {
    startYesButton->OnClick([this] { OnClickStartYesButton(); });
    startNoButton->OnClick([this] { OnClickStartNoButton(); });
    deleteButton->button->OnClick([this] { OnClickDeleteButton(); });
    confirmCancelButton->OnClick([this] { OnClickConfirmCancelButton(); });
    quitButton->OnClick([this] { OnClickQuitButton(); });
    errorCloseButton->OnClick([this] { errorDialog->SetActive(false); });
}

void AccountDeletionManager::OnClickStartYesButton() {
    startDialog->SetActive(false);
    ShowConfirmation(true);
}

void AccountDeletionManager::ShowConfirmation(bool shown) {
    confirmDialog->SetActive(shown);
    deleteButton->SetActive(shown);
}

bool AccountDeletionManager::Back() {
    // Swallows the key while a request runs and after a completed deletion, so neither dialog can
    // be left this way.
    if (loadingObject->IsActive() || completeDialog->IsActive()) return true;
    const bool wasOpen = startDialog->IsActive() || confirmDialog->IsActive() || errorDialog->IsActive();
    startDialog->SetActive(false);
    ShowConfirmation(false);
    errorDialog->SetActive(false);
    return wasOpen;
}

void AccountDeletionManager::RequestAccountDeletion() {
    if (loadingObject->IsActive()) return;
    const Form form{{"generateId", User::GenerateId()}};
    // Must be read before the mark is set. With no earlier mark a failed request restores false;
    // with one it restores true, so the wipe still owed isn't forgotten.
    const bool wipeIsOwed = DeletionMark::IsRequested();  // from an earlier deletion, which the server has carried out
    DeletionMark::SetIsRequested(true);
    loadingObject->SetActive(true);

    // The reply may arrive after the dialog is destroyed. The wipe runs regardless, and only
    // showing the outcome depends on the guarded pointer.
    const auto finish = [self = QPointer(this), wipeIsOwed](const std::optional<MessagePackObjectBase>& reply) {
        if (!reply) {
            platform::LogError("アカウント削除通信失敗。");
            DeletionMark::SetIsRequested(wipeIsOwed);
        }
        const bool deleted = reply && Wipe();
        if (self) self->ShowOutcome(deleted);
    };
    WebRequestExtensions::Post<MessagePackObjectBase>(Url::User("AccountDeletion"), form, finish);
}

void AccountDeletionManager::ShowOutcome(bool deleted) {
    ShowConfirmation(false);
    loadingObject->SetActive(false);
    (deleted ? completeDialog : errorDialog)->SetActive(true);
}

}  // namespace services
