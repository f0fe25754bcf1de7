import QtQuick
import Miruteo

// Winning on a draw and on a discard.
ScrollArea {
    HelpTopic {
        title: "テンパイと待ち"
        text: "あと1枚で和了できる状態を*テンパイ*(聴牌)、その1枚を*待ち*といいます。"
              + "待ちの牌を手に入れる方法は、ツモとロンの2つです。"
        wide: true

        HelpLine {
            HelpTiles { tiles: "123m 567p 999s 44m *4*5s"; text: "テンパイ"; inHand: true }
        }
        HelpLine {
            HelpTiles { tiles: "3s"; text: "待ち"; tileWidth: 26 }
            HelpTiles { tiles: "6s"; text: "待ち"; tileWidth: 26 }
        }
    }
    HelpTopic {
        title: "向聴(シャンテン)"
        text: "対局中に表示される「2向聴」などの数字は、*テンパイまであと何枚必要か*を表します。"
              + "この数字が小さくなるように、残す牌を選びましょう。"
    }
    HelpTopic {
        title: "ツモ"
        text: "待ちの牌を*自分で引いて*和了することです。点数は、ほかの3人が分けて支払います。"

        HelpLine {
            HelpTiles { tiles: "45s"; text: "手牌" }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*6s"; text: "引いた牌" }
            HelpSign {}
            WordArt { text: "ツモ"; tone: "red" }
        }
    }
    HelpTopic {
        title: "ロン"
        text: "*ほかの人が捨てた牌*で和了することです。点数は、その牌を捨てた人がひとりで支払います。"

        HelpLine {
            HelpTiles { tiles: "45s"; text: "手牌" }
            HelpSign { name: "plus" }
            HelpTiles { tiles: "*3s"; text: "捨てられた牌" }
            HelpSign {}
            WordArt { text: "ロン"; tone: "red" }
        }
    }
    HelpTopic {
        title: "フリテンに注意"
        text: "待ちの牌を1つでも*自分で捨てている*と、どの待ちでもロンできません。"
              + "ロンを見逃したときも、次の自分の番まで(リーチ後はその局の間)ロンできません。ツモなら和了できます。"

        HelpLine {
            spacing: 24

            HelpTiles { tiles: "45s"; text: "3と6の待ち" }
            HelpTiles { tiles: "4z9m*3s1p"; text: "自分の捨て牌に3がある" }
        }
    }
}
