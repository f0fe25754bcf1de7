pragma Singleton
import QtQuick

// Every colour, size and duration of the game. Sizes are canvas units: 800×450 or 450×800 fill the window.
QtObject {
    // The scaled item that holds the screens, and how many pixels one of its units covers. Set by the window.
    property Item canvas: null
    property real pixelScale: 1.6
    // The strip of the window above the canvas, which the banners lie in. The table and a scrim reach under them.
    readonly property real overhang: canvas ? canvas.y / canvas.scale : 0

    readonly property color felt: "#23805f"
    readonly property color feltDark: "#124a39"
    readonly property color panel: "#10241f"
    readonly property color raised: "#19332c"
    readonly property color well: "#0a1814"
    readonly property color control: "#24413a"
    readonly property color line: "#2c4a42"
    readonly property color brightLine: "#44695e"
    readonly property color scrim: "#b8040d0a"
    readonly property color lessonShade: "#99040d0a"
    readonly property color curtain: "#06120f"
    readonly property color barShadow: "#55000000"
    readonly property color glass: "#d90c1d19"

    readonly property color text: "#f4efe0"
    readonly property color quietText: "#a9c4bb"
    readonly property color ink: "#1b2420"
    readonly property color gold: "#f2c94c"
    readonly property color goldLine: "#b8963c"
    readonly property color silver: "#c9d1d3"
    readonly property color bronze: "#dd9f6b"
    readonly property color action: "#c8571b"
    readonly property color danger: "#b23a3a"
    readonly property color good: "#2a9d6c"
    readonly property color tournament: "#7a2c3a"
    readonly property color daily: "#25507a"
    readonly property color plus: "#7fd8f0"
    readonly property color minus: "#ff8a7a"

    readonly property color tileFace: "#fbf8ef"
    readonly property color tileSide: "#d9d3c2"
    readonly property color tileBack: "#e9a23b"
    readonly property color tileMark: "#fff581"
    readonly property color tileAlert: "#ff9d7a"
    readonly property color wood: "#6b3d20"
    readonly property color floor: "#2b3524"
    readonly property color callBlue: "#2f6fb5"
    readonly property color callViolet: "#7a55b0"

    readonly property string font: "M PLUS 2"
    readonly property int fontSmall: 12
    readonly property int fontBody: 15
    readonly property int fontLarge: 17
    readonly property int fontTitle: 20
    readonly property int fontHuge: 36

    readonly property int touch: 44
    readonly property int gap: 8
    readonly property int margin: 12
    readonly property int padding: 16
    readonly property int radius: 8
    readonly property int cardRadius: 14
    readonly property real disabledOpacity: 0.4

    readonly property int quick: 80
    readonly property int normal: 160
    readonly property int slow: 600

    // The pixels that a length covers: what a vector picture must be drawn at to be sharp.
    function pixels(units: real): int {
        return Math.max(1, Math.round(units * pixelScale));
    }
}
