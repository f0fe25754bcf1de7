import QtQuick
import QtQuick.Layouts
import Miruteo

// A menu screen: felt, a title bar with the back button, and its children in the room below.
// Dialogs go beside the frame, not into it, so that they cover the bar too.
Item {
    id: root

    default property alias content: body.data
    // Controls at the right end of the bar.
    property alias actions: actionRow.data
    property string title
    property SceneButton backButton: null
    property real margins: Theme.margin

    signal back

    anchors.fill: parent

    Backdrop {}
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: root.margins
        anchors.topMargin: bar.height + root.margins
    }
    Rectangle {
        id: bar

        width: root.width
        height: 52
        color: Theme.panel

        Rectangle {
            anchors.top: parent.bottom
            width: bar.width
            height: 7
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.barShadow }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: bar.width
            height: 1
            color: Theme.goldLine
        }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            PushButton {
                objectName: "back"
                model: root.backButton
                kind: PushButton.Quiet
                glyph: "left"
                text: "戻る"
                size: Theme.fontBody
                textColor: Theme.gold
                horizontalPadding: 6
                implicitWidth: 78
                onClicked: root.back()
            }
            Rectangle {
                implicitWidth: 1
                implicitHeight: 24
                color: Theme.brightLine
            }
            BodyText {
                Layout.fillWidth: true
                Layout.leftMargin: 6
                text: root.title
                size: Theme.fontTitle
                bold: true
                fit: true
            }
            RowLayout {
                id: actionRow

                Layout.fillWidth: false
                spacing: Theme.gap
            }
        }
    }
}
