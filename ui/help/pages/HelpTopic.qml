import QtQuick
import QtQuick.Layouts
import Miruteo

// One point of a rules page: a title, its explanation, and the children as its picture.
Panel {
    id: root

    default property alias figure: picture.data
    property string title
    // What stands between * and * is stressed.
    property string text
    // The picture needs the whole width, also in landscape.
    property bool wide: false
    readonly property bool beside: !root.wide && !App.portrait && picture.children.length > 0

    Layout.fillWidth: true
    implicitHeight: grid.implicitHeight + 2 * Theme.margin
    color: Theme.raised

    GridLayout {
        id: grid

        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * Theme.margin
        columns: root.beside ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: 10

        Column {
            id: words

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 4

            Heading { text: root.title }
            MarkupText {
                width: words.width
                size: 14
                markup: root.text.replace(/\*(.+?)\*/g, "<b><color=" + Theme.gold + ">$1</color></b>")
            }
        }
        FeltPanel {
            Layout.fillWidth: !root.beside
            Layout.fillHeight: true
            visible: picture.children.length > 0
            implicitWidth: 310
            implicitHeight: picture.implicitHeight + 2 * Theme.gap + 2

            ColumnLayout {
                id: picture

                anchors.centerIn: parent
                spacing: Theme.gap
            }
        }
    }
}
