import QtQuick
import QtQuick.Layouts
import Miruteo

// An online event on the title: a key while it is open, and otherwise a lock with the reason.
Item {
    id: root

    required property EventTile tile
    property string title
    property string glyph
    property color tone

    visible: root.tile.active
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    component Face: Column {
        id: face

        property string title
        property string glyph
        property SceneLabel detail
        property bool locked: false

        spacing: 1

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Glyph {
                anchors.verticalCenter: parent.verticalCenter
                name: face.locked ? "lock" : face.glyph
                color: face.locked ? Theme.quietText : Theme.gold
            }
            BodyText {
                text: face.title
                size: Theme.fontTitle
                bold: true
                quiet: face.locked
            }
        }
        BodyText {
            width: face.width
            model: face.detail
            size: Theme.fontSmall
            quiet: face.locked
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Panel {
        anchors.fill: parent
        model: root.tile.lock
        color: Theme.glass

        Face {
            anchors.centerIn: parent
            width: root.width - Theme.margin
            title: root.title
            detail: root.tile.lockText
            locked: true
        }
    }
    PushButton {
        anchors.fill: parent
        model: root.tile.open
        tone: root.tone
        radius: Theme.radius + 3
        contentItem: openFace

        Item {
            id: openFace

            Face {
                anchors.centerIn: parent
                width: root.width - Theme.margin
                title: root.title
                glyph: root.glyph
                detail: root.tile.restInfoText
            }
        }
    }
}
