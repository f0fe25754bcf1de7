import QtQuick
import QtQuick.Layouts
import Miruteo

// One player of a ranking. A tap opens the profile.
Tappable {
    id: root

    required property RankingRow row
    readonly property var medals: [Theme.gold, Theme.silver, Theme.bronze]
    readonly property bool medal: root.row.placing >= 1 && root.row.placing <= 3

    model: root.row.profileButton
    visible: root.row.active
    implicitHeight: Theme.touch
    horizontalPadding: Theme.gap
    background: Rectangle {
        radius: Theme.radius
        color: Qt.lighter(Theme.raised, root.down ? 0.85 : root.hovered ? 1.25 : 1)
        border.color: root.row.isUser ? Theme.gold : Theme.line
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Badge {
            Layout.preferredWidth: 62
            model: root.row.rank
            size: Theme.fontSmall + 1
            color: root.medal ? root.medals[root.row.placing - 1] : "transparent"
        }
        BodyText {
            Layout.fillWidth: true
            model: root.row.name
            bold: true
            fit: true
        }
        BodyText {
            Layout.preferredWidth: 70
            model: root.row.point
            tone: Theme.gold
            bold: true
            fit: true
            horizontalAlignment: Text.AlignRight
        }
        BodyText {
            Layout.preferredWidth: 48
            model: root.row.kyoku
            size: Theme.fontSmall + 1
            quiet: true
            fit: true
            horizontalAlignment: Text.AlignRight
        }
    }
}
