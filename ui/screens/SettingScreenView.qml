import QtQuick
import Miruteo

Item {
    id: root

    required property SettingScreen model

    SettingManagerView { model: root.model.settings }
}
