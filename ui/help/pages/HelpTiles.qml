import QtQuick
import QtQuick.Layouts
import Miruteo

// Tiles over their caption.
Column {
    id: root

    property alias tiles: row.tiles
    property alias tileWidth: row.tileWidth
    property string text
    // Part of a whole hand, which must fit the narrow screen.
    property bool inHand: false

    Layout.alignment: Qt.AlignHCenter
    spacing: 2

    TileRow {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        tileWidth: !root.inHand ? 30 : App.portrait ? 22.5 : 34
    }
    BodyText {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.text !== ""
        text: root.text
        size: Theme.fontSmall
        bold: true
    }
}
