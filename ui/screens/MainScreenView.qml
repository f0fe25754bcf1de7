import QtQuick
import Miruteo

Item {
    required property MainScreen model
}
