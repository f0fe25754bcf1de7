import QtQuick
import Miruteo

// A row of the user's tiles under the pointer. A mouse resting on a tile since before the turn shows that tile's waits.
TileTouchArea {
    id: root

    required property Player player

    Connections {
        target: root.player

        function onAskedToDiscardChanged() {
            if (root.player.askedToDiscard)
                root.Refresh();
        }
    }
}
