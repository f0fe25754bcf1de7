pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// A yaku: its name, its worth, an example and the explanation.
ColumnLayout {
    id: root

    required property HelpYakuModelNode model

    visible: root.model.active
    spacing: App.portrait ? Theme.padding : Theme.gap

    GridLayout {
        Layout.fillHeight: false
        Layout.topMargin: App.portrait ? Theme.padding : 0
        columns: App.portrait ? 1 : 2
        rowSpacing: Theme.padding

        Column {
            id: names

            Layout.fillWidth: true
            Layout.leftMargin: App.portrait ? 0 : 6

            BodyText {
                width: names.width
                model: root.model.katakanaName
                size: 13
                quiet: true
                horizontalAlignment: App.portrait ? Text.AlignHCenter : Text.AlignLeft
            }
            BodyText {
                width: names.width
                model: root.model.kanjiName
                size: App.portrait ? 38 : 30
                tone: Theme.gold
                bold: true
                fit: true
                horizontalAlignment: App.portrait ? Text.AlignHCenter : Text.AlignLeft
            }
        }
        Row {
            Layout.alignment: Qt.AlignCenter
            spacing: Theme.gap

            Badge { model: root.model.menzenInfo; size: Theme.fontBody }
            Badge { model: root.model.furoInfo; size: Theme.fontBody; color: Theme.brightLine }
        }
    }
    FeltPanel {
        id: felt

        readonly property real fold: App.portrait ? root.model.foldAt : root.model.widthInTiles
        readonly property real rest: root.model.widthInTiles - felt.fold
        readonly property real unit: Math.min(40, (felt.width - 24) / Math.max(felt.fold, felt.rest))
        readonly property real rowHeight: felt.unit * 1.5 + 20

        Layout.fillWidth: true
        implicitHeight: App.portrait ? 192 : 116

        Repeater {
            model: root.model.helpHaiNodeRootList

            HelpHaiNodeRootView {
                required property HelpHaiNodeRoot item
                readonly property bool below: item.offset >= felt.fold
                readonly property real row: felt.rest === 0 ? 0 : below ? 0.5 : -0.5

                x: felt.width / 2 + felt.unit * (item.offset - (below ? felt.fold + felt.rest / 2 : felt.fold / 2))
                y: felt.height / 2 + felt.unit * 0.75 + 4 + row * felt.rowHeight - height
                model: item
                tileWidth: felt.unit
            }
        }
        BodyText {
            x: Theme.gap
            y: 4
            text: "例"
            size: Theme.fontSmall
            quiet: true
        }
    }
    BodyText {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: 6
        Layout.topMargin: 0
        model: root.model.des
        size: App.portrait ? Theme.fontLarge : Theme.fontBody
        lineHeight: App.portrait ? 1.2 : 1.05
        verticalAlignment: Text.AlignTop
    }
    BodyText {
        Layout.fillWidth: true
        Layout.leftMargin: 6
        text: "面前は鳴いていないとき、副露等は鳴いたときの翻数です。"
        size: Theme.fontSmall
        quiet: true
    }
}
