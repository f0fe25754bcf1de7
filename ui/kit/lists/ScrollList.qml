import QtQuick
import QtQuick.Templates as T
import Miruteo

// A long list that builds only the rows in sight. Give them `rowWidth`, which leaves room for the thumb.
ListView {
    id: root

    // Shown while the list is empty.
    property string emptyText
    property string emptyDetail
    readonly property real rowWidth: root.width - 10

    clip: true
    spacing: 6
    boundsBehavior: Flickable.StopAtBounds
    highlightMoveDuration: 0
    T.ScrollBar.vertical: ScrollThumb {}

    EmptyNotice {
        parent: root
        anchors.centerIn: parent
        width: root.width - 2 * Theme.padding
        visible: root.count === 0 && root.emptyText !== ""
        text: root.emptyText
        detail: root.emptyDetail
    }
}
