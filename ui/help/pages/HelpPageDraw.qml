import QtQuick
import Miruteo

// The exhaustive draw.
ScrollArea {
    HelpTopic {
        title: "流局(リュウキョク)とは"
        text: "誰も和了しないまま*引く牌がなくなる*と、その局は引き分けになります。"
              + "このときテンパイしている人は手牌を見せます。テンパイしていないことを*ノーテン*といいます。"
        wide: true

        HelpTiles { tiles: "123m 567p 999s 44m 45s"; text: "テンパイ"; inHand: true }
        HelpTiles { tiles: "#############"; text: "ノーテン"; inHand: true }
    }
    HelpTopic {
        title: "ノーテン罰符"
        text: "ノーテンの人からテンパイの人へ、*合わせて3000点*を支払います。"
              + "全員がテンパイ、または全員がノーテンのときは、点数は動きません。"

        KeyValueRow { implicitWidth: 280; size: 13; text: "テンパイの人数"; value: "もらう点 / 払う点" }
        KeyValueRow { implicitWidth: 280; size: 13; text: "1人"; value: "+3000 / -1000" }
        KeyValueRow { implicitWidth: 280; size: 13; text: "2人"; value: "+1500 / -1500" }
        KeyValueRow { implicitWidth: 280; size: 13; text: "3人"; value: "+1000 / -3000" }
    }
    HelpTopic {
        title: "次の局はどうなる？"
        text: "*親がテンパイなら親を続け*、ノーテンなら次の人に交代します(設定の「親流れ」で変えられます)。"
              + "場に出ているリーチ棒は次の局に持ち越され、*本場*が1つ増えます。"
              + "1本場につき、和了の点数が300点増えます。"
    }
}
