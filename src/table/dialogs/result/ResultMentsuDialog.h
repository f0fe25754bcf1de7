#pragma once

#include "round/seat/PlayerBase.h"
#include "table/dialogs/ResultMentsuNodeRoot.h"

namespace table {

/// The win result's first tab: the hand, group by group, and the dora indicators. Every tile has its place from the
/// start, and is switched on in turn when the tab is first shown.
class ResultMentsuDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    /// The winning tile is the last column.
    SCENE_LIST(table::ResultMentsuNodeRoot, mentsuContent)
    SCENE_LIST(table::ResultMentsuNode, doraContent)
    SCENE_LIST(table::ResultMentsuNode, uraDoraContent)
    SCENE_HIDDEN(scene::Object, uraDoraRoot)

public:
    static constexpr double timeInterval = 0.03;
    /// Before the winning tile, and between two groups.
    static constexpr int paddingVaule = 10;
    static constexpr int kGroupPadding = 4;

    /// The seat must have a score.
    void SetInfo(const game::PlayerBase& player);

protected:
    void OnEnable() override;

private:
    /// What appears at one stroke.
    using Stroke = std::vector<scene::Object*>;

    void AddIndicators(scene::List<ResultMentsuNode>& content, rules::HaiSpan indicators);
    void AddLooseTiles(const game::PlayerBase& player, const rules::MentsuComp& reading);
    void AddGroups(const game::PlayerBase& player, const rules::MentsuComp& reading);
    ResultMentsuNodeRoot* NodeCreate(const game::PlayerBase& player, rules::HaiSpan haiList, int padding);
    scene::Routine CreateNode();

    scene::Object* table_ = nullptr;
    std::vector<Stroke> strokes_;
    bool ini = false;
};

}  // namespace table
