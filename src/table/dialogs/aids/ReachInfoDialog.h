#pragma once

#include <map>
#include <optional>

#include "round/table/MahjongManager.h"
#include "rules/wait/MachiInfo.h"
#include "table/dialogs/ResultMentsuNodeRoot.h"

namespace table {

/// The wait preview: what the hand would wait on after discarding the tile under the finger.
class ReachInfoDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// A column for each winning kind; those left over are switched off.
    SCENE_LIST(table::ResultMentsuNodeRoot, nodeList)
    SCENE_PROPERTY(int, waitCount, WaitCount)
    SCENE_HIDDEN(scene::Object, furitenWaring)

public:
    static constexpr double closedTime = 1;
    static inline const QString FuritenColor = "#ff8080";

    /// Forgets what was worked out. Due whenever the hand or the tiles in sight have changed.
    void Initialize();
    void NodeAllDelete();
    /// 1 when some wait is not furiten, 0 when every one is, and -1 when the discard leaves no wait.
    int SetInfo(const game::MahjongManager& table, const game::PlayerBase& player, rules::IHai hai);

    void Open();
    /// With `wait` it lingers, so that it stays open while the finger slides to the next tile.
    void Close(bool wait);

    static void GetMachiList(rules::HaiSpan haiList, rules::MentsuSpan furoList, rules::IHai hai,
                             const std::function<void(std::vector<rules::MachiInfo>)>& callback, bool full);

private:
    std::vector<int> WaitKinds(const game::PlayerBase& player, rules::IHai hai);
    void NodeCreate(rules::IHai hai, int unseen, int index, bool furiten);
    scene::Routine CloseLater();

    /// By the kind discarded.
    std::map<int, std::vector<rules::MachiInfo>> machiInfoDictionary;
    std::optional<rules::IdCount> unOpenHaiCount;
    scene::RoutineHandle closeRoutine;
};

}  // namespace table
