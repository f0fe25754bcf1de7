#pragma once

#include "scene/helpers/DelayedActiveButton.h"

namespace services {

/// A deletion is marked before it is sent, so that one whose answer never arrives is finished at the next launch.
class AccountDeletionManagerBase : public scene::Object {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Runs before the first screen loads.
    static void WipeIfRequested();

    void OnClickDeleteButton() { RequestAccountDeletion(); }
    void OnClickQuitButton();

protected:
    virtual void RequestAccountDeletion() = 0;
    /// Forgets the user id, every saved value and the files set aside beside them. While the id file can't be emptied
    /// or a file set aside can't be deleted, the mark stays and this fails.
    static bool Wipe();
};

/// Asks twice, deletes the account, and tells how that went.
class AccountDeletionManager : public services::AccountDeletionManagerBase {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, startDialog)
    SCENE_CHILD(scene::Button, startYesButton)
    SCENE_CHILD(scene::Button, startNoButton)
    SCENE_HIDDEN(scene::Object, confirmDialog)
    /// Is switched on with the confirmation, so that a double tap can't run through both questions.
    SCENE_HIDDEN(scene::DelayedActiveButton, deleteButton)
    SCENE_CHILD(scene::Button, confirmCancelButton)
    SCENE_HIDDEN(scene::Object, loadingObject)
    SCENE_HIDDEN(scene::Object, completeDialog)
    SCENE_CHILD(scene::Button, quitButton)
    SCENE_HIDDEN(scene::Object, errorDialog)
    SCENE_CHILD(scene::Button, errorCloseButton)

public:
    AccountDeletionManager();

    void RequestStart() { startDialog->SetActive(true); }
    void OnClickStartYesButton();
    void OnClickStartNoButton() { startDialog->SetActive(false); }
    void OnClickConfirmCancelButton() { ShowConfirmation(false); }
    /// For the back key: closes what may be closed. True when a dialog was open.
    bool Back();

protected:
    void RequestAccountDeletion() override;

private:
    void ShowConfirmation(bool shown);
    void ShowOutcome(bool deleted);
};

}  // namespace services
