import QtQuick
import QtQuick.Layouts
import Miruteo

// Declaring riichi.
ScrollArea {
    HelpTopic {
        title: "リーチとは"
        text: "*鳴かずにテンパイ*したとき、「あと1枚で和了です」と宣言することです。"
              + "宣言するだけで*1翻の役*になるので、ほかに役がない手でも和了できます。"
        wide: true

        HelpLine {
            HelpTiles { tiles: "123m 567m 345p 99p 78s"; text: "テンパイ"; inHand: true }
            HelpTiles { tiles: "*4z"; text: "捨てる"; inHand: true }
        }
    }
    HelpTopic {
        title: "宣言のしかた"
        text: "「リーチ」ボタンを押してから牌を捨てます。その牌は横向きに置かれ、*1000点棒*を場に出します。"
              + "出した点棒は、次に和了した人がもらいます。"

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 110
            implicitHeight: 12
            radius: 6
            color: Theme.tileFace

            Rectangle { anchors.centerIn: parent; width: 6; height: 6; radius: 3; color: Theme.danger }
        }
        HelpTiles { tiles: "3z9m1s2p-*4z"; text: "自分の捨て牌" }
    }
    HelpTopic {
        title: "リーチのよいところ"
        text: "和了すると*裏ドラ*をめくれます。"
              + "宣言から1巡以内に和了すれば*一発*、自分で引いて和了すれば*門前清自摸*も付き、高い点をねらえます。"
    }
    HelpTopic {
        title: "リーチの注意点"
        text: "宣言した後は*手を変えられません*。和了できない牌は、危なくてもそのまま捨てることになります。"
              + "また、ロンを一度見逃すと、その局はツモでしか和了できません。"
    }
}
