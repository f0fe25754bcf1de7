pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The tabs of the help screen, beside its panels in landscape and over them in portrait. The children are the panels.
ScreenFrame {
    id: root

    default property alias panels: room.data
    required property CommentaryDialog model

    title: root.model.tabText.text
    backButton: root.model.backButton
    content: GridLayout {
        anchors.fill: parent
        columns: App.portrait ? 1 : 2
        rowSpacing: Theme.gap
        columnSpacing: Theme.gap

        Panel {
            Layout.fillWidth: App.portrait
            Layout.fillHeight: !App.portrait
            implicitWidth: 92
            implicitHeight: 64
            color: Theme.well

            GridLayout {
                anchors.fill: parent
                anchors.margins: 2
                columns: App.portrait ? 6 : 1
                rowSpacing: 0
                columnSpacing: 0

                IconButton {
                    Layout.alignment: Qt.AlignCenter
                    model: root.model.tabLeft
                    kind: PushButton.Quiet
                    glyph: App.portrait ? "left" : "up"
                    Accessible.name: root.model.tabLeft.text
                }
                Repeater {
                    model: ["beginner", "book", "list", "tv"]

                    TabItem {
                        required property int index
                        required property string modelData

                        objectName: "helpTab" + index
                        glyph: modelData
                        text: root.model.tabs.options[index]
                        on: index === root.model.tabs.value
                        onClicked: root.model.tabs.Choose(index)
                    }
                }
                IconButton {
                    Layout.alignment: Qt.AlignCenter
                    model: root.model.tabRight
                    kind: PushButton.Quiet
                    glyph: App.portrait ? "right" : "down"
                    Accessible.name: root.model.tabRight.text
                }
            }
        }
        Item {
            id: room

            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
