import QtQuick
import Miruteo

// Says in a few words what the table is waiting for.
BodyText {
    id: root

    required property Player player
    property bool oneLine: false
    readonly property string words: root.player.mentsuSelectManager.active ? "使う牌を選んで\n「決定」を押します"
        : root.player.reachCancelButton.active ? "リーチで捨てる牌を\n2回タップします"
        : root.player.nakiButton.declarationRoot.active ? "ツモで\n和了できます"
        : root.player.nakiButton.declarationOpen.active ? "宣言するか、牌を\n2回タップで捨てます"
        : root.player.askedToDiscard ? "捨てる牌を\n2回タップします"
        : !root.player.nakiButton.active ? ""
        : root.player.nakiButton.offersRon ? "ロンで\n和了できます" : "光っている牌を\n鳴けます"

    objectName: "nextStep"
    text: root.oneLine ? root.words.replace("\n", "") : root.words
    size: 13
    quiet: true
}
