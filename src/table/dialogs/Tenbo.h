#pragma once

#include "scene/widgets/Widgets.h"

namespace table {

/// The riichi deposit and the counter sticks.
class Tenbo : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, text1000, "00")
    SCENE_CHILD(scene::Label, text100, "00")

public:
    void SetInfo(int sticks, int honba) {
        text1000->SetText(QString::asprintf("%02d", sticks));
        text100->SetText(QString::asprintf("%02d", honba));
    }
};

}  // namespace table
