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
        // seat names, over the table's near edge under them, and on along the line of the answers beside them; in
        // landscape beside the table, under the dora and under the hint.
        noticeRooms: {
            const gap = Theme.gap;
            const answers = calls.height > 0 ? calls.y : hand.y;
            if (App.portrait) {
                const toScreen = root.lens.toScreen;
                // The pond's rows run towards the user from 0.48 before the middle, 0.2 each. The names of the user's
                // seat and of the next lie on the felt beside it, 1.025 to 1.155 from the middle, 0.6 long. The left
                // seat's melds come down its side to the near edge, and stand 1.26 from the middle.
                const rows = root.player.seatTiles.kawa.rows;
                const pondFoot = toScreen.times(Qt.vector3d(0, -0.52 - 0.2 * rows, 0)).y + gap;
                const namesFoot = toScreen.times(Qt.vector3d(0, -1.155, 0)).y + 3;
                const namesLeft = toScreen.times(Qt.vector3d(-0.555, -1.025, 0)).x + gap;
                const namesRight = toScreen.times(Qt.vector3d(1.025, -0.555, 0)).x - gap;
                const meldsEdge = toScreen.times(Qt.vector3d(-1.26, -1.155, 0.12)).x + Theme.margin;
                const previewLow = preview.visible && !preview.above;
                const line = preview.visible ? Math.min(preview.y, answers) : answers;
                const left = previewLow ? preview.x + preview.width + gap : gap;
                const right = calls.height > 0 ? calls.x - gap : root.width - gap;
                const edge = Math.max(namesFoot, pondFoot);
                return [{ x: namesLeft, y: pondFoot, width: namesRight - namesLeft, height: namesFoot - 3 - pondFoot,
                        standing: true, wide: true }, { x: meldsEdge, y: edge, width: root.width - gap - meldsEdge,
                        height: line - gap - edge, standing: false }, { x: left, y: line, width: right - left,
                        height: hand.y - gap - line, standing: false }];
            }
            const column = dora.width;
            const hintFoot = (nextStep.text !== "" ? nextStep.y + nextStep.height : tools.y + tools.height) + gap;
            const doraFoot = dora.y + dora.height + gap;
            const leftFoot = (preview.visible ? preview.y : shanten.y) - gap;
            return [{ x: dora.x, y: doraFoot, width: column, height: leftFoot - doraFoot, standing: false }, {
                    x: root.width - gap - column, y: hintFoot, width: column, height: answers - gap - hintFoot,
                    standing: false }];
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
