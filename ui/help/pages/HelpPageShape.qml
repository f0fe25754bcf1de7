import QtQuick
import Miruteo

// The shape of a winning hand.
ScrollArea {
    HelpTopic {
        title: "4つの面子と、1つの雀頭"
        text: "3枚の組(*面子*・メンツ)を4つと、同じ牌2枚の組(*雀頭*・ジャントウ)を1つ、合わせて14枚をそろえると和了の形です。"
        wide: true

        HelpLine {
            HelpTiles { tiles: "123m"; text: "面子"; inHand: true }
            HelpTiles { tiles: "567p"; text: "面子"; inHand: true }
            HelpTiles { tiles: "999s"; text: "面子"; inHand: true }
            HelpTiles { tiles: "777z"; text: "面子"; inHand: true }
            HelpTiles { tiles: "44m"; text: "雀頭"; inHand: true }
        }
    }
    HelpTopic {
        title: "順子(シュンツ)"
        text: "同じ種類で*数が連続した3枚*の面子です。9と1はつながらず、字牌では作れません。"

        HelpLine {
            spacing: 12

            HelpTiles { tiles: "345p"; text: "順子"; tileWidth: 28 }
            HelpTiles { tiles: "891m"; text: "× 9と1"; tileWidth: 28 }
            HelpTiles { tiles: "123z"; text: "× 字牌"; tileWidth: 28 }
        }
    }
    HelpTopic {
        title: "刻子(コーツ)"
        text: "*同じ牌3枚*の面子です。数牌でも字牌でも作れます。"

        HelpLine {
            spacing: 12

            HelpTiles { tiles: "777s"; text: "刻子"; tileWidth: 28 }
            HelpTiles { tiles: "666z"; text: "刻子"; tileWidth: 28 }
            HelpTiles { tiles: "2m2p2s"; text: "× 種類が違う"; tileWidth: 28 }
        }
    }
    HelpTopic {
        title: "和了には役が必要です"
        text: "形がそろっても、*役が1つ以上*ないと和了できません。"
              + "迷ったら、鳴かずにそろえて*リーチ*を目指しましょう。役は「役一覧」で調べられます。"
    }
    HelpTopic {
        title: "特別な形"
        text: "次の2つだけは、4つの面子と1つの雀頭でなくても和了できます。"
        wide: true

        HelpTiles { tiles: "1177m3388p44s2277z"; text: "七対子(チートイツ)"; inHand: true }
        HelpTiles { tiles: "19m19p19s12345677z"; text: "国士無双(コクシムソウ)"; inHand: true }
    }
}
