import QtQuick
import Miruteo

// A screen that has the 3D table under it.
Item {
    property MahjongManager table: null
    property TableLens lens: null
    // Where the ledge under the user's hand begins.
    property real ledgeTop: 0
}
