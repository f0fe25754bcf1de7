pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The list of hands. Its dialogs are PaifuTvDialogs, which go over the whole screen.
Item {
    id: root

    required property PaifuTvManager model
    readonly property int tab: root.model.tabButtons.value

    visible: root.model.active
    onTabChanged: area.contentY = 0

    Panel { anchors.fill: parent }

    ScrollArea {
        id: area

        anchors.fill: parent
        anchors.margins: 10
        anchors.rightMargin: 0

        RowGrid {
            id: grid

            availableWidth: area.columnWidth

            Repeater {
                model: root.model.nodeList

                PaifuTvNodeView {
                    width: grid.rowWidth
                    showsAge: !root.model.commentaryMode
                }
            }
        }
        PushButton {
            Layout.fillWidth: true
            model: root.model.moreTvNode
            glyph: "down"
            size: Theme.fontBody
        }
    }
    EmptyNotice {
        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        model: root.model.emptyNotice
        glyph: "tv"
        text: root.model.emptyNotice.text
        detail: root.model.emptyDetail.text
    }
    BusyOverlay {
        model: root.model.loadingDialog
        radius: Theme.radius
    }
}
