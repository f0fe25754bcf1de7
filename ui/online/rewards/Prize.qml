import QtQuick
import QtQuick.Layouts
import Miruteo

// A ticket or a piece with its count, which springs up when it appears.
RowLayout {
    id: root

    property url source: "qrc:/assets/art/ticket.svg"
    property string text

    Layout.alignment: Qt.AlignHCenter
    Layout.fillWidth: false
    spacing: Theme.margin

    NumberAnimation on scale {
        running: root.visible
        from: 0.5
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }

    SpriteImage {
        Layout.preferredHeight: 72
        source: root.source
    }
    BodyText {
        visible: root.text !== ""
        text: root.text
        size: Theme.fontHuge
        tone: Theme.gold
        bold: true
    }
}
