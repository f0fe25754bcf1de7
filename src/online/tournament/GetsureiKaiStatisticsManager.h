#pragma once

#include "client/reply/EventReplies.h"
#include "scene/widgets/Widgets.h"

namespace online {

/// After a tournament game: the user's average place and points beside those of all players.
class GetsureiKaiStatisticsManager : public scene::Dialog {
    Q_OBJECT
    QML_ELEMENT
    SCENE_CHILD(scene::Label, userRank)
    SCENE_CHILD(scene::Label, userPoint)
    SCENE_CHILD(scene::Label, otherUserRank)
    SCENE_CHILD(scene::Label, otherUserPoint)

public:
    void Open(const client::OneKyokuRankJson& json);
    void SetUp(const client::OneKyokuRankJson& json);
};

}  // namespace online
