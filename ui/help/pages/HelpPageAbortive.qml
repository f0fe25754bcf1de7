import QtQuick
import Miruteo

// The five abortive draws.
ScrollArea {
    HelpTopic {
        title: "途中流局とは"
        text: "次のようなときは、局の途中でも流局になり、牌を配り直します。ノーテン罰符はありません。"
              + "どれも、*設定で「あり」にしたとき*だけ起こります。"
    }
    HelpTopic {
        title: "九種九牌(キュウシュキュウハイ)"
        text: "誰も鳴いていない最初のツモで、*1・9・字牌が9種類以上*あれば、流局を選べます。"
        wide: true

        HelpTiles { tiles: "*15*9m*136*9p*147s*1*3*5*7z"; inHand: true }
    }
    HelpTopic {
        title: "四風連打(スーフーレンダ)"
        text: "誰も鳴かないまま、最初の捨て牌で*4人が同じ風牌*を捨てたときです。"

        HelpLine {
            spacing: 16

            HelpTiles { tiles: "3z"; text: "東家" }
            HelpTiles { tiles: "3z"; text: "南家" }
            HelpTiles { tiles: "3z"; text: "西家" }
            HelpTiles { tiles: "3z"; text: "北家" }
        }
    }
    HelpTopic {
        title: "四開槓(スーカイカン)"
        text: "2人以上で、*合わせて4回カン*をしたときです。ひとりで4回したときは続けます。"

        HelpLine {
            HelpTiles { tiles: "#22m#"; tileWidth: 24 }
            HelpTiles { tiles: "-7777p"; tileWidth: 24 }
        }
        HelpLine {
            HelpTiles { tiles: "#99s#"; tileWidth: 24 }
            HelpTiles { tiles: "666-6z"; tileWidth: 24 }
        }
    }
    HelpTopic {
        title: "四人立直(ヨニンリーチ)"
        text: "*4人全員がリーチ*をしたときです。"

        HelpLine {
            spacing: 12

            HelpTiles { tiles: "-4z"; text: "東家" }
            HelpTiles { tiles: "-9m"; text: "南家" }
            HelpTiles { tiles: "-2p"; text: "西家" }
            HelpTiles { tiles: "-8s"; text: "北家" }
        }
    }
    HelpTopic {
        title: "三家和(サンチャホー)"
        text: "1枚の捨て牌に*3人が同時にロン*をしたときです。設定の「二人以上のアガリ時」が「ダブロン」のときだけ起こります。"

        HelpLine {
            spacing: 6

            HelpTiles { tiles: "*5p"; text: "捨て牌" }
            HelpSign {}
            WordArt { y: 6; height: 34; text: "ロン"; tone: "red" }
            WordArt { y: 6; height: 34; text: "ロン"; tone: "red" }
            WordArt { y: 6; height: 34; text: "ロン"; tone: "red" }
        }
    }
}
