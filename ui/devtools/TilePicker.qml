pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The options of a tile dropdown, laid out as tiles.
DialogCard {
    id: root

    property SceneDropdown target: null

    function open(tile: SceneDropdown) {
        root.target = tile;
        root.visible = true;
    }

    visible: false
    title: "牌を選ぶ"
    cardWidth: 416
    padding: 10
    actions: IconButton {
        objectName: "closePicker"
        height: 28
        kind: PushButton.Quiet
        glyph: "close"
        onClicked: root.visible = false
    }

    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: 9

        Repeater {
            model: root.target ? root.target.options : []

            TileChoice {
                required property int index
                required property string modelData

                objectName: "pick" + modelData
                kind: index
                marked: root.target !== null && index === root.target.value
                onClicked: {
                    root.target.Choose(index);
                    root.visible = false;
                }
            }
        }
    }
}
