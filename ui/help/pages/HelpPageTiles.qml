import QtQuick
import Miruteo

// The tiles, and the course of a game.
ScrollArea {
    HelpTopic {
        title: "1枚引いて、1枚捨てる"
        text: "麻雀は4人で点数を競うゲームです。"
              + "13枚の手牌から始め、順番に*1枚引いて1枚捨てる*ことをくり返し、誰よりも早く*和了(あがり)*の形を目指します。"
        wide: true

        HelpLine {
            HelpTiles { tiles: "123m 56p 789s 22z 99m 4z"; text: "手牌(13枚)"; inHand: true }
            HelpTiles { tiles: "*7p"; text: "引く"; inHand: true }
        }
    }
    HelpTopic {
        title: "数牌(シューパイ)"
        text: "1から9までの数を表す牌で、*萬子・筒子・索子*の3種類があります。鳥の絵の牌は索子の1です。"
              + "牌はどれも4枚ずつあり、字牌と合わせて34種類・136枚を使います。"

        HelpTiles { tiles: "123456789m"; text: "萬子(マンズ)" }
        HelpTiles { tiles: "123456789p"; text: "筒子(ピンズ)" }
        HelpTiles { tiles: "123456789s"; text: "索子(ソーズ)" }
    }
    HelpTopic {
        title: "字牌(ジハイ)"
        text: "東・南・西・北の*風牌*と、白・發・中の*三元牌*があります。何も描かれていない牌が白です。"

        HelpLine {
            spacing: 6

            HelpTiles { tiles: "1z"; text: "トン" }
            HelpTiles { tiles: "2z"; text: "ナン" }
            HelpTiles { tiles: "3z"; text: "シャー" }
            HelpTiles { tiles: "4z"; text: "ペー" }
            HelpTiles { tiles: "5z"; text: "ハク" }
            HelpTiles { tiles: "6z"; text: "ハツ" }
            HelpTiles { tiles: "7z"; text: "チュン" }
        }
    }
    HelpTopic {
        title: "対局の流れ"
        text: "牌が配られてから和了や引き分けで決着するまでを*1局*といいます。"
              + "東家が*親*、ほかの3人が*子*で、親は順番に交代します。"
              + "*東風戦*は親が1周、*半荘戦*は2周すると終わり、持ち点のいちばん多い人が勝ちです。"
              + "全員が30000点未満のときは延長します(設定の「縛り延長」で変えられます)。"
    }
    HelpTopic {
        title: "場風(バカゼ)と自風(ジカゼ)"
        text: "親の1周目を*東場*、2周目を*南場*といい、その東や南が*場風*です。自分の席の東・南・西・北が*自風*です。"
              + "場風や自風の牌は、3枚そろえると役になります。"
    }
}
