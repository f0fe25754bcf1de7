import QtQuick
import Miruteo

// The five kinds of call.
ScrollArea {
    HelpTopic {
        title: "ポン"
        text: "同じ牌を2枚持っているとき、*誰かが捨てた3枚目*をもらって刻子を作ります。その後、1枚捨てます。"

        HelpLine {
            spacing: 6

            HelpTiles { tiles: "88p"; text: "手牌" }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*8p"; text: "捨て牌" }
            HelpSign {}
            HelpTiles { tiles: "8-*88p"; text: "刻子" }
        }
    }
    HelpTopic {
        title: "チー"
        text: "*左どなりの人が捨てた牌*をもらって順子を作ります。その後、1枚捨てます。"

        HelpLine {
            spacing: 6

            HelpTiles { tiles: "34m"; text: "手牌" }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*5m"; text: "捨て牌" }
            HelpSign {}
            HelpTiles { tiles: "-*534m"; text: "順子" }
        }
    }
    HelpTopic {
        title: "カン(大明槓)"
        text: "同じ牌4枚を1つの面子にするのが*カン*です。3枚持っているとき、誰かが捨てた4枚目をもらえます。"
              + "カンをすると牌を1枚補充し、*ドラが増えます*。"

        HelpLine {
            spacing: 4

            HelpTiles { tiles: "222s"; text: "手牌"; tileWidth: 26 }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*2s"; text: "捨て牌"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "-*2222s"; text: "大明槓"; tileWidth: 26 }
        }
    }
    HelpTopic {
        title: "カン(暗槓)"
        text: "*自分で4枚*そろえたときのカンです。鳴きには数えないので、門前のままリーチもできます。"

        HelpLine {
            HelpTiles { tiles: "9999m"; text: "手牌"; tileWidth: 28 }
            HelpSign {}
            HelpTiles { tiles: "#99m#"; text: "暗槓"; tileWidth: 28 }
        }
    }
    HelpTopic {
        title: "カン(加槓)"
        text: "*ポンした牌の4枚目*を引いたときに、付け加えてカンにします。"

        HelpLine {
            spacing: 2

            HelpTiles { tiles: "6-66z"; text: "ポン"; tileWidth: 24 }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*6z"; text: "引いた牌"; tileWidth: 24 }
            HelpSign {}
            HelpTiles { tiles: "6-6-*66z"; text: "加槓"; tileWidth: 24 }
        }
    }
}
