import QtQuick
import QtQuick.Layouts
import Miruteo

// The logo beside the menu, or above it.
Item {
    id: root

    required property TitleManager model

    anchors.fill: parent

    Backdrop {}
    Item {
        id: stage

        anchors.centerIn: parent
        width: App.referenceResolution.width
        height: App.referenceResolution.height

        TitleLogo {
            x: App.portrait ? 25 : 12
            y: App.portrait ? 66 : 76
        }
        LevelPlate {
            x: Theme.padding
            y: Theme.margin
            title: root.model
        }
        VideoButton {
            x: (App.portrait ? stage.width : 410) - width - Theme.padding
            y: Theme.margin
            video: root.model.ticketVideoManager
        }
        TitleMenu {
            id: menu

            x: App.portrait ? 25 : 424
            y: App.portrait ? 408 : 44
            width: App.portrait ? 400 : 356
            title: root.model
        }
        RowLayout {
            x: menu.x
            anchors.top: menu.bottom
            width: menu.width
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

    CalendarCard { calendar: root.model.calendarManager }
    TicketDialogs { video: root.model.ticketVideoManager }
    DailyRewardCard { reward: root.model.dailyRewardManager }
    LoginBonusCard { bonus: root.model.loginBonusManager }
    ResumeOfferView { model: root.model.resumeOffer }
    TitlePromptsView { model: root.model.prompts }
}
