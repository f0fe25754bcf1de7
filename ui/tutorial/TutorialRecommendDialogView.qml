import QtQuick
import QtQuick.Layouts
import Miruteo

MessageCard {
    id: root

    required property TutorialRecommendDialog dialog

    model: root.dialog.root
    title: "麻雀は初めてですか？"
    message: "チュートリアルで、遊びながらルールを覚えられます。\nあとから「ヘルプ」の「入門書」でも選べます。"
    acceptButton: root.dialog.startButton
    cancelButton: root.dialog.skipButton

    TileRow {
        Layout.alignment: Qt.AlignHCenter
        tiles: "123m 555p 77z"
        tileWidth: 32
    }
}
