import QtQuick
import Miruteo

Item {
    required property RecordGrapthScreen model
}
