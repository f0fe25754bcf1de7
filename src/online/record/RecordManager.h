#pragma once

#include <array>

#include "online/record/RecordItem.h"
#include "online/record/RecordScrollManager.h"

namespace online {

/// The Record screen: the user's statistics in normal games, in the tournament and in the daily event.
class RecordManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Button, backButton)
    SCENE_CHILD(scene::Label, topText)
    SCENE_CHILD(scene::Dropdown, tabButton, QStringList{"通常対局", "月例会", "一局戦"})
    SCENE_LIST(online::RecordScrollManager, recordScrollManager)
    SCENE_CHILD(scene::Button, deleteNode, "戦績を削除")
    SCENE_HIDDEN(scene::Label, detaDeleteDialog)
    SCENE_CHILD(scene::Button, deleteButton, "削除する")
    SCENE_CHILD(scene::Button, keepButton, "やめる")

public:
    enum Tab { General, GetsureiKai, Daily, TabCount };

    RecordManager();

    static qint64 GetBattleCount() { return BattleCount(); }

    void TabChenge(int tab);
    void PageChengeCall(int page) { Pager().SnapScrollRect(page); }
    void PageChengePlus(int step) { Pager().PageMove(step); }
    void OpenDeleteDialog();
    /// Deletes the current tab's statistics, and reloads the screen.
    void AllSaveDataDelete();
    void Title();

protected:
    void Awake() override;
    void Update() override;

private:
    RecordScrollManager& Pager() const { return *recordScrollManager->At(tab_); }
    RecordScrollManager& AddPager();
    static void ValueSetUp(RecordScrollManager& general);
    void NodeSetUp();
    void PageChenge(int page);

    int tab_ = -1;
    std::array<int, TabCount> page_{};
};

}  // namespace online
