import QtQuick
import QtQuick.Layouts
import Miruteo

// A hand's yaku or value on a small screen, and beside it where the game stood.
RowLayout {
    id: root

    required property PaifuCaption model
    property bool showsAge: true
    property bool seen: false

    spacing: 10

    Rectangle {
        implicitWidth: 120
        implicitHeight: 56
        radius: Theme.radius
        color: Theme.well
        border.color: root.seen ? Theme.line : Theme.goldLine

        Column {
            id: yaku

            anchors.centerIn: parent
            width: parent.width - Theme.gap

            BodyText {
                width: yaku.width
                model: root.model.yakuInfo
                size: Theme.fontTitle
                tone: Theme.gold
                bold: true
                fit: true
                horizontalAlignment: Text.AlignHCenter
            }
            BodyText {
                width: yaku.width
                model: root.model.yakuYomiInfo
                // The longest readings have ten letters.
                font.letterSpacing: root.model.yakuYomiInfo.text.length > 8 ? -1.2 : 0
                size: Theme.fontSmall
                quiet: true
                fit: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
        SpriteImage {
            anchors.fill: parent
            anchors.margins: 4
            model: root.model.yakumanTypeImage
        }
        Glyph {
            anchors.centerIn: parent
            visible: root.model.yakuInfo.text === "" && root.model.yakumanTypeImage.sprite === ""
            name: "tv"
            color: Theme.quietText
        }
    }
    ColumnLayout {
        spacing: 0

        BodyText {
            Layout.fillWidth: true
            model: root.model.kyokuInfo
            bold: true
            fit: true
        }
        MarkupText {
            Layout.fillWidth: true
            model: root.model.pointInfo
            size: Theme.fontSmall + 1
            fit: true
        }
        RowLayout {
            visible: root.showsAge || root.seen
            spacing: 3

            BodyText {
                Layout.rightMargin: Theme.gap
                visible: root.showsAge && root.model.timeInfo.text !== ""
                text: root.model.timeInfo.text
                size: Theme.fontSmall
                quiet: true
            }
            Glyph {
                visible: root.seen
                name: "check"
                size: 14
                color: Theme.good
            }
            BodyText {
                visible: root.seen
                text: "視聴済み"
                size: Theme.fontSmall
                quiet: true
            }
        }
    }
}
