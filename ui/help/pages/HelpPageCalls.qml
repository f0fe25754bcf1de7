import QtQuick
import Miruteo

// What a call is, and what it costs.
ScrollArea {
    HelpTopic {
        title: "鳴きとは"
        text: "ほかの人が捨てた牌をもらって面子を作ることを*鳴き*(副露・フーロ)といいます。"
              + "鳴いた面子は表向きにして右側に置き、もらった牌を横向きにします。"
        wide: true

        HelpLine {
            spacing: 16

            HelpTiles { tiles: "234m 67p 99s 345s"; text: "手牌"; inHand: true }
            HelpTiles { tiles: "7-*77z"; text: "鳴いた面子"; inHand: true }
        }
    }
    HelpTopic {
        title: "誰から鳴ける？"
        text: "*ポン*と*カン*は誰の捨て牌でもできます。"
              + "*チー*ができるのは、左どなりの人(上家)の捨て牌だけです。"
              + "同時に声がかかったときは、ロン、ポン・カン、チーの順に優先されます。"

        HelpSeats {}
    }
    HelpTopic {
        title: "鳴くと早いが、点は下がりやすい"
        text: "鳴くと手は早く進みますが、*リーチができなくなり*、平和などの役も付かなくなります。"
              + "点数が下がる役もあります。一度も鳴いていない状態を*門前*(メンゼン)といいます。"
    }
    HelpTopic {
        title: "役が残るか確かめましょう"
        text: "鳴いて役がなくなると、形がそろっても和了できません。"
              + "はじめのうちは、3枚そろえるだけで役になる*白・發・中*のポンがおすすめです。"

        HelpLine {
            HelpTiles { tiles: "-555z"; tileWidth: 26 }
            HelpTiles { tiles: "6-66z"; tileWidth: 26 }
            HelpTiles { tiles: "77-7z"; tileWidth: 26 }
        }
    }
}
