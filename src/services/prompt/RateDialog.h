#pragma once

#include "client/remote/RemoteSettings.h"
#include "scene/widgets/Widgets.h"
#include "store/saved/Saved.h"

namespace services {

/// Asks for a review in the store, and so is never opened while the app has no page there. This one follows a game.
class RateDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, titleText)
    SCENE_CHILD(scene::Label, messageText)
    SCENE_CHILD(scene::Button, rateButtonText)
    SCENE_CHILD(scene::Button, laterButtonText)
    SCENE_CHILD(scene::Button, refuseButtonText)

public:
    RateDialog();

    void RatePositive();
    void RateNegative();
    /// "Later": the count toward this dialog begins again.
    void RateNeutral();

protected:
    virtual bool IsOnTitle() const { return false; }
    void OnEnable() override;
    void OnDisable() override;

private:
    void SaveAndClose();
};

/// The same on the title, with texts and a count of its own.
class RateDialog2 : public RateDialog {
protected:
    bool IsOnTitle() const override { return true; }
};

/// Counts a visit to the title once the remote settings are there, and opens the review dialog when it is due.
class TitleRateDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(services::RateDialog* dialog MEMBER dialog CONSTANT)

public:
    RateDialog* const dialog = AddNamed<RateDialog2>("dialog", false);

protected:
    void Update() override;

private:
    bool opened = false;
};

/// Asks, once ever, whether the user enjoys the game. Yes leads to the review dialog, or without a store page to the
/// thanks, and no to a form for feedback.
class SecondRateDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, dialog1)
    SCENE_CHILD(scene::Button, yesButton)
    SCENE_CHILD(scene::Button, noButton)
    SCENE_HIDDEN(scene::Object, dialog2)
    SCENE_CHILD(scene::Input, inputField, 1000)
    SCENE_CHILD(scene::Button, sendButton)
    SCENE_CHILD(scene::Button, cancelButton)
    SCENE_HIDDEN(scene::Object, dialog3)
    SCENE_CHILD(scene::Button, closeButton)
    SCENE_HIDDEN(services::RateDialog, rateDialog)

public:
    /// 1 once the user has gone to the store.
    static constexpr store::Saved<int> FirstAppRateFlg{"FirstAppRateFlgSave", 0, store::Write::WithNextSave};
    /// 1 once the question has been shown.
    static constexpr store::Saved<int> SecondAppRateFlg{"SecondAppRateFlgSave", 0, store::Write::WithNextSave};
    static constexpr store::Saved<int> SecondAppRateCount{"SecondAppRateCountSave", 0, store::Write::WithNextSave};

    SecondRateDialog();

    /// Counts a finished game, and asks when enough have been played. True when the question opened.
    bool RateCheck(bool win);
    bool Initialize(int result);

    void DialogPositive1();
    void Dialognegative1();
    /// Sends the feedback, unless there is none.
    void DialogPositive2();
    void Dialognegative2() { dialog2->SetActive(false); }
    void DialogPositive3() { dialog3->SetActive(false); }
    void DialogDebugButton() { dialog1->SetActive(true); }

    /// For the back key: closes the card that is open, without an answer.
    bool Back() { return IsActive() && scene::Dialog::CloseFirst({rateDialog, dialog3, dialog2, dialog1}); }

    int ServerSecondRateUseFlg = 1;
};

}  // namespace services
