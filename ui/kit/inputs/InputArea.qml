import QtQuick
import QtQuick.Templates as T
import Miruteo

// Several lines of text that scroll with the cursor.
InputWell {
    id: root

    property SceneInput model: null
    property string placeholderText
    property alias text: area.text

    // The model may cut what was typed, and then the view takes its word for it.
    function commit() {
        if (!root.model || area.text === root.model.text)
            return;
        const cursor = area.cursorPosition;
        root.model.Edit(area.text);
        if (area.text !== root.model.text) {
            area.text = Qt.binding(() => root.model.text);
            area.cursorPosition = Math.min(cursor, area.length);
        }
    }

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    implicitWidth: 240
    implicitHeight: 110
    focused: area.activeFocus
    hint: area.length === 0 && area.preeditText === "" ? root.placeholderText : ""

    Flickable {
        anchors.fill: parent
        anchors.margins: 1
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: ScrollThumb {}
        T.TextArea.flickable: T.TextArea {
            id: area

            text: root.model ? root.model.text : ""
            implicitHeight: area.contentHeight + 2 * area.padding
            padding: 10
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.gold
            selectedTextColor: Theme.ink
            font.family: Theme.font
            font.pixelSize: Theme.fontBody
            font.weight: Font.Medium
            onTextChanged: if (area.activeFocus) root.commit()
            onEditingFinished: if (root.model) root.model.EndEdit()
        }
    }
}
