import QtQuick
import Miruteo

// One of the illustrated rules pages; none for -1.
Loader {
    id: root

    required property int page
    readonly property list<Component> pages: [
        Component { HelpPageTiles {} },
        Component { HelpPageShape {} },
        Component { HelpPageWinning {} },
        Component { HelpPageCalls {} },
        Component { HelpPagePonChiKan {} },
        Component { HelpPageDora {} },
        Component { HelpPageRiichi {} },
        Component { HelpPageDraw {} },
        Component { HelpPageAbortive {} }
    ]

    objectName: "rulesPage"
    sourceComponent: root.page < 0 ? null : root.pages[root.page]
}
