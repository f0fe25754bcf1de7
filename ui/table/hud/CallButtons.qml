pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

// What the user can answer now: a row in portrait, a column in landscape, with the way back nearest the corner.
Item {
    id: root

    required property Player player
    readonly property NakiButton panel: root.player.nakiButton
    readonly property MentsuSelectManager chooser: root.player.mentsuSelectManager
    readonly property bool crowded: root.panel.ankanKakanFukugo.active || root.panel.reachActiveTsumoButton.active

    component Answer: PushButton {
        width: !App.portrait ? 116 : root.crowded ? 80 : 100
        height: 50
        size: 21
        horizontalPadding: 6
        // The column is built upside down, so that it grows from the bottom.
        rotation: 180
    }

    objectName: "callButtons"
    width: answers.width
    height: answers.height

    Grid {
        id: answers

        columns: App.portrait ? 10 : 1
        spacing: 6
        rotation: 180

        Repeater {
            model: root.panel.playerNakiButtons

            Answer {
                required property SceneButton item
                required property int index

                // By NakiType; beside tsumo, riichi gives way.
                readonly property list<color> tones: [Qt.lighter(Theme.control, 1.15), Theme.good, Theme.callBlue,
                    Theme.callViolet, Theme.callViolet, Theme.callViolet,
                    root.panel.tsumoActiveReachButton.active ? Theme.brightLine : Theme.action,
                    Theme.danger, Theme.danger, Theme.brightLine]

                objectName: item.objectName
                model: item
                visible: item.live
                tone: tones[index]
            }
        }
        Answer {
            objectName: "reachCancelButton"
            model: root.player.reachCancelButton
        }
        Answer {
            model: root.chooser.cancelButton
            visible: root.chooser.active
        }
        Answer {
            model: root.chooser.decisionButton
            visible: root.chooser.active
            kind: PushButton.Main
        }
    }
}
