import QtQuick
import Miruteo

Item {
    required property GameScreen model
}
