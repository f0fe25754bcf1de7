/*
 * Declares a screen object that keeps the games of four kinds apart and works on one kind at a
 * time, chosen in a dropdown. The lists of games stay in the object, while the columns on show
 * live in a separate node list. The growth of the columns is a coroutine, so its handle is kept as
 * a member beside the current tab.
 */
#pragma once

#include <array>

#include "online/record/RecordGrapthNode.h"

namespace online {

/// The result graph: the last ten games of each kind, with their averages.
class RecordGrapthManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, backButton)
    SCENE_CHILD(scene::Dropdown, tabButton, QStringList{"東風戦", "半荘戦", "月例会", "一局戦"})
    SCENE_LIST(online::RecordGrapthNode, recordGrapthNodeList)
    SCENE_HIDDEN(scene::Object, nonData)
    SCENE_CHILD(scene::Label, pointAve)
    SCENE_CHILD(scene::Label, rankAve)

    SCENE_CHILD(scene::Button, helpButton)
    SCENE_HIDDEN(scene::Object, helpDialog)
    SCENE_CHILD(scene::Button, helpCloseButton)

    SCENE_CHILD(scene::Button, askDeleteButton)
    SCENE_HIDDEN(scene::Object, deleteDialog)
    SCENE_CHILD(scene::Button, deleteButton, "削除する")
    SCENE_CHILD(scene::Button, keepButton, "やめる")

    SCENE_HIDDEN(scene::Object, debugRoot)
    SCENE_CHILD(scene::Dropdown, debugDropDown, tabButton->Options())
    SCENE_CHILD(scene::Input, debugInputFieldPoint)
    SCENE_CHILD(scene::Input, debugInputFieldRank)
    SCENE_CHILD(scene::Button, debugInsertButton, "追加")
    SCENE_CHILD(scene::Button, debugReloadButton, "再読込")

public:
    static constexpr int recordGrapthMax = 10;

    RecordGrapthManager();

    void TabChenge(int tab);
    /// Draws the current tab again, column by column.
    void Redraw();
    void Title();
    void DataDeleteAndReload();
    void Debug_InsertData();
    void Debug_Reload();

protected:
    void Awake() override;
    void Update() override;

private:
    using Games = std::vector<RecordGrapthData>;

    void LoadGames();
    void ShowAverages(const Games& games);
    scene::Routine GrowColumns();

    // One list for each option of tabButton, in a fixed array: a fifth option there would need a
    // size of five here.
    std::array<Games, 4> dataList_;
    // Matches no option, as their indices start at 0.
    int nowTab_ = -1;
    scene::RoutineHandle grapthRoutine_;
};

}  // namespace online
