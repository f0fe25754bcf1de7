import QtQuick
import Miruteo

Item {
    id: root

    required property RecordGrapthScreen model

    RecordGrapthManagerView { model: root.model.recordGrapthManager }
}
