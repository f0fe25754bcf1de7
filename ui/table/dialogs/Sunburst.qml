pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Miruteo

// Rays that fade outwards from the middle, behind something to celebrate.
Shape {
    id: root

    property color tone: Theme.gold
    property real radius: 120
    readonly property int rays: 14

    width: 2 * root.radius
    height: 2 * root.radius

    ShapePath {
        strokeWidth: -1
        fillGradient: RadialGradient {
            centerX: root.radius
            centerY: root.radius
            focalX: root.radius
            focalY: root.radius
            centerRadius: root.radius

            GradientStop { position: 0; color: Qt.alpha(root.tone, 0.42) }
            GradientStop { position: 1; color: Qt.alpha(root.tone, 0) }
        }

        PathPolyline {
            path: Array.from({ length: 3 * root.rays }, (_, i) => {
                const reach = i % 3 === 0 ? 0 : root.radius;
                const angle = (Math.floor(i / 3) + (i % 3) / 2) * 2 * Math.PI / root.rays;
                return Qt.point(root.radius + reach * Math.cos(angle), root.radius + reach * Math.sin(angle));
            })
        }
    }
}
