import QtQuick
import Miruteo

// A screen that has the 3D table under it.
Item {
    // The object under which the tiles are found.
    property SceneObject tiles: null
    property TableLens lens: null
}
