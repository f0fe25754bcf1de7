pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// The tutorial layer, over everything else at the table.
Item {
    id: root

    required property TutorialManager model
    // The table's view, in which the steps find what they point at.
    required property Item stage
    required property TableLens lens
    readonly property TutorialFlow step: root.model.shownStep

    width: root.stage.width
    height: root.stage.height

    InputBlocker { visible: root.model.cover.active }
    Spotlight {
        id: light

        objectName: "spotlight"
        anchors.fill: parent
        opacity: root.step ? 1 : 0
        visible: root.step !== null || light.opacity > 0
        textureSize.width: Theme.pixels(light.width)
        textureSize.height: Theme.pixels(light.height)
        stage: root.stage
        toScreen: root.lens.toScreen
        marks: root.model.marks
        targets: root.model.targets
        spared: ["hand", "melds", "handScroller", "callButtons", "centrePanel", "skipButton"]
        clearOfPointer: ["shanten", "doraPanel", "waitPreview"]
        cardSize: Qt.size(card.width, card.height)
        shade: Theme.lessonShade
        frameColor: Theme.gold

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }

        Rectangle { y: -height; width: light.width; height: Theme.overhang; color: light.shade }
    }
    // A tap anywhere goes on, unless the step waits for its target.
    InputBlocker {
        visible: root.step !== null
        containmentMask: light
        onClicked: {
            if (root.step.nextButton.active)
                root.step.nextButton.Click();
        }
    }
    TutorialPointer {
        place: root.step ? light.pointerFrame : Qt.rect(0, 0, 0, 0)
        angle: light.pointerAngle
        size: light.pointerSize
        hop: light.pointerHop
    }
    TutorialCard {
        id: card

        x: light.cardPosition.x
        y: light.cardPosition.y
        step: root.step && !root.step.titleCard ? root.step : null
    }
    TutorialTitleCard { step: root.step && root.step.titleCard ? root.step : null }

    PushButton {
        id: skip

        objectName: "skipButton"
        x: parent.width - width - Theme.gap
        y: App.portrait ? 20 : Theme.gap
        model: root.model.skipButton
        glyph: "skip"
        size: Theme.fontBody
    }
    Badge {
        anchors.right: skip.right
        y: skip.y + skip.height + Theme.gap
        model: root.model.fastNotice
        size: Theme.fontBody
    }

    MessageCard {
        model: root.model.skipDialog
        label: root.model.skipText
        acceptButton: root.model.leaveButton
        cancelButton: root.model.skipDialog.closeButton
    }
    DialogCard {
        model: root.model.endDialog
        title: root.model.endTitle.text

        BodyText {
            Layout.fillWidth: true
            bottomPadding: Theme.gap
            model: root.model.endText
            lineHeight: 1.15
            horizontalAlignment: Text.AlignHCenter
        }
        PushButton {
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            model: root.model.nextTutorialButton
            kind: PushButton.Main
        }
        ButtonRow {
            Layout.alignment: Qt.AlignHCenter

            PushButton { model: root.model.listButton }
            PushButton { model: root.model.titleButton }
            PushButton {
                model: root.model.playButton
                kind: root.model.nextTutorialButton.active ? PushButton.Normal : PushButton.Main
            }
        }
    }
}
