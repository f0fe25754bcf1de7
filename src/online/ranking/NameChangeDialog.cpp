/*
 * Takes a new name from the input field, checks it, posts it to the server and saves it locally
 * after acceptance. The loading object is also the busy flag: while it is active, neither a second
 * request nor the back key gets through.
 */
#include "online/ranking/NameChangeDialog.h"

#include "client/request/Booking.h"
#include "client/user/PlayerName.h"
#include "store/saved/SaveData.h"

namespace online {

using store::SaveData::UserName;

NameChangeDialog::NameChangeDialog() {
    okButton->OnClick([this] { NameChenge(); });
}

void NameChangeDialog::ChengeUserNameCall(const QString& newName, Outcome result) {
    // A reply without a value counts as refusal; its content is not looked at.
    client::Booking::Post<client::MessagePackObjectBase>(
        client::Url::TVGetsureiKai("UpdateUserName"), {UserField(), {"name", newName}, VersionField(), PlatformField()},
        [result](const auto& reply) { result(reply.has_value()); });
}

void NameChangeDialog::Open() {
    nameChengeInputField->SetText(UserName());
    nameChengeDialog->SetActive(true);
}

void NameChangeDialog::NameChenge() {
    if (loadingObje->IsActive()) return;
    const QString name = nameChengeInputField->Text();
    if (!client::IsFitForAName(name)) return unfitNameDialog->SetActive(true);
    loadingObje->SetActive(true);
    ChengeUserNameCall(name, [self = QPointer(this), name](bool accepted) {
        // The name is saved even if the dialog is gone by now, since the server already has it. It
        // must precede ShowOutcome, which reads the saved name for the label and for listeners of
        // renamed.
        if (accepted) UserName.Set(name);
        if (self) self->ShowOutcome(accepted);
    });
}

bool NameChangeDialog::Back() {
    return loadingObje->IsActive() || scene::Dialog::CloseFirst({nameChengeSuccessDialog, nameChengeFailureDialog,
                                                                 unfitNameDialog, nameChengeDialog});
}

// After a failure the question stays open, with what was typed.
void NameChangeDialog::ShowOutcome(bool accepted) {
    loadingObje->SetActive(false);
    if (!accepted) return nameChengeFailureDialog->SetActive(true);
    nameChengeDialog->SetActive(false);
    nameChengeSuccessDialog->SetActive(true);
    ShowName();
    Q_EMIT renamed();
}

void NameChangeDialog::ShowName() {
    userNameTexts->SetText(GetUserNameFormat(UserName()));
}

}  // namespace online
