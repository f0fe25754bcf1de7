pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// Where a win's fu come from.
ColumnLayout {
    id: root

    required property ResultFuInfoDialog model
    readonly property int count: rows.count
    readonly property int rowHeight: 40

    visible: root.model.active
    spacing: 0

    Repeater {
        id: rows

        model: root.model.content

        KeyValueRow {
            id: row

            required property int index
            required property ResultFuInfoNode item

            // The row of an added kan grows a little for its stacked tiles, which are drawn a little smaller.
            implicitHeight: Math.max(root.rowHeight, tiles.implicitHeight + 2)
            text: row.item.name.text
            value: row.item.point.text

            TileColumns {
                id: tiles

                objectName: "fuTiles" + row.index
                x: row.width - 64 - width
                anchors.verticalCenter: parent.verticalCenter
                columns: row.item.resultFuInfoContent
                tileWidth: tiles.riseTiles > 0 ? 20 : 22
            }
        }
    }
    EmptyNotice {
        Layout.fillWidth: true
        Layout.margins: Theme.gap
        visible: rows.count === 0
        text: "符の計算はありません"
        detail: "役満の点数は、符に関係なく決まります。"
    }
}
