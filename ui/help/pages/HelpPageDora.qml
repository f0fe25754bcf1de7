import QtQuick
import Miruteo

// Dora of every kind.
ScrollArea {
    HelpTopic {
        title: "ドラはボーナスの牌"
        text: "*ドラ表示牌の次の牌*がドラです。和了したとき、1枚につき1翻(ハン・役の大きさの単位)増えて点数が上がります。"
              + "役ではないので、*ドラだけでは和了できません*。"

        HelpLine {
            HelpTiles { tiles: "3p####"; text: "ドラ表示牌" }
            HelpSign {}
            HelpTiles { tiles: "*4p"; text: "ドラ" }
        }
    }
    HelpTopic {
        title: "「次の牌」の決まり"
        text: "数牌は1つ大きい数で、*9の次は1*です。"
              + "風牌は東・南・西・北、三元牌は白・發・中の順で、最後の次は最初に戻ります。"

        HelpLine {
            spacing: 3

            HelpTiles { tiles: "9s"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "*1s"; tileWidth: 26 }
        }
        HelpLine {
            spacing: 3

            HelpTiles { tiles: "1z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "2z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "3z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "4z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "1z"; tileWidth: 26 }
        }
        HelpLine {
            spacing: 3

            HelpTiles { tiles: "5z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "6z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "7z"; tileWidth: 26 }
            HelpSign {}
            HelpTiles { tiles: "5z"; tileWidth: 26 }
        }
    }
    HelpTopic {
        title: "裏ドラ"
        text: "*リーチをして和了した人*だけが、ドラ表示牌の下の牌をめくれます。その次の牌もドラになります。"

        HelpLine {
            HelpTiles { tiles: "#"; text: "表示牌の下" }
            HelpSign {}
            HelpTiles { tiles: "7m"; text: "めくる" }
            HelpSign {}
            HelpTiles { tiles: "*8m"; text: "裏ドラ" }
        }
    }
    HelpTopic {
        title: "槓ドラ"
        text: "誰かが*カン*をするたびに表示牌が1枚増え、全員のドラが増えます。裏ドラも同じだけ増えます。"

        HelpLine {
            HelpTiles { tiles: "3p6s###"; text: "ドラ表示牌" }
            HelpSign {}
            HelpTiles { tiles: "*4p*7s"; text: "ドラ" }
        }
    }
    HelpTopic {
        title: "赤ドラ"
        text: "設定の「赤5」が「あり」のときは、萬子・筒子・索子に*赤い5*が1枚ずつ入ります。持っているだけでドラになります。"

        HelpTiles { tiles: "0m 0p 0s" }
    }
}
