#pragma once

#include "scene/widgets/Widgets.h"

namespace services {

/// Tells the user, once a run, that the store has a newer version. A forced update has no close button, and
/// without a store page there is none that leads there.
class MarketInduction : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_HIDDEN(scene::Object, dialogObject)
    SCENE_CHILD(scene::Label, titleText, "アップデートのお知らせ")
    SCENE_CHILD(scene::Label, titleSubText)
    SCENE_CHILD(scene::Button, yesButtonText, "更新する")
    SCENE_CHILD(scene::Button, closeButton, "あとで")

public:
    MarketInduction();

    void YesButton();
    void NoButton() { dialogObject->SetActive(false); }

protected:
    void Update() override;
};

}  // namespace services
