import QtQuick
import QtQuick.Layouts
import Miruteo

// The logo beside the menu, or above it.
Item {
    id: root

    required property TitleManager model
    required property SceneObject testButtons

    anchors.fill: parent

    Backdrop {}
    Item {
        id: stage

        anchors.centerIn: parent
        width: App.referenceResolution.width
        height: App.referenceResolution.height

        TitleLogo {
            x: App.portrait ? 25 : 12
            y: App.portrait ? 66 : 80
        }
        LevelPlate {
            x: App.portrait ? menu.x : 20
            y: Theme.margin
            title: root.model
        }
        VideoButton {
            x: menu.x + menu.width - width
            y: Theme.margin
            z: 1
            video: root.model.ticketVideoManager
            commentBelow: true
        }
        TitleMenu {
            id: menu

            x: App.portrait ? 25 : 424
            y: App.portrait ? 408 : 82
            width: App.portrait ? 400 : 356
            title: root.model
        }
        RowLayout {
            x: App.portrait ? menu.x : 20
            anchors.bottom: parent.bottom
            width: App.portrait ? menu.width : 384
            height: Theme.touch

            BodyText {
                Layout.fillWidth: true
                Layout.leftMargin: 4
                model: root.model.versionText
                size: Theme.fontSmall
            }
            PushButton {
                model: root.model.marketButton
                kind: PushButton.Quiet
                glyph: "link"
                size: Theme.fontSmall + 1
                textColor: Theme.text
                horizontalPadding: 4
            }
        }
    }

    DeveloperSlot {
        anchors.fill: parent
        tool: root.testButtons
        view: "TitleTestButtonsView"
    }
    CalendarCard { calendar: root.model.calendarManager }
    TutorialRecommendDialogView { dialog: root.model.tutorialRecommend }
    TicketDialogs { video: root.model.ticketVideoManager }
    DailyRewardCard { reward: root.model.dailyRewardManager }
    LoginBonusCard { bonus: root.model.loginBonusManager }
    ResumeOfferView { model: root.model.resumeOffer }
    TitlePromptsView { model: root.model.prompts }
}
