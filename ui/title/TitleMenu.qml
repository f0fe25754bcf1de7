import QtQuick
import QtQuick.Layouts
import Miruteo

// Play first, then the two events, then everything else.
ColumnLayout {
    id: root

    required property TitleManager title

    spacing: 10

    PlayKey {
        Layout.fillWidth: true
        Layout.preferredHeight: 96
        model: root.title.playButton
        detail: root.title.playInfoText
    }
    RowLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 80
        spacing: Theme.gap

        EventKey { tile: root.title.getsureiKaiTile; title: "月例会"; glyph: "trophy"; tone: Theme.tournament }
        EventKey { tile: root.title.dailyTile; title: "一局戦"; glyph: "flag"; tone: Theme.daily }
    }
    GridLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: 148
        columns: 3
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        MenuKey { model: root.title.commentaryButton; glyph: "beginner" }
        MenuKey { model: root.title.tvButton; glyph: "tv" }
        MenuKey { model: root.title.calendarButton; glyph: "calendar" }
        MenuKey { model: root.title.recordButton; glyph: "chart" }
        MenuKey { model: root.title.recordGrapthButton; glyph: "graph" }
        MenuKey { model: root.title.settingButton; glyph: "gear" }
    }
}
