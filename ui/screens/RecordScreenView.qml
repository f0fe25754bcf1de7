import QtQuick
import Miruteo

Item {
    id: root

    required property RecordScreen model

    RecordManagerView { model: root.model.recordManager }
}
