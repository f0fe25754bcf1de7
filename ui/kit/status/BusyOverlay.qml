import QtQuick
import QtQuick.Layouts
import Miruteo

// Covers its parent and takes no input while something is awaited.
Rectangle {
    id: root

    property SceneObject model: null
    property string text: "通信中…"

    anchors.fill: parent
    visible: !root.model || root.model.active
    color: Qt.alpha(Theme.scrim, 0.5)

    InputBlocker {}
    Section {
        anchors.centerIn: parent
        width: Math.max(132, implicitWidth)
        padding: Theme.padding

        Spinner { Layout.alignment: Qt.AlignHCenter }
        BodyText {
            Layout.alignment: Qt.AlignHCenter
            text: root.text
        }
    }
}
