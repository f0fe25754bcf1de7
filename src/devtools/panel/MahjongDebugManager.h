#pragma once

#include "devtools/shapes/ShapeGenerators.h"
#include "round/table/MahjongManager.h"

namespace devtools {

/// The developer's panel at the table, made in developer mode only. Like the table it lasts one hand; what it sets is
/// kept in `store::Debug()`. The value of a tile dropdown is a `HaiName`, that of a seat dropdown a seat's index.
class MahjongDebugManager : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The panel is either expanded or folded into its button.
    SCENE_HIDDEN(scene::Object, debugRoot)
    SCENE_CHILD(scene::Button, foldButton, "開発")
    SCENE_CHILD(scene::Dropdown, tabs, QStringList{"配牌", "操作", "解析", "生成"})
    SCENE_CHILD(scene::Label, currentPlayerText)
    SCENE_CHILD(scene::Label, deviceOrientalText)

    SCENE_CHILD(scene::Label, debugText)
    SCENE_CHILD(scene::Label, logIndexPrint)
    SCENE_CHILD(scene::Button, previousLogButton)
    SCENE_CHILD(scene::Button, nextLogButton)

    /// The start hand of one seat, and the seats that are to be dealt theirs.
    SCENE_CHILD(scene::Dropdown, tehaiTargetPlayerDropDown)
    SCENE_LIST(scene::Dropdown, tehaiDropDown)
    SCENE_LIST(scene::Toggle, tehaiTargetToggle)
    SCENE_CHILD(scene::Button, tehaiStartButton, "この配牌で局をやり直す")

    SCENE_CHILD(scene::Toggle, tsumoToggle, "ツモ指定")
    SCENE_CHILD(scene::Dropdown, tsumoDropDown)
    SCENE_CHILD(scene::Dropdown, tsumoTargetPlayerDropDown)
    SCENE_CHILD(scene::Toggle, dahaiToggle, "CPU打牌指定")
    SCENE_CHILD(scene::Dropdown, dahaiDropDown)
    SCENE_CHILD(scene::Dropdown, dahaiTargetPlayerDropDown)

    SCENE_CHILD(scene::Dropdown, intervalDropDown)
    SCENE_LIST(scene::Toggle, switches)
    SCENE_LIST(scene::Button, actions)
    SCENE_LIST(scene::Button, readOuts)
    SCENE_CHILD(devtools::ShapeGenerators, generators)

public:
    static constexpr auto TehaiPrefsKey = "TEhAIPREFS";

    explicit MahjongDebugManager(game::MahjongManager& table);

    // ---- The frame, the log and the switches (MahjongDebugManager.cpp)

    void ChengeDebugDialogActive();
    void ChengeLogIndex(int step);
    void Debug_TehaiAllOpen(bool open);
    void SetTimeInterbal(float seconds);
    /// Lets a replay go on as live play.
    void ChengePlayModeDebugForce();

    // ---- Forced tiles (Forcing.cpp)

    /// Fills the tile dropdowns from the catalogue.
    void SetDropDown();
    /// Saves the thirteen slots as the chosen seat's start hand; and shows that seat's saved one.
    void UpdateTehaiValue();
    void TehaiDropDownValueSet();
    /// Deals the hand again, with the start hands of the seats that are switched on.
    void SetTehaiStart();
    void SetTsumoActive(bool on);
    void SetTsumoID();
    void SetTsumoTargetID();
    void SetDahaiActive(bool on);
    void SetDahaiID();
    void SetDahaiTargetID();

    // ---- Read-outs that need more than a snapshot of the user's seat (Analysis.cpp)

    void Debug_GetMachiHai();
    void AgariCheckFull() { AgariCheck(true); }
    void AgariCheckRight() { AgariCheck(false); }
    /// What the computer would discard in the user's place, and how dangerous it finds each tile.
    void TestAIHora();
    void TestAIKikenPai();

protected:
    void Awake() override;
    void Update() override;

private:
    void AddSwitches();
    void AddForcing();
    void LoadForcing();
    void AddReadOuts();
    void AgariCheck(bool full);

    game::MahjongManager& mahjongManager;
};

}  // namespace devtools
