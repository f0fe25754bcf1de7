import QtQuick
import Miruteo

Item {
    required property GetsureiKaiScreen model
}
