import QtQuick
import Miruteo

// The daily one-hand event.
Item {
    id: root

    required property IkkyokusenScreen model
    readonly property DailyManager manager: root.model.manager

    EventFrame {
        screen: root.manager
        title: "一局戦"
        glyph: "flag"
        tagline: "たった一局で、その日いちばんの和了を競う"
        rules: [["対局", "東一局のみ"], ["あなたの席", "東家（親）"], ["持ち点", "27000点"], ["喰いタン・裏ドラ", "あり"],
            ["ダブル役満", "あり"], ["赤ドラ", "なし"], ["参加", "無料・何度でも"]]
    }
    RankingCard {
        ranking: root.manager.rankingManager
        userInfo: root.manager.rankingManager.userInfo
        title: "本日のランキング"
        pointTitle: "最高得点"
        emptyDetail: "今日はまだ誰も和了していません。"
    }
    DailyRewardCard { reward: root.manager.dailyRewardManager }
    EventDialogs {
        screen: root.manager
        title: "一局戦"
        help: [
            ["tile", "勝負は一局だけ", "あなたは親です。一局が終われば終了します。"],
            ["crown", "高い手を狙いましょう", "その日のいちばん高い和了で順位が決まります。"],
            ["refresh", "何度でも挑戦できます", "参加は無料です。ランキングは毎日新しくなります。"],
            ["gift", "入賞すると報酬がもらえます", "月例会のチケットやその欠片が、翌日に届きます。"]
        ]
    }
}
