import QtQuick
import Miruteo

// Offers ticket pieces for a video, or counts down to the next one.
PushButton {
    id: root

    required property TicketVideoManager video
    // For a button at the top of the screen.
    property bool commentBelow: false

    model: root.video.movieParents
    enabled: !root.video.ticketTimeTexts.active
    glyph: root.enabled ? "play" : "clock"
    text: root.enabled ? root.model.text : "動画 " + root.video.ticketTimeTexts.text
    size: Theme.fontBody

    Badge {
        x: root.width - width + 4
        y: -6
        visible: root.video.movieAttention.active
        text: "!"
    }
    Badge {
        y: root.commentBelow ? root.height + 2 : -height - Theme.gap
        anchors.right: parent.right
        model: root.video.iconCommentText
        color: Theme.text
    }
}
