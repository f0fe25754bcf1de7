import QtQuick
import Miruteo

// Dims the whole screen.
Rectangle {
    anchors.fill: parent
    anchors.topMargin: -Theme.overhang
    color: Theme.scrim
}
