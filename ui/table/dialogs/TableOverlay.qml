pragma ComponentBehavior: Bound
import QtQuick
import Miruteo

// Everything that appears over the table. A card is built only when it is due, so that a new hand is quick to load.
Item {
    id: root

    required property TableDialogs dialogs
    required property TableLens lens
    // On while the user is asked whether the game stops after the dealer's win.
    required property SceneObject agariDomeJudge
    // The strip at the bottom that the user's hand takes up.
    property real handHeight: 90
    // Where the toasts may go, as NoticeDialogView takes them.
    required property var noticeRooms
    readonly property MahjongManager table: root.dialogs.mahjongManager
    readonly property HandEndFlow flow: root.dialogs.handEnd

    signal agariDomeDecided(bool stop)

    anchors.fill: parent

    // Its one child exists only while it is active.
    component Due: Repeater {
        id: due

        property bool active: false

        model: due.active ? 1 : 0
    }

    Due {
        active: root.table.startAnimationEffect.active

        HandOpening { table: root.table }
    }
    Due {
        active: root.dialogs.textEffect.filter.active

        TextEffectView {
            model: root.dialogs.textEffect
            handHeight: root.handHeight
        }
    }
    Due {
        active: root.flow.tableView.active

        FinishedTable {
            width: root.width
            height: root.height - root.handHeight
            table: root.table
            flow: root.flow
            lens: root.lens
        }
    }
    Due {
        active: root.dialogs.gyakutenInfoDialog.active

        GyakutenInfoDialogView { dialog: root.dialogs.gyakutenInfoDialog }
    }
    Due {
        active: root.agariDomeJudge.active

        MessageCard {
            title: "アガリ止め"
            message: "オーラスで親のあなたが和了しました。\n" + root.dialogs.standingText.text + "\nここで対局を終了しますか？"
            acceptText: "終了する"
            cancelText: "続行する"
            onAccepted: root.agariDomeDecided(true)
            onCancelled: root.agariDomeDecided(false)
        }
    }
    Repeater {
        model: root.flow.resultDialog

        ResultDialogView {
            required property ResultDialog item

            dialog: item
            flow: root.flow
        }
    }
    Due {
        active: root.flow.pointChengeDialog.active

        PointChengeDialogView {
            flow: root.flow
            extension: root.table.shibariEnchoDialog
        }
    }
    Due {
        active: root.flow.seisanDialog.active

        SeisanDialogView { flow: root.flow }
    }
    Due {
        active: root.table.reproductionManager.loadfailureObject.active

        MessageCard {
            title: "再生できません"
            message: "牌譜を読み込めなかったため、\nこの対局は再生できません。"
            acceptButton: root.flow.leaveButton
        }
    }
    NoticeDialogView {
        anchors.fill: parent
        rooms: root.noticeRooms
        model: root.dialogs.noticeDialog
    }
}
