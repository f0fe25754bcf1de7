import QtQuick
import QtQuick.Layouts
import Miruteo

// Who won and how, and where the game stands. One line in landscape, two in portrait.
GridLayout {
    id: root

    required property ResultDialog dialog
    required property SceneLabel pageText

    columns: App.portrait ? 1 : 2
    rowSpacing: 2
    columnSpacing: Theme.padding

    RowLayout {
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
        Layout.fillWidth: App.portrait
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
