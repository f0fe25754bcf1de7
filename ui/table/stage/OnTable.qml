import QtQuick
import Miruteo

// Lays its children flat on the 3D table, around its middle. A tile is 30 by 40 of their units.
Item {
    id: root

    required property TableLens lens
    property real elevation: 0
    // How many of its units make one of the table's.
    readonly property real unit: 200

    transform: Matrix4x4 {
        matrix: root.lens.LayFlat(root.lens.toScreen, root.elevation, root.unit)
    }
}
