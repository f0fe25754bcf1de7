import QtQuick
import Miruteo

// The user's name and notice, help from us, and the two things that can't be undone.
ScrollArea {
    id: root

    required property SettingManager settings

    SettingGroup {
        id: player

        title: "プレイヤー"

        ListRow {
            width: player.rowWidth
            model: root.settings.nameButton
            glyph: "user"
            text: root.settings.nameChange.userNameTexts.text
            detail: "ランキングに表示する名前を変更します"
        }
        SwitchRow {
            width: player.rowWidth
            toggle: root.settings.localNotificationToggle
            sounds: false
            glyph: "clock"
            text: "月例会の通知"
            detail: "終了までの残り日数をお知らせします"
        }
    }
    SettingGroup {
        title: "サポート"

        ListRow {
            width: player.rowWidth
            model: root.settings.contactButton
            glyph: "mail"
            text: "お問い合わせ"
            detail: "ご意見や不具合をメールで送ります"
        }
        ListRow {
            width: player.rowWidth
            model: root.settings.resetButton
            glyph: "refresh"
            text: "初期設定に戻す"
            detail: "ルール、表示、サウンドを元に戻します"
        }
        ListRow {
            width: player.rowWidth
            model: root.settings.accountDeletionButton
            glyph: "trash"
            text: "アカウント削除"
            detail: "戦績を含むすべてのデータを削除します"
        }
    }
}
