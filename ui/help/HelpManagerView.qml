import QtQuick
import Miruteo

// The rules pages or the yaku: their list, or one of them with the means to turn to the next.
Item {
    id: root

    required property HelpManager model

    anchors.fill: parent
    visible: root.model.active

    Panel { anchors.fill: parent }

    HelpList {
        anchors.fill: parent
        anchors.margins: 10
        anchors.rightMargin: 0
        help: root.model
    }
    Item {
        anchors.fill: parent
        anchors.margins: 10
        visible: root.model.innerRoot.active

        PushButton {
            id: toList

            anchors.left: parent.left
            anchors.verticalCenter: pager.verticalCenter
            model: root.model.closeInnerButton
            text: "一覧へ"
            glyph: "list"
            size: Theme.fontBody
        }
        BodyText {
            id: title

            x: App.portrait ? 0 : toList.width + Theme.margin
            width: App.portrait ? parent.width : pager.x - title.x - Theme.margin
            height: App.portrait && title.text === "" ? 0 : Theme.touch
            text: root.model.pageTitle.text
            size: Theme.fontTitle
            tone: Theme.gold
            bold: true
            fit: true
            horizontalAlignment: Text.AlignHCenter
        }
        Pager {
            id: pager

            anchors.right: parent.right
            y: App.portrait ? parent.height - pager.height : 0
            text: root.model.page.text
            previousButton: root.model.previousButton
            nextButton: root.model.nextButton
        }
        Item {
            anchors.fill: parent
            anchors.topMargin: title.height + (App.portrait ? 0 : Theme.gap)
            anchors.bottomMargin: App.portrait ? pager.height + Theme.gap : 0

            HelpRulesPage {
                anchors.fill: parent
                anchors.rightMargin: -10
                page: root.model.pageRoot.live ? root.model.nowPage : -1
            }
            HelpYakuModelNodeView {
                anchors.fill: parent
                model: root.model.helpYakuModelNode
            }
        }
    }
}
