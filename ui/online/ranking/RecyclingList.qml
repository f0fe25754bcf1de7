import QtQuick
import QtQuick.Templates as T
import Miruteo

// Scrolls an InfiniteScroll. The delegate gets each row as `item`, and puts itself at the row's offset.
Flickable {
    id: root

    required property InfiniteScroll list
    property alias delegate: rows.delegate
    readonly property bool vertical: root.list.direction === InfiniteScroll.Vertical
    readonly property real distance: root.vertical ? root.contentY : root.contentX
    // Far enough that nobody gets there.
    readonly property real endless: root.list.unrestricted ? 1e6 : 0

    visible: root.list.active
    clip: true
    flickableDirection: root.vertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
    contentWidth: root.vertical ? root.width : root.list.length
    contentHeight: root.vertical ? root.list.length : root.height
    topMargin: root.vertical ? root.endless : 0
    bottomMargin: root.topMargin
    leftMargin: root.vertical ? 0 : root.endless
    rightMargin: root.leftMargin
    onDistanceChanged: root.list.ScrollTo(root.distance)
    T.ScrollBar.vertical: ScrollThumb {}

    Repeater {
        id: rows

        model: root.list.rows
    }
}
