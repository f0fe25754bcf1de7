import QtQuick
import Miruteo

Item {
    required property RecordScreen model
}
