#pragma once

#include "scene/widgets/Widgets.h"

namespace table {

/// The form in which the user describes a fault. It is sent with the hand's record and the display settings.
class DefectReport : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Input, defectReportInputField, 1000)
    SCENE_CHILD(scene::Button, sendButton, "送信する")
    SCENE_CHILD(scene::Button, cancelButton, "やめる")

public:
    DefectReport();

    void DefectReportSend();
};

}  // namespace table
