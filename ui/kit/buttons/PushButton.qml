import QtQuick
import Miruteo

// A key with a lip that it sinks into. A screen or a dialog has one Main button at most.
Tappable {
    id: root

    enum Kind { Normal, Main, Quiet, Danger, Gold }

    property int kind: PushButton.Normal
    property string glyph
    property int size: Theme.fontLarge
    property color tone: [Qt.lighter(Theme.control, 1.15), Theme.action, Theme.control, Theme.danger, Theme.gold][root.kind]
    property color textColor: root.kind === PushButton.Gold ? Theme.ink : root.flat ? Theme.quietText : Theme.text
    property real radius: Theme.radius

    readonly property bool flat: root.kind === PushButton.Quiet
    readonly property real lip: root.flat ? 0 : 3
    readonly property color faceColor: !root.enabled ? Theme.raised : Qt.lighter(root.tone, root.down ? 0.9 : root.hovered ? 1.12 : 1)
    readonly property color inkColor: root.enabled ? root.textColor : Qt.darker(Theme.quietText, 1.55)
    property real sink: root.down ? root.lip * 0.7 : 0

    implicitWidth: Math.max(root.text === "" ? Theme.touch : 96, root.implicitContentWidth + 2 * root.horizontalPadding)
    horizontalPadding: root.text === "" ? 0 : 14
    topPadding: root.sink
    bottomPadding: root.lip - root.sink

    Behavior on sink {
        NumberAnimation { duration: Theme.quick }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: root.lip
            visible: !root.flat
            radius: root.radius
            color: Qt.darker(root.faceColor, 1.7)
        }
        Rectangle {
            y: root.sink
            width: parent.width
            height: parent.height - root.lip
            radius: root.radius
            opacity: !root.flat || root.down ? 1 : root.hovered ? 0.6 : 0
            border.color: Qt.lighter(root.faceColor, 1.32)
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(root.faceColor, 1.14) }
                GradientStop { position: 1; color: Qt.darker(root.faceColor, 1.06) }
            }
        }
    }
    contentItem: caption

    Item {
        id: caption

        // A button may bring a contentItem of its own.
        visible: root.contentItem === caption
        implicitWidth: measure.implicitWidth + icon.room
        implicitHeight: measure.implicitHeight

        // A text that shrinks to fit reports its shrunken width, so the wanted width is measured apart.
        BodyText {
            id: measure

            visible: false
            text: root.text
            font: label.font
        }
        Glyph {
            id: icon

            readonly property real room: root.glyph === "" ? 0 : icon.size + (root.text === "" ? 0 : 6)

            x: Math.max(0, (parent.width - icon.room - measure.implicitWidth) / 2)
            anchors.verticalCenter: parent.verticalCenter
            name: root.glyph
            size: root.size + 5
            color: root.inkColor
        }
        BodyText {
            id: label

            x: icon.x + icon.room
            width: Math.min(measure.implicitWidth + 1, parent.width - label.x)
            height: parent.height
            text: root.text
            size: root.size
            color: root.inkColor
            bold: true
            fit: true
            lineHeight: root.text.includes("\n") ? 0.85 : 1
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
