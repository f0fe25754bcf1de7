import QtQuick
import QtQuick3D
import Miruteo

// A 3D picture over `area` of the screen. It is drawn again only when something in it has changed.
View3D {
    id: root

    required property TableLens lens
    required property rect area
    // How the edges are smoothed. Multisampling is the finest, but the software renderer knows four samples only, and
    // a target four pictures deep, with its depth, is dear in memory: fit for a small view.
    property int smoothing: SceneEnvironment.MSAA
    // A 3D view has as many pixels as it has units, so it undoes the scale of the canvas.
    readonly property real zoom: Theme.canvas.scale

    // On whole pixels of the window, where it stays sharp.
    x: Math.round(root.area.x * root.zoom) / root.zoom
    y: Math.round((root.area.y + Theme.overhang) * root.zoom) / root.zoom - Theme.overhang
    width: Math.round(root.area.width * root.zoom)
    height: Math.round(root.area.height * root.zoom)
    scale: 1 / root.zoom
    transformOrigin: Item.TopLeft
    camera: CustomCamera {
        projection: root.lens.Projection(root.lens.toScreen, Qt.rect(root.x, root.y, root.width / root.zoom, root.height / root.zoom))
    }
    environment: SceneEnvironment {
        tonemapMode: SceneEnvironment.TonemapModeNone
        antialiasingMode: root.smoothing
        antialiasingQuality: root.smoothing === SceneEnvironment.SSAA ? SceneEnvironment.Medium : SceneEnvironment.High
    }
}
