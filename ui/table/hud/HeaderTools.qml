import QtQuick
import Miruteo

// The tools in the corner: those of live play, or those of a replay.
Grid {
    id: root

    required property GameScreen screen
    readonly property MahjongManager table: root.screen.mahjongManager
    readonly property bool live: root.table.reproductionOffObjes.active
    // The aids give way to the ura dora, when they have no more use.
    readonly property bool aids: root.live && !root.table.uraDoraRoot.active

    component Tool: PushButton {
        width: App.portrait ? 62 : 46
        height: App.portrait ? 54 : 48
        size: 14
        horizontalPadding: 0
    }

    objectName: "headerTools"
    rows: 1
    spacing: App.portrait ? Theme.gap : 4

    Tool {
        objectName: "nakiSkipButton"
        model: root.screen.nakiSkipManager.nakiSkipText
        visible: root.aids
        kind: root.screen.nakiSkipManager.skipping ? PushButton.Gold : PushButton.Normal
    }
    Tool {
        objectName: "gyakutenButton"
        model: root.screen.gyakutenButton
        visible: root.aids
    }
    Tool {
        objectName: "menuButton"
        model: root.screen.menu.openButton
        visible: root.live
        text: ""
        glyph: "menu"
        size: Theme.fontTitle
    }
    Tool {
        objectName: "speedButton"
        model: root.table.reproductionManager.timeIntervalParamsText
        visible: root.table.reproductionOnObjes.active && model.active
    }
    Tool {
        objectName: "leaveReplayButton"
        model: root.screen.dialogs.handEnd.leaveButton
        visible: root.table.reproductionOnObjes.active && !root.screen.tutorial
    }
}
