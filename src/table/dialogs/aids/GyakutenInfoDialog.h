#pragma once

#include "round/table/MahjongManager.h"
#include "scene/widgets/Widgets.h"

namespace table {

/// The condition that concerns one other seat.
class GyakutenInfoNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, playerName)
    /// Its points, and how far they are from the user's.
    SCENE_CHILD(scene::Label, pointText)
    SCENE_CHILD(scene::Label, ronPointText)
};

/// Tells the user how to overtake the leader, or how not to be overtaken.
class GyakutenInfoDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Label, standingText)
    SCENE_PROPERTY(bool, leading, Leading)
    SCENE_CHILD(scene::Label, tsumoPointText)
    /// Seats 1 to 3.
    SCENE_LIST(table::GyakutenInfoNode, nodes)
    SCENE_CHILD(scene::Button, closeButton, "閉じる")

public:
    explicit GyakutenInfoDialog(game::MahjongManager& table);

    /// Fills the dialog from the table as it stands, and opens it.
    void SetUp();
    void Close() { SetActive(false); }

private:
    game::MahjongManager& mahjongManager;
};

}  // namespace table
