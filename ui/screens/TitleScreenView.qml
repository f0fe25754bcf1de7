import QtQuick
import Miruteo

Item {
    required property TitleScreen model
}
