import QtQuick
import QtQuick.Layouts
import Miruteo

// A hairline across a column.
Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.line
}
