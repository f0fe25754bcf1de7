pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// Everything flat at the table. The window keeps the 3D table under it, aimed by `lens`.
StageScreen {
    id: root

    required property GameScreen model
    readonly property Player player: root.model.player

    table: root.model.mahjongManager
    lens: lens
    ledgeTop: hand.y

    TableLens {
        id: lens

        readonly property real top: App.portrait ? 84 : 7
        readonly property real bottom: App.portrait ? hand.y - 62 : hand.y + 6
        readonly property real side: App.portrait ? 1 : 146

        frame: Qt.rect(side, top, root.width - 2 * side, bottom - top)
        tilt: App.portrait ? 22 : 34
    }
    OnTable {
        lens: lens
        elevation: 0.1

        CentrePanel { table: root.table }
    }

    UserHand {
        id: hand

        x: Theme.gap
        y: (App.portrait ? scroller.y - 6 : parent.height - 6) - height
        width: parent.width - 2 * x
        enabled: !root.table.cover.active
        player: root.player
        lens: lens
    }
    HandScroller {
        id: scroller

        y: parent.height - height - 44
        width: parent.width
        visible: App.portrait && root.player.playerTehaiScroller.active
        enabled: !root.table.cover.active
        scroller: root.player.playerTehaiScroller
        player: root.player
    }

    DoraPanel {
        id: dora

        x: Theme.gap
        y: Theme.gap
        table: root.table
        tenbo: root.model.dialogs.tenbo
    }
    HeaderTools {
        id: tools

        x: parent.width - width - (App.portrait ? Theme.gap : 6)
        y: App.portrait ? 15 : Theme.gap
        screen: root.model
    }
    Badge {
        id: shanten

        objectName: "shanten"
        x: Theme.gap
        y: App.portrait ? parent.height - height - Theme.gap : hand.y - height
        width: 84
        model: root.player.shantenText
        size: 16
        color: root.player.ready ? Theme.gold : Theme.control
    }
    NextStep {
        id: nextStep

        x: App.portrait ? shanten.x + shanten.width + Theme.gap : parent.width - width - Theme.gap
        y: App.portrait ? shanten.y + (shanten.height - height) / 2 : tools.y + tools.height + 6
        visible: root.table.reproductionOffObjes.active
        horizontalAlignment: Text.AlignRight
        player: root.player
        oneLine: App.portrait
    }
    WaitPreview {
        id: preview

        // In portrait it shares a line with the call buttons, or stands above them when that is too narrow.
        readonly property bool above: width + calls.width + 3 * Theme.gap > root.width

        x: Theme.gap
        y: (!App.portrait ? shanten.y - 4 : above ? calls.y - 4 : hand.y) - height
        maximumWidth: App.portrait ? root.width - 2 * Theme.gap : dora.width
        preview: root.player.reachInfoDialog
    }
    CallButtons {
        id: calls

        x: parent.width - width - Theme.gap
        y: hand.y - height - 4
        player: root.player
    }
    Item {
        anchors.fill: parent
        visible: root.table.restartHalfwayObjes.active

        InputBlocker {}
        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: hand.y - height - Theme.gap
            text: "中断した対局を復元しています…"
            size: Theme.fontBody
        }
    }

    TableOverlay {
        dialogs: root.model.dialogs
        lens: lens
        handHeight: root.height - hand.y
        // Clear of every pond, meld, hand, point, seat name and answer. In portrait under the user's pond between the
        // seat names, over the table's near edge under them, and beside the wait preview and the answers; in landscape
        // beside the table, under the dora and under the hint.
        noticeRooms: {
            const gap = Theme.gap;
            // From a panel or a button, about as far as the toasts stand from one another.
            const apart = gap / 2;
            const answers = calls.height > 0 ? calls.y : hand.y;
            if (App.portrait) {
                const toScreen = root.lens.toScreen;
                // Each seat lays out its tiles and its name as if it sat at the near edge, and turns them to its side
                // of the table. The user's pond runs towards the user from its corner.
                const seat = root.player.seatTiles;
                const onScreen = (tiles, x, y, z) => toScreen.times(tiles.ToWorld(Qt.vector3d(x, y, z)));
                const tile = seat.tileSize;
                const pondFoot = onScreen(seat, 0, seat.kawa.localPosition.y - seat.kawa.depth, 0).y + gap;
                // The names of the user's seat and of the next lie on the felt beside it.
                const name = seat.namePlace;
                const nameFar = -name.y;
                const nameInner = name.x + name.width;
                const namesFoot = onScreen(seat, 0, nameFar - name.height, 0).y;
                const namesLeft = onScreen(seat, nameInner, nameFar, 0).x + gap;
                const namesRight = onScreen(root.table.SeatTilesAt(1), nameInner, nameFar, 0).x - gap;
                // The left seat's melds come down its side to the near edge: their inner side, at the foot of the names.
                const left = root.table.SeatTilesAt(3);
                const meldsInner = left.ToWorld(Qt.vector3d(0, left.nakiHai.localPosition.y + tile.y / 2, tile.z));
                const meldsEdge = toScreen.times(Qt.vector3d(meldsInner.x, nameFar - name.height, meldsInner.z)).x
                        + Theme.margin;
                const edge = Math.max(namesFoot + apart, pondFoot);
                // Under the names lies the wait preview, else the line of the answers. A preview on that line leaves
                // room beside it, and the answers leave room beside them.
                const previewLow = preview.visible && !preview.above;
                const below = preview.visible ? preview.y : answers;
                const over = previewLow ? preview.x + preview.width : root.width - gap;
                const beside = previewLow ? over + apart : gap;
                const rooms = [{ x: namesLeft, y: pondFoot, width: namesRight - namesLeft,
                        height: namesFoot - pondFoot, standing: true }, { x: meldsEdge, y: edge,
                        width: over - meldsEdge, height: below - apart - edge }];
                if (previewLow)
                    rooms.push({ x: beside, y: edge, width: root.width - gap - beside, height: answers - apart - edge });
                if (calls.height > 0)
                    rooms.push({ x: beside, y: answers, width: calls.x - apart - beside, height: hand.y - gap - answers });
                return rooms;
            }
            const column = dora.width;
            const hintFoot = (nextStep.text !== "" ? nextStep.y + nextStep.height : tools.y + tools.height) + apart;
            const doraFoot = dora.y + dora.height + apart;
            const leftFoot = (preview.visible ? preview.y : shanten.y) - apart;
            return [{ x: dora.x, y: doraFoot, width: column, height: leftFoot - doraFoot }, {
                    x: root.width - gap - column, y: hintFoot, width: column, height: answers - apart - hintFoot }];
        }
        agariDomeJudge: root.player.agariDomeJudge
        onAgariDomeDecided: stop => root.player.DecideAgariDome(stop)
    }
    DeveloperSlot {
        width: parent.width
        height: hand.y
        tool: root.model.developerPanel
        view: "MahjongDebugManagerView"
    }
    AfterGameView {
        id: afterGame

        model: root.model.afterGame
    }
    TableServicesView {
        model: root.model.tableServices
        occupied: afterGame.showsCard
    }
    TableMenuView { menu: root.model.menu }
    Repeater {
        model: root.model.tutorial ? 1 : 0

        TutorialManagerView {
            model: root.model.tutorialManager
            stage: root
            lens: root.lens
        }
    }
}
