import QtQuick
import Miruteo

Item {
    required property TVScreen model
}
