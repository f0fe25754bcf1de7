import QtQuick
import QtQuick.Layouts
import Miruteo

// A player's figures and, in the daily event, the player's week.
DialogCard {
    id: root

    required property UserProfileDialog profile
    property string pointTitle
    readonly property DailyWeekRankDialog week: root.profile.dailyWeekRankDialog

    component Page: GridLayout {
        rows: App.portrait ? 7 : 4
        flow: GridLayout.TopToBottom
        columnSpacing: 2 * Theme.margin
        rowSpacing: 2
    }

    model: root.profile
    title: "プロフィール"
    closeButton: root.profile.closeButton
    cardWidth: 520

    ListRow {
        Layout.fillWidth: true
        glyph: "user"
        text: root.profile.name.text
        detail: root.pointTitle + "　" + root.profile.point.text

        PushButton {
            model: root.profile.nameChengeButtun
            size: Theme.fontBody
        }
    }
    TabStrip {
        Layout.fillWidth: true
        visible: root.profile.tabs.active
        titles: root.profile.tabs.options
        current: root.profile.tabs.value
        onChosen: index => root.profile.tabs.Choose(index)
    }
    // Both pages take the same room, so that the tabs stay under the finger.
    Item {
        Layout.fillWidth: true
        implicitHeight: (App.portrait ? 7 : 4) * 32

        Page {
            width: parent.width
            visible: !root.week.active

            Repeater {
                model: root.profile.nodeList

                KeyValueRow {
                    required property UserProfileNode item

                    text: item.name.text
                    model: item.value
                }
            }
        }
        Page {
            width: parent.width
            visible: root.week.active

            Repeater {
                model: root.week.nodeList

                KeyValueRow {
                    id: day

                    required property DailyWeekRankNode item

                    visible: day.item.active
                    text: day.item.day.text
                    model: day.item.point

                    BodyText {
                        width: day.width * 0.58
                        height: day.height
                        model: day.item.rank
                        bold: true
                        horizontalAlignment: Text.AlignRight
                    }
                }
            }
        }
        EmptyNotice {
            anchors.centerIn: parent
            visible: root.week.noDataObje.live
            glyph: "calendar"
            text: "今週の記録はまだありません"
        }
    }
}
