import QtQuick
import Miruteo

Item {
    required property SettingScreen model
}
