import QtQuick
import QtQuick.Layouts
import Miruteo

// Who won and how, and where the game stands. One line in landscape, two in portrait.
Item {
    id: root

    required property ResultDialog dialog
    required property SceneLabel pageText

    implicitHeight: App.portrait ? 56 : 30

    RowLayout {
        width: App.portrait ? root.width : standing.x - Theme.padding
        height: 30
        spacing: 10

        Badge {
            model: root.dialog.agariTypeText
            size: Theme.fontBody
            color: Theme.action
        }
        BodyText {
            model: root.dialog.winPlayerFanText
            size: Theme.fontTitle
            tone: Theme.gold
            bold: true
        }
        BodyText {
            Layout.fillWidth: true
            model: root.dialog.winPlayerName
            size: Theme.fontTitle
            bold: true
            fit: true
        }
        Badge {
            visible: root.pageText.text !== ""
            text: root.pageText.text
            color: Theme.control
        }
    }
    RowLayout {
        id: standing

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: App.portrait ? root.width : standing.implicitWidth
        height: App.portrait ? 24 : 30
        spacing: Theme.margin

        BodyText {
            model: root.dialog.topText
            quiet: true
            bold: true
        }
        StickCounters { tenbo: root.dialog.tenboInfo }
        BodyText {
            Layout.fillWidth: App.portrait
            text: "持ち点 " + root.dialog.winPlayerTotalPointText.text
            quiet: true
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }
}
