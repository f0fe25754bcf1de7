import QtQuick
import Miruteo

Item {
    required property IkkyokusenScreen model
}
