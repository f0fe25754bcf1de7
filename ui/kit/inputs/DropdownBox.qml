pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Miruteo

// A choice among many options, listed on a tap.
T.AbstractButton {
    id: root

    property SceneDropdown model: null
    property var options: root.model ? root.model.options : []
    property int value: root.model ? root.model.value : 0
    property bool open: false

    signal chosen(int index)

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    text: root.options[root.value] ?? ""
    implicitWidth: 160
    implicitHeight: Theme.touch
    leftPadding: Theme.margin
    rightPadding: 34
    hoverEnabled: true
    onVisibleChanged: root.open = false
    onClicked: {
        Kit.PlayTap();
        root.open = true;
    }
    onChosen: index => {
        root.open = false;
        if (root.model)
            root.model.Choose(index);
    }

    background: InputWell { focused: root.open || root.hovered }
    contentItem: BodyText { text: root.text; bold: true; fit: true }
    indicator: Glyph {
        x: root.width - 30
        y: (root.height - height) / 2
        name: "down"
        color: Theme.gold
    }

    // On the canvas, not in a Popup: above every clip, and scaled like everything else.
    InputBlocker {
        id: sheet

        readonly property point origin: root.open ? root.mapToItem(Theme.canvas, 0, root.height + 2) : Qt.point(0, 0)

        parent: Theme.canvas
        z: 1000
        visible: root.open
        onClicked: root.open = false

        Panel {
            x: sheet.origin.x
            y: Math.min(sheet.origin.y, sheet.height - height - Theme.gap)
            width: root.width
            height: Math.min(root.options.length, 6.5) * Theme.touch + 8
            border.color: Theme.goldLine

            ScrollList {
                anchors.fill: parent
                anchors.margins: 4
                spacing: 0
                model: root.open ? root.options : []
                delegate: TabItem {
                    required property int index
                    required property string modelData

                    width: root.width - 8
                    text: modelData
                    on: index === root.value
                    onClicked: root.chosen(index)
                }
            }
        }
    }
}
