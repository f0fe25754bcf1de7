#pragma once

#include "scene/widgets/Widgets.h"

namespace shell {

/// An online event's place on the title: a button while the event is open, and otherwise a lock with the reason.
class EventTile : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Object, lock)
    SCENE_CHILD(scene::Label, lockText)
    SCENE_HIDDEN(scene::Button, open)
    SCENE_CHILD(scene::Label, restInfoText)

public:
    void Lock(const QString& reason) { Show(false, *lockText, reason); }
    void Open(const QString& restInfo) { Show(true, *restInfoText, restInfo); }

private:
    void Show(bool isOpen, scene::Label& label, const QString& text) {
        SetActive(true);
        label.SetText(text);
        lock->SetActive(!isOpen);
        open->SetActive(isOpen);
    }
};

}  // namespace shell
