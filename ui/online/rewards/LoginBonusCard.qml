import QtQuick
import QtQuick.Layouts
import Miruteo

// The seven days of the login bonus, with today's tickets.
NoticeCard {
    id: root

    required property LoginBonusManager bonus

    dialog: root.bonus.dialog
    title: "ログインボーナス"
    acceptText: "受け取る"
    cardWidth: 620

    Prize { text: root.bonus.todayVolumeText.text }
    Grid {
        Layout.alignment: Qt.AlignHCenter
        columns: App.portrait ? 4 : 7
        spacing: 6

        Repeater {
            model: root.bonus.days

            Panel {
                id: cell

                required property LoginBonusItem item
                required property int index

                width: 78
                height: 86
                color: cell.item.currentImage.active ? Theme.control : Theme.raised
                border.color: cell.item.currentImage.active ? Theme.gold : Theme.line
                border.width: cell.item.currentImage.active ? 2 : 1

                ColumnLayout {
                    anchors.centerIn: parent
                    spacing: 0

                    BodyText {
                        Layout.alignment: Qt.AlignHCenter
                        text: cell.item.currentImage.active ? "今日" : (cell.index + 1) + "日目"
                        size: Theme.fontSmall
                        tone: cell.item.currentImage.active ? Theme.gold : Theme.quietText
                    }
                    SpriteImage {
                        Layout.preferredHeight: 34
                        model: cell.item.itemImage
                        opacity: Qt.color(cell.item.itemImage.color || "white").hslLightness ** 2
                    }
                    BodyText {
                        Layout.alignment: Qt.AlignHCenter
                        model: cell.item.volumeText
                        bold: true
                    }
                }
            }
        }
    }
    BodyText {
        Layout.alignment: Qt.AlignHCenter
        text: "お持ちの月例会チケット：" + root.bonus.haveTicketText.text + "枚"
    }
}
