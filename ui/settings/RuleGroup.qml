pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

SettingGroup {
    id: root

    property alias rules: repeater.model

    Repeater {
        id: repeater

        SettingNodeView {
            required property SettingNode item

            width: root.rowWidth
            model: item
        }
    }
}
