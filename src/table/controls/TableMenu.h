#pragma once

#include "round/table/MahjongManager.h"
#include "scene/widgets/Widgets.h"

namespace table {

/// A row of the table's menu.
class TableExit : public scene::Button {
    Q_OBJECT
    QML_ELEMENT
    SCENE_PROPERTY(QString, glyph, Glyph)
};

/// The ways out of a live game. Each gives the game up, so it asks first. The back key opens and closes it.
class TableMenu : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    SCENE_CHILD(scene::Button, openButton, "メニュー")
    SCENE_HIDDEN(scene::Object, card)
    SCENE_LIST(table::TableExit, exits)
    SCENE_CHILD(scene::Button, closeButton, "対局に戻る")
    SCENE_HIDDEN(scene::Label, question)
    SCENE_CHILD(scene::Button, leaveButton, "対局をやめる")
    SCENE_CHILD(scene::Button, stayButton, "キャンセル")

public:
    explicit TableMenu(game::MahjongManager& table);

    /// While the comeback conditions are open, the back key closes them and leaves the menu alone.
    scene::Object* comeback = nullptr;

protected:
    void Update() override;

private:
    using Exit = std::function<void(game::MahjongManager&)>;

    void AddExit(const char* caption, const char* glyph, Exit exit);
    void Ask(Exit exit);

    game::MahjongManager& table_;
    Exit chosen_;
};

}  // namespace table
