import QtQuick
import Miruteo

// A dark band that opens behind its children and fades with them, as `progress` runs from 0 to 1.
Item {
    id: root

    default property alias content: stage.data
    required property real progress
    property color accent: Theme.gold
    // From 0 to 1 as the band comes in, eased.
    readonly property real entered: 1 - Math.pow(1 - Math.min(1, root.progress / 0.22), 3)

    component Stripe: Rectangle {
        id: stripe

        required property color tone

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop { position: 0; color: Qt.alpha(stripe.tone, 0) }
            GradientStop { position: 0.25; color: stripe.tone }
            GradientStop { position: 0.75; color: stripe.tone }
            GradientStop { position: 1; color: Qt.alpha(stripe.tone, 0) }
        }
    }

    opacity: Math.min(root.entered, (1 - root.progress) / 0.15)

    Stripe {
        anchors.centerIn: parent
        width: root.width * (0.4 + 0.6 * root.entered)
        height: root.height
        tone: Theme.glass

        Stripe {
            width: parent.width
            height: 2
            tone: root.accent
        }
        Stripe {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            tone: root.accent
        }
    }
    Item {
        id: stage

        anchors.fill: parent
    }
}
