pragma ComponentBehavior: Bound

import QtQuick
import Miruteo

Window {
    id: window

    title: App.name
    minimumWidth: 320
    minimumHeight: 320
    color: "black"

    // Screens are laid out in canvas units. In a window of another shape, the canvas grows in one direction.
    Item {
        id: canvas

        y: banners.height * scale
        scale: Math.min(window.width / App.referenceResolution.width,
                        window.height / (App.referenceResolution.height + banners.height))
        width: window.width / scale
        height: window.height / scale - banners.height
        transformOrigin: Item.TopLeft

        KeptStage {
            id: stage

            shown: screenView.item as Item
        }
        Loader {
            id: screenView

            anchors.fill: parent
            focus: true
        }
        BannerStrip {
            id: banners

            y: -height
            width: parent.width
            color: stage.visible ? "transparent" : Theme.well
            model: App.adverts
        }
        PlaceholderScreenView {
            anchors.topMargin: -banners.height
            model: App.adverts.fullScreen
        }
        DeveloperSlot {
            y: -banners.height
            tool: App.frameRate
            view: "FPSView"
        }
        // What keeps the progress from being kept, over whatever screen is shown, until the player taps it away.
        Tappable {
            id: trouble

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin
            width: Math.min(parent.width - 2 * Theme.margin, 560)
            padding: Theme.margin
            visible: App.trouble !== ""
            onClicked: App.DismissTrouble()
            background: Panel {
                color: Theme.raised
                border.color: Theme.goldLine
            }
            contentItem: Row {
                spacing: Theme.margin

                Glyph {
                    name: "warning"
                    size: 20
                    color: Theme.gold
                }
                BodyText {
                    width: trouble.availableWidth - 20 - Theme.margin
                    text: App.trouble
                    size: Theme.fontSmall
                    bold: true
                }
            }
        }
    }

    Binding { target: Theme; property: "canvas"; value: canvas }
    Binding { target: Theme; property: "pixelScale"; value: canvas.scale * canvas.Screen.devicePixelRatio }

    Repeater {
        model: App.fades

        Rectangle {
            required property FadeInOut item

            width: window.width
            height: window.height
            visible: item.active
            opacity: item.alpha
            color: Theme.curtain
        }
    }

    Connections {
        target: App

        function onScreenLoaded(sceneName, screen) {
            screenView.setSource(sceneName + "ScreenView.qml", { model: screen })
        }
        function onScreenUnloading() {
            screenView.setSource("")
        }
    }
}
