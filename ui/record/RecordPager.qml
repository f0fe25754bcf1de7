pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// One tab's pages side by side, over the buttons that turn them.
Item {
    id: root

    required property RecordScrollManager pager
    required property SceneButton deleteButton
    readonly property SnapScrollRect snap: root.pager.snapScrollRect

    visible: root.pager.active

    Item {
        id: viewport

        width: root.width
        height: footer.visible ? footer.y : root.height
        clip: true

        DragHandler {
            id: swipe

            target: null
            yAxis.enabled: false
            onActiveChanged: swipe.active ? root.snap.OnBeginDrag() : root.snap.OnEndDrag()
            onActiveTranslationChanged: {
                if (swipe.active)
                    root.snap.OnDrag((swipe.centroid.pressPosition.x - swipe.centroid.position.x) / viewport.width);
            }
        }
        Repeater {
            model: root.pager.content

            RecordSheet {
                required property int index
                required property RecordPage item

                x: (index - root.snap.hPosition) * viewport.width
                width: viewport.width
                height: viewport.height
                visible: Math.abs(index - root.snap.hPosition) < 1
                page: item
                deleteButton: root.deleteButton
            }
        }
    }
    Rectangle {
        id: footer

        anchors.bottom: root.bottom
        width: root.width
        height: Theme.touch + Theme.margin
        visible: root.snap.hPageNum > 1
        color: Theme.panel

        Divider { width: footer.width }
        RowLayout {
            anchors.centerIn: parent
            width: Math.min(520, footer.width - 2 * Theme.gap)
            spacing: Theme.gap

            IconButton {
                objectName: "previousPage"
                model: root.pager.leftPageMoveObje
                visible: true
                enabled: root.pager.leftPageMoveObje.active
                glyph: "left"
            }
            TabStrip {
                Layout.fillWidth: true
                model: root.pager.recordButtonList
            }
            IconButton {
                objectName: "nextPage"
                model: root.pager.rightPageMoveObje
                visible: true
                enabled: root.pager.rightPageMoveObje.active
                glyph: "right"
            }
        }
    }
}
