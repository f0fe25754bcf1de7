import QtQuick
import Miruteo

// A scroll area inside a pager. It scrolls up and down itself and, once linked, passes sideways drags and wheel turns
// on to the scroll views around it, also to those that take no input of their own.
ScrollArea {
    id: root

    property var targetScrollRect: []

    function snapScrollRectInitialize() {
        const found = [];
        for (let item = root.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                found.push(item);
        }
        root.targetScrollRect = found;
    }
    function snapScrollRectClear() {
        root.targetScrollRect = [];
    }
    function passOn(distance: real) {
        for (const view of root.targetScrollRect.filter(view => view))
            view.contentX = Math.max(0, Math.min(view.contentWidth - view.width, view.contentX - distance));
    }

    DragHandler {
        id: drag

        property real passed: 0

        parent: root
        target: null
        enabled: root.targetScrollRect.length > 0
        yAxis.enabled: false
        onActiveChanged: drag.passed = 0
        onActiveTranslationChanged: {
            const distance = drag.activeTranslation.x / Theme.canvas.scale;
            if (drag.active)
                root.passOn(distance - drag.passed);
            drag.passed = distance;
        }
    }
    WheelHandler {
        parent: root
        enabled: drag.enabled
        orientation: Qt.Horizontal
        onWheel: event => root.passOn(event.angleDelta.x / 2)
    }
}
