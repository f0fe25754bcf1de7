pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Miruteo

// A ranking over the user's own row, with the dialogs that it opens. Children are laid over the list.
Item {
    id: root

    default property alias overList: listArea.data
    // Controls that choose what is listed.
    property alias controls: controlColumn.data
    // Shown above the user's own row.
    property alias remark: remarkRow.data
    required property RankingDialog ranking
    required property RankingRow userInfo
    property string title
    property string pointTitle
    property string emptyDetail
    // Something other than a ranking fills the list's place.
    property bool covered: false
    readonly property bool wide: !App.portrait
    readonly property bool sidebar: root.wide && controlColumn.children.length > 0

    component ColumnTitle: BodyText {
        size: Theme.fontSmall
        quiet: true
    }

    anchors.fill: parent
    visible: root.ranking.active

    DialogCard {
        title: root.title
        closeButton: root.ranking.closeButton
        cardWidth: root.sidebar ? 760 : 600
        fillHeight: true
        actions: PushButton {
            model: root.ranking.nameChengeButton
            kind: PushButton.Quiet
            glyph: "edit"
            size: Theme.fontBody
        }

        GridLayout {
            Layout.fillHeight: true
            columns: root.sidebar ? 2 : 1
            columnSpacing: Theme.padding

            ColumnLayout {
                id: controlColumn

                Layout.fillWidth: !root.sidebar
                Layout.fillHeight: root.sidebar
                Layout.preferredWidth: 190
                visible: controlColumn.children.length > 0
            }
            ColumnLayout {
                spacing: 4

                RowLayout {
                    Layout.leftMargin: Theme.gap
                    Layout.rightMargin: Theme.gap + 10
                    Layout.fillHeight: false
                    visible: !root.covered
                    spacing: Theme.gap

                    ColumnTitle { text: "順位"; Layout.preferredWidth: 62; horizontalAlignment: Text.AlignHCenter }
                    ColumnTitle { text: "名前"; Layout.fillWidth: true }
                    ColumnTitle { text: root.pointTitle }
                    ColumnTitle { text: "対局数"; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight }
                }
                Item {
                    id: listArea

                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Repeater {
                        model: root.ranking.rankingScrollCreated

                        RecyclingList {
                            required property InfiniteScroll item

                            objectName: "rankingList"
                            anchors.fill: parent
                            list: item
                            delegate: RankingLine {
                                required property RankingRow item

                                y: item.offset
                                width: listArea.width - 10
                                row: item
                            }
                        }
                    }
                    EmptyNotice {
                        anchors.centerIn: parent
                        visible: root.ranking.nonRankingData.active && !root.covered
                        glyph: "crown"
                        text: "ランキングはまだありません"
                        detail: root.emptyDetail
                    }
                }
                RowLayout {
                    Layout.fillHeight: false
                    Layout.rightMargin: 10
                    visible: root.userInfo.active && !root.covered
                    spacing: Theme.gap

                    ColumnTitle { text: "あなたの成績"; tone: Theme.gold; bold: true }
                    Divider {}
                    Row { id: remarkRow }
                }
                RankingLine {
                    Layout.fillWidth: true
                    Layout.rightMargin: 10
                    visible: root.userInfo.active && !root.covered
                    row: root.userInfo
                }
            }
        }
    }
    ProfileCard {
        profile: root.ranking.userProfileDialog
        pointTitle: root.pointTitle
    }
    NoticeCard {
        dialog: root.ranking.rankingLoadFailureDialog
        title: "通信エラー"
        message: "ランキングを取得できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
    }
    NoticeCard {
        dialog: root.ranking.profileLoadFailureDialog
        title: "通信エラー"
        message: "プロフィールを取得できませんでした。\n通信環境をご確認のうえ、\nもう一度お試しください。"
    }
    NameChangeCard { flow: root.ranking.nameChange }
    BusyOverlay { model: root.ranking.loadingObje }
}
