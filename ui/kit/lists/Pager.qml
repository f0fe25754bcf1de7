pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// Previous and next around a dot for each page, or around "3 / 20" when they are many.
RowLayout {
    id: root

    property SceneButton previousButton: null
    property SceneButton nextButton: null
    // From 0.
    property int page: 0
    property int count: 1
    // Replaces the dots.
    property string text: root.count > 10 ? (root.page + 1) + " / " + root.count : ""

    signal previous
    signal next

    spacing: Theme.margin

    IconButton {
        objectName: "previousPage"
        model: root.previousButton
        visible: true
        enabled: root.previousButton ? root.previousButton.active && root.previousButton.interactable : root.page > 0
        glyph: "left"
        onClicked: root.previous()
    }
    BodyText {
        Layout.minimumWidth: 56
        visible: root.text !== ""
        text: root.text
        bold: true
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        visible: root.text === ""
        spacing: 7

        Repeater {
            model: root.count

            Rectangle {
                required property int index

                width: index === root.page ? 20 : 8
                height: 8
                radius: 4
                color: index === root.page ? Theme.gold : Qt.alpha(Theme.text, 0.35)

                Behavior on width {
                    NumberAnimation { duration: Theme.normal }
                }
            }
        }
    }
    IconButton {
        objectName: "nextPage"
        model: root.nextButton
        visible: true
        enabled: root.nextButton ? root.nextButton.active && root.nextButton.interactable : root.page < root.count - 1
        glyph: "right"
        onClicked: root.next()
    }
}
