#pragma once

#include "scene/widgets/Widgets.h"

namespace services {

/// Asks before quitting. Between no and yes it may offer one of the server's links, drawn anew each time it opens.
class ExitDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, leftButton, "いいえ")
    SCENE_HIDDEN(scene::Button, urlButton)
    SCENE_CHILD(scene::Button, rightButton, "はい")
    /// How far from the middle the two answers stand, and how wide they are.
    SCENE_PROPERTY(int, sidePosition, SidePosition, SideNormalPosition)
    SCENE_PROPERTY(int, sideSize, SideSize, SideNormalSize)

public:
    static constexpr int SideNormalPosition = 110;
    static constexpr int SideUsePosition = 130;
    static constexpr int SideNormalSize = 140;
    static constexpr int SideUseSize = 137;

    /// What the two answers do is for the screen to say.
    ExitDialog();
    void UrlButtonOpen();

protected:
    void OnEnable() override;
};

}  // namespace services
