import QtQuick
import QtQuick.Layouts
import Miruteo

// An opaque card over the dimmed screen. Its children form a column that scrolls when it is too long.
Item {
    id: root

    default property alias content: body.content
    property alias buttons: buttonRow.data
    // Shown at the right of the title.
    property alias actions: actionRow.data
    property SceneObject model: null
    // Puts a cross into the corner.
    property SceneButton closeButton: null
    property string title
    // The card is this wide where the screen allows it.
    property real cardWidth: 420
    // Takes the screen's height and hands it to children with Layout.fillHeight, such as a list.
    property bool fillHeight: false
    property real padding: Theme.padding
    property alias spacing: body.spacing
    readonly property real bodyWidth: card.width - 2 * root.padding

    anchors.fill: parent
    visible: !root.model || root.model.active
    onVisibleChanged: {
        if (root.visible) {
            body.contentY = 0;
            entrance.restart();
        }
    }

    ParallelAnimation {
        id: entrance

        running: root.visible

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
        NumberAnimation { target: card; property: "scale"; from: 0.96; to: 1; duration: Theme.normal; easing.type: Easing.OutCubic }
    }
    Scrim {
        InputBlocker {}
    }
    Rectangle {
        id: card

        readonly property real tallest: root.height - 2 * Theme.margin

        anchors.centerIn: parent
        width: Math.min(root.cardWidth, root.width - 2 * Theme.margin)
        height: root.fillHeight ? card.tallest : Math.min(card.tallest, column.implicitHeight + 2 * root.padding)
        radius: Theme.cardRadius
        color: Theme.panel
        border.color: Theme.goldLine

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: root.padding
            spacing: Theme.margin

            RowLayout {
                Layout.fillHeight: false
                Layout.preferredHeight: 28
                visible: root.title !== "" || root.closeButton !== null

                BodyText {
                    Layout.fillWidth: true
                    Layout.leftMargin: root.closeButton ? 0 : actionRow.width
                    text: root.title
                    size: Theme.fontTitle
                    tone: Theme.gold
                    bold: true
                    fit: true
                    horizontalAlignment: root.closeButton ? Text.AlignLeft : Text.AlignHCenter
                }
                Row {
                    id: actionRow

                    spacing: Theme.gap
                }
                IconButton {
                    Layout.margins: -8
                    Layout.leftMargin: 0
                    visible: root.closeButton !== null && root.closeButton.active
                    model: root.closeButton
                    kind: PushButton.Quiet
                    glyph: "close"
                }
            }
            Divider { visible: root.title !== "" }
            ScrollArea {
                id: body

                Layout.fillWidth: true
                Layout.fillHeight: true
                // The thumb runs in the card's padding.
                Layout.rightMargin: -body.gutter
                gutter: Math.min(10, root.padding)
                stretch: root.fillHeight
            }
            ButtonRow {
                id: buttonRow

                Layout.fillHeight: false
                Layout.alignment: Qt.AlignHCenter
                visible: buttonRow.children.length > 0
            }
        }
    }
}
