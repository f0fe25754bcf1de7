import QtQuick
import Miruteo

// A big brush word with a metallic fill and an outline, as wide as its height asks for.
SpriteImage {
    id: root

    property string text
    // gold, silver, red, blue or green
    property string tone: "gold"

    source: root.text === "" ? "" : "image://word/" + root.tone + "/" + root.text
}
