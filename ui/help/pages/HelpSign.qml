import QtQuick
import Miruteo

// "Becomes" or "and" between two groups of tiles.
Glyph {
    y: 14
    name: "right"
    size: 16
    color: Theme.gold
}
