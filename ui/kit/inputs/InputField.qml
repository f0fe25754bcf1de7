import QtQuick
import QtQuick.Templates as T
import Miruteo

// One line of text, typed with the system's input method.
T.TextField {
    id: root

    property SceneInput model: null

    visible: !root.model || root.model.active
    enabled: !root.model || root.model.interactable
    opacity: root.enabled ? 1 : Theme.disabledOpacity
    text: root.model ? root.model.text : ""
    maximumLength: root.model && root.model.characterLimit > 0 ? root.model.characterLimit : 32767
    implicitWidth: 240
    implicitHeight: Theme.touch
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.text
    selectionColor: Theme.gold
    selectedTextColor: Theme.ink
    selectByMouse: true
    font.family: Theme.font
    font.pixelSize: Theme.fontBody
    font.weight: Font.Medium
    background: InputWell {
        focused: root.activeFocus
        hint: root.length === 0 && root.preeditText === "" ? root.placeholderText : ""
    }
    onTextEdited: if (root.model) root.model.Edit(root.text)
    onEditingFinished: if (root.model) root.model.EndEdit()
}
