import QtQuick
import Miruteo

Item {
    id: root

    required property SettingManager model
    readonly property int tab: root.model.tabButtons.value
    readonly property bool rulesApply: root.model.normalGameObjes.active

    anchors.fill: parent

    ScreenFrame {
        title: "設定"
        backButton: root.model.backButton
        actions: TabStrip {
            visible: !App.portrait
            implicitWidth: 460
            model: root.model.tabButtons
        }

        TabStrip {
            id: tabs

            visible: App.portrait
            width: parent.width
            model: root.model.tabButtons
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: App.portrait ? tabs.height + Theme.gap : 0
            // The thumb runs in the margin.
            anchors.rightMargin: -rules.gutter

            ScrollArea {
                id: rules

                anchors.fill: parent
                visible: root.tab === 0 && root.rulesApply

                RuleGroup { title: "対局ルール"; rules: root.model.generalRules }
                RuleGroup { title: "対戦相手"; rules: root.model.opponents }
            }
            ScrollArea {
                anchors.fill: parent
                visible: root.tab === 1 && root.rulesApply

                RuleGroup { title: "ローカル役"; rules: root.model.localYaku }
                RuleGroup { title: "ダブル役満"; rules: root.model.doubleYakuman }
                RuleGroup { title: "途中流局"; rules: root.model.abortiveDraws }
            }
            Panel {
                anchors.fill: parent
                anchors.rightMargin: rules.gutter
                visible: root.tab < 2 && !root.rulesApply

                EmptyNotice {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.padding
                    glyph: "lock"
                    text: (root.model.getsureiKaiObjes.active ? "月例会" : "一局戦") + "は全員が同じルールで対局します"
                    detail: "通常対局のルールは、\nタイトル画面の「設定」から変更できます。"
                }
            }
            DisplayPage { anchors.fill: parent; visible: root.tab === 2; settings: root.model }
            AccountPage { anchors.fill: parent; visible: root.tab === 3; settings: root.model }
        }
    }

    SettingSelectionView { selection: root.model.settingSelection }
    MessageCard {
        model: root.model.resetDialog
        title: "初期設定に戻す"
        message: "ルール、表示、サウンドを初期設定に戻します。\n名前と画面の向きは変わりません。\nよろしいですか？"
        acceptButton: root.model.confirmResetButton
        acceptText: "元に戻す"
        cancelButton: root.model.resetDialog.closeButton
        dangerous: true
    }
    NameChangeCard { flow: root.model.nameChange }
    SupportDialogsView { model: root.model.support }
}
