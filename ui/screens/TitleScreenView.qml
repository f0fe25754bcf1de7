import QtQuick
import Miruteo

Item {
    id: root

    required property TitleScreen model

    TitleManagerView {
        model: root.model.title
        testButtons: root.model.testButtons
    }
}
