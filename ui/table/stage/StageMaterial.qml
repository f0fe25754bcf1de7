import QtQuick
import QtQuick3D

// The table lights itself in its shaders, which is far cheaper than lamps and shadow maps.
CustomMaterial {
    property string vertex: "surface"
    required property string fragment

    // A colour as the shaders take it: as it is, not made linear.
    function rgb(tone: color): vector3d {
        return Qt.vector3d(tone.r, tone.g, tone.b);
    }

    shadingMode: CustomMaterial.Unshaded
    vertexShader: "qrc:/assets/shaders/" + vertex + ".vert"
    fragmentShader: "qrc:/assets/shaders/" + fragment + ".frag"
}
