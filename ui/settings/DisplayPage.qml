import QtQuick
import QtQuick.Layouts
import Miruteo

// The aids at the table, the sound and the orientation.
ScrollArea {
    id: root

    required property SettingManager settings

    SettingGroup {
        id: aids

        title: "対局中の表示"

        SwitchRow {
            width: aids.rowWidth
            toggle: root.settings.shantenDisplayToggle
            sounds: false
            text: "向聴数を表示"
            detail: "聴牌まであと何枚かがわかります"
        }
        SwitchRow {
            width: aids.rowWidth
            toggle: root.settings.safePaiToggle
            sounds: false
            text: "安全牌を表示"
            detail: "相手のリーチに通る牌に印をつけます"
        }
        SwitchRow {
            width: aids.rowWidth
            toggle: root.settings.doraMarkToggle
            sounds: false
            text: "ドラを表示"
            detail: "ドラの牌を黄色くします"
        }
        SwitchRow {
            width: aids.rowWidth
            toggle: root.settings.tsumoGiriMarkToggle
            sounds: false
            text: "ツモ切りを表示"
            detail: "引いてすぐ捨てた牌に色をつけます"
        }
        SwitchRow {
            width: aids.rowWidth
            toggle: root.settings.nakiHaiStayKawaToggle
            sounds: false
            text: "鳴かれた牌を河に残す"
            detail: "灰色にして捨て牌の中に残します"
        }
    }
    SettingGroup {
        title: "サウンド"

        SwitchRow { width: aids.rowWidth; toggle: root.settings.soundBGM; glyph: "music"; text: "BGM" }
        SwitchRow { width: aids.rowWidth; toggle: root.settings.soundSE; glyph: "sound"; text: "効果音"; sounds: false }
    }
    Section {
        Layout.fillWidth: true
        title: "画面の向き"

        TabStrip {
            Layout.fillWidth: true
            model: root.settings.orientationChengeButtons
        }
    }
}
