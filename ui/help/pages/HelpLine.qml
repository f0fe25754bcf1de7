import QtQuick
import QtQuick.Layouts
import Miruteo

// A centred row of a picture.
Row {
    Layout.alignment: Qt.AlignHCenter
    spacing: Theme.gap
}
