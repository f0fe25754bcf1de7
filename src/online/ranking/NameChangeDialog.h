#pragma once

#include "online/event/EventRequests.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// Changes the name under which the rankings show the user, from the question to the server's answer.
class NameChangeDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, userNameTexts)  ///< The present name, for whoever wants to show it.
    SCENE_HIDDEN(scene::Dialog, nameChengeDialog)
    SCENE_CHILD(scene::Input, nameChengeInputField, kLongestName)
    SCENE_CHILD(scene::Button, okButton, "変更する")
    SCENE_HIDDEN(scene::Object, loadingObje)
    SCENE_HIDDEN(scene::Dialog, nameChengeSuccessDialog)
    SCENE_HIDDEN(scene::Dialog, nameChengeFailureDialog)
    SCENE_HIDDEN(scene::Dialog, unfitNameDialog)  ///< The name holds a character that others must not see.

public:
    static constexpr int kLongestName = 12;
    static constexpr auto DefaultRankingUserName = "名無し";

    NameChangeDialog();

    static QString GetUserNameFormat(const QString& name, const QString& defaultName = DefaultRankingUserName) {
        return name.isEmpty() ? defaultName : name;
    }
    /// Tells the server only; the saved name is the caller's business.
    static void ChengeUserNameCall(const QString& newName, Outcome result);

    void Open();
    /// Sends what has been typed, unless it holds a control character, and saves it once the server has accepted it.
    void NameChenge();
    /// The back key; true when it was for this dialog.
    bool Back();

Q_SIGNALS:
    void renamed();

protected:
    void Awake() override { ShowName(); }

private:
    void ShowName();
    void ShowOutcome(bool accepted);
};

}  // namespace online
