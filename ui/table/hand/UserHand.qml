pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// The user's tiles across the screen: the hand, the drawn tile and the melds, or the meld chooser in the hand's place.
Item {
    id: root

    required property Player player
    required property TableLens lens
    readonly property SeatTiles tiles: root.player.seatTiles
    readonly property MentsuSelectManager chooser: root.player.mentsuSelectManager
    readonly property real tileWidth: Math.min(50, root.width / 14.25)
    readonly property real margin: (root.width - 14.25 * root.tileWidth) / 2

    // A tile that flies to the pond from where it stands.
    component HeldTile: HandTile {
        id: held

        tileWidth: root.tileWidth

        Connections {
            target: held.item

            function onLocating() {
                held.item.PlaceOver(root.lens.FeltAt(held.mapToItem(root.parent, held.width / 2, held.height)));
            }
        }
    }

    height: drawn.height

    HandTouchArea {
        id: hand

        // Each tile goes from `from` to `to` as this runs from 0 to 1.
        property real progress: 1

        // All tiles move in step, so that two that keep their order never cross. Copies that look alike and change
        // places with each other stay where they are, and one that joins the row waits, unseen, until the others have
        // made room for it.
        function rearrange() {
            const tiles = [];
            for (let index = 0; index < row.count; ++index) {
                if (row.itemAt(index))
                    tiles.push(row.itemAt(index));
            }
            const looks = new Map();
            for (const tile of tiles.filter(tile => !tile.joining)) {
                const look = tile.item.sprite + tile.item.color;
                looks.set(look, (looks.get(look) || []).concat([tile]));
            }
            const starts = new Map();
            for (const alike of looks.values()) {
                const places = alike.map(tile => tile.place).sort((one, other) => one - other);
                alike.sort((one, other) => one.index - other.index);
                alike.forEach((tile, order) => starts.set(tile, places[order]));
            }
            let moving = false;
            for (const tile of tiles) {
                tile.from = tile.joining ? tile.index : starts.get(tile);
                tile.to = tile.index;
                moving = moving || tile.from !== tile.to;
            }
            settle.stop();
            hand.progress = moving ? 0 : 1;
            if (moving)
                settle.start();
            else
                tiles.forEach(tile => tile.joining = false);
        }

        objectName: "hand"
        player: root.player
        x: root.margin
        width: drawn.x + drawn.width
        height: root.height
        visible: !root.chooser.active

        Connections {
            target: root.tiles.teHai

            function onRowSorted() {
                hand.rearrange();
            }
        }
        NumberAnimation {
            id: settle

            target: hand
            property: "progress"
            to: 1
            duration: Theme.normal
            easing.type: Easing.OutCubic
            onFinished: hand.rearrange()
        }
        // Placed by index, so that a leaving tile keeps its gap until it has landed.
        Repeater {
            id: row

            model: root.tiles.teHai.row

            HeldTile {
                id: tile

                required property int index
                property real from: tile.index
                property real to: tile.index
                property bool joining: true
                readonly property real place: tile.from + (tile.to - tile.from) * hand.progress

                objectName: "handTile" + tile.index
                x: tile.place * root.tileWidth
                visible: tile.item.active && !tile.joining
            }
        }
        HeldTile {
            id: drawn

            objectName: "drawnTile"
            x: (row.count + 0.25) * root.tileWidth
            item: root.tiles.tsumo as Hai2D
        }
    }
    TileTouchArea {
        id: choices

        // In portrait it takes the scroller's room too, for two rows of larger tiles.
        readonly property int columns: App.portrait ? 7 : 14
        readonly property real tileWidth: App.portrait ? 48 : root.tileWidth

        objectName: "meldChooser"
        x: App.portrait ? (root.width - width) / 2 : root.margin
        width: childrenRect.width
        height: childrenRect.height
        visible: root.chooser.active

        Repeater {
            model: root.chooser.nodeList

            HandTile {
                required property int index

                x: index % choices.columns * width
                y: Math.floor(index / choices.columns) * height
                tileWidth: choices.tileWidth
            }
        }
    }
    FlatMelds {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !(App.portrait && root.chooser.active)
        area: root.tiles.nakiHai
        tileWidth: root.tileWidth * (App.portrait ? 0.66 : 0.72)
    }
}
