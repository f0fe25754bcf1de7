#pragma once

#include "round/seat/PlayerBase.h"
#include "table/dialogs/ResultMentsuNodeRoot.h"

namespace table {

/// One line of fu, with the tiles that earn it.
class ResultFuInfoNode : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, name)
    SCENE_CHILD(scene::Label, point)
    SCENE_LIST(table::ResultMentsuNodeRoot, resultFuInfoContent)

public:
    void Initialize(const rules::FuType& line);
    void NodeCreate(rules::HaiSpan haiList) { resultFuInfoContent->Add()->SetUp(haiList); }
};

/// The win result's second tab: where the fu come from.
class ResultFuInfoDialog : public scene::Object {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(table::ResultFuInfoNode, content)

public:
    void SetInfo(const game::PlayerBase& player);
};

}  // namespace table
