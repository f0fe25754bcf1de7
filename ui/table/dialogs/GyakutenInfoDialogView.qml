pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The comeback conditions: by self-draw, and against each other seat.
DialogCard {
    id: root

    required property GyakutenInfoDialog dialog

    title: "逆転条件"
    cardWidth: 560
    spacing: 5
    closeButton: root.dialog.closeButton

    component Condition: ListRow {
        id: condition

        required property SceneLabel figure

        Layout.fillWidth: true

        BodyText {
            text: App.portrait ? condition.figure.text : condition.figure.text.split("\n").join("")
            size: App.portrait ? Theme.fontBody : Theme.fontLarge
            tone: Theme.gold
            bold: true
            horizontalAlignment: Text.AlignRight
        }
    }

    BodyText {
        Layout.fillWidth: true
        Layout.bottomMargin: 4
        text: root.dialog.standingText.text + (App.portrait ? "\n" : "") + (root.dialog.leading ? "トップを守るための条件です。" : "トップになるための条件です。")
    }
    Condition {
        text: "ツモ"
        detail: "自分で引いて和了"
        figure: root.dialog.tsumoPointText
    }
    Repeater {
        model: root.dialog.nodes

        Condition {
            required property GyakutenInfoNode item

            text: item.playerName.text + (root.dialog.leading ? " へ" : " から")
            detail: item.pointText.text
            figure: item.ronPointText
        }
    }
    BodyText {
        Layout.fillWidth: true
        text: "点数は目安です。積み棒とリー棒は計算に入っています。"
        size: Theme.fontSmall
        quiet: true
    }
}
