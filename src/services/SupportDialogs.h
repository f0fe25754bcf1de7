#pragma once

#include "services/support/AccountDeletionManager.h"
#include "services/support/ContactManager.h"

namespace services {

/// What the settings screen holds of this layer.
class SupportDialogs : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(services::ContactManager, contact)
    SCENE_CHILD(services::AccountDeletionManager, accountDeletion)

public:
    void OpenContact() { contact->SetActive(true); }
    void OpenAccountDeletion() { accountDeletion->RequestStart(); }

    /// For the back key. True when one of these dialogs took it.
    bool Back() {
        if (!contact->IsActive()) return accountDeletion->Back();
        contact->SetActive(false);
        return true;
    }
};

}  // namespace services
